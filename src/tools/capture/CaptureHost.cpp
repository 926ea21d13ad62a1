#include "tools/capture/CaptureHost.h"

#include <SDL_image.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/log.h"
#include "platform/sdl/SdlHost.h"
#include "tools/capture/PicturesDirectory.h"

namespace {
// The path as the user would paste it; left as it is when it cannot be made absolute.
std::string Absolute(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}
}  // namespace

CaptureHost::CaptureHost(SdlHost& window, std::string directory)
    : _window(window), _directory(std::move(directory)) {}

void CaptureHost::PumpEvents(std::vector<HostEvent>& events) {
    _window.PumpEvents(events);
}

int64_t CaptureHost::FrameTicks() {
    return _window.FrameTicks();
}

bool CaptureHost::Suspended() const {
    return _window.Suspended();
}

void CaptureHost::Render() {
    _window.Render();
    if (Input::GetKeyDown(kPictureKey)) {
        SavePicture();
    }
}

void CaptureHost::EndFrame() {
    _window.EndFrame();
}

void CaptureHost::SavePicture() {
    const std::string path = Absolute(NewPicturePath(_directory, PictureStamp()));
    if (SaveRendererPicture(_window.renderer(), path)) {
        Log::Info("Picture saved: " + path);
    }
}

bool CaptureHost::SaveRendererPicture(SDL_Renderer* renderer, const std::string& path) {
    int width = 0;
    int height = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &width, &height) != 0 ||
        width <= 0 || height <= 0) {
        Log::Error("Picture not saved: the window has no picture to read");
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error(std::string("Picture not saved: ") + SDL_GetError());
        return false;
    }
    // Reads are relative to the viewport: the whole window, bars included.
    SDL_RenderSetViewport(renderer, nullptr);
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                   surface->pitch) == 0;
    if (!ok) {
        Log::Error(std::string("Picture not saved: cannot read the window: ") + SDL_GetError());
    } else if (IMG_SavePNG(surface, path.c_str()) != 0) {
        Log::Error("Picture not saved: cannot write " + path + ": " + IMG_GetError());
        ok = false;
    }
    SDL_FreeSurface(surface);
    return ok;
}
