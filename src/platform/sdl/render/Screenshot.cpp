#include "platform/sdl/render/Screenshot.h"

#include <SDL_image.h>

#include "platform/log.h"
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
        SceneRenderer scene(renderer);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        scene.Draw(FitLogicalScreen(target->w, target->h));
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return true;
}

bool RenderSceneToPng(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("A screenshot needs a positive size");
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error(std::string("Cannot create a screenshot surface: ") + SDL_GetError());
        return false;
    }
    bool ok = RenderSceneToSurface(surface);
    if (ok && IMG_SavePNG(surface, path.c_str()) != 0) {
        Log::Error("Cannot write the screenshot " + path + ": " + IMG_GetError());
        ok = false;
    }
    SDL_FreeSurface(surface);
    return ok;
}
