// The desktop window with a picture key: in a frame in which the key went down, the frame just
// drawn is read back from the window and saved as a PNG at the window's resolution.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/input.h"

class SdlHost;

class CaptureHost : public HostPlatform {
public:
    static constexpr KeyCode kPictureKey = KeyCode::P;

    // `directory` ends in "/"; the window must outlive this object.
    CaptureHost(SdlHost& window, std::string directory);

    void PumpEvents(FrameInput& input) override;
    int64_t FrameTicks() override;
    bool Suspended() const override;
    void Render() override;
    void EndFrame() override;

private:
    void SavePicture();

    SdlHost& _window;
    std::string _directory;
};
