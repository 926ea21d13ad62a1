/*
 * Stands between the host loop and the SDL window, handing each call on to the window. Drawing
 * also looks at the picture key, and a press leads to a fresh file name, an absolute path and then
 * a PNG written from the window's renderer.
 */
#include "tools/capture/CaptureHost.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/log.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/render/PngFile.h"
#include "tools/capture/PicturesDirectory.h"

namespace {
// The path as the user would paste it; left as it is when it cannot be made absolute.
std::string Absolute(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // In /tmp, "./a.png" first becomes "/tmp/./a.png"; normalizing drops the "./" and leaves
    // "/tmp/a.png".
    return error ? path : absolute.lexically_normal().string();
}
}  // namespace

CaptureHost::CaptureHost(SdlHost& window, std::string directory)
    : _window(window), _directory(std::move(directory)) {}

void CaptureHost::PumpEvents(FrameInput& input) {
    _window.PumpEvents(input);
}

int64_t CaptureHost::FrameTicks() {
    return _window.FrameTicks();
}

bool CaptureHost::Suspended() const {
    return _window.Suspended();
}

void CaptureHost::Render() {
    _window.Render();
    // Tested after the window has drawn, so the picture shows this frame rather than the last.
    if (Input::GetKeyDown(kPictureKey)) {
        SavePicture();
    }
}

void CaptureHost::EndFrame() {
    _window.EndFrame();
}

void CaptureHost::SavePicture() {
    const std::string path = Absolute(NewPicturePath(_directory, PictureStamp()));
    if (WriteRendererPng(_window.renderer(), path, "picture")) {
        Log::Info("Picture saved: " + path);
    }
}
