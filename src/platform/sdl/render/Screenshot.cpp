/*
 * Draws the scene once through a temporary software renderer, into a caller's surface or, by way
 * of the PNG writer's callback, into a file.
 */
#include "platform/sdl/render/Screenshot.h"

#include "engine/log.h"
#include "platform/sdl/render/PngFile.h"
#include "platform/sdl/render/SceneRenderer.h"

bool RenderSceneToSurface(SDL_Surface* target) {
    if (target == nullptr || target->format->BytesPerPixel != 4) {
        Log::Error("A screenshot needs a 32-bit surface");
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (renderer == nullptr) {
        Log::Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
        return false;
    }
    {
        // The inner block destroys the scene renderer while the SDL renderer it was given still
        // exists.
        SceneRenderer scene(renderer);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        scene.Draw(FitLogicalScreen(target->w, target->h));
        // Runs any queued drawing, so the pixels are in the surface before teardown.
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return true;
}

bool RenderSceneToPng(const std::string& path, int width, int height) {
    return WritePng(
        path, width, height, [](SDL_Surface& surface) { return RenderSceneToSurface(&surface); },
        "screenshot");
}
