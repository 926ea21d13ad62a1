// The size of the game's screen in pixels, as the runtime reads it: the cameras' aspect and the
// interface's unit. The device answers through the source the system seam installs with its
// backend; with none installed, a phone's portrait screen stands in.
#pragma once

class ScreenSource {
public:
    virtual ~ScreenSource() = default;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
};

struct Screen {
    // nullptr puts back the stand-in screen.
    static void Install(const ScreenSource* source);
    static int width();
    static int height();
};
