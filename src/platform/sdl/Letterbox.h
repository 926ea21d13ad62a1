// Maps window points back to logical screen pixels. The logical portrait screen is drawn into
// a viewport of the window's drawable pixels (the rest is black bars); drawable pixels and
// window points differ on HiDPI screens. Logical pixels have their origin at the bottom-left
// with y up, as the game expects; window points have theirs at the top-left.
#pragma once

#include <SDL.h>

#include "engine/math.h"

class Letterbox {
public:
    static constexpr int kLogicalWidth = 1080;
    static constexpr int kLogicalHeight = 1920;

    // viewport: where the screen lands, in drawable pixels; outputWidth x outputHeight: the
    // drawable pixels; windowWidth x windowHeight: the window's size in points.
    void Update(const SDL_Rect& viewport, int outputWidth, int outputHeight, int windowWidth,
                int windowHeight);

    const SDL_Rect& viewport() const { return _viewport; }
    // A window point in logical pixels (bottom-left origin); not clamped.
    Vector2 ToLogical(float windowX, float windowY) const;
    // Whether a logical point lies on the screen rather than on a bar.
    static bool OnScreen(Vector2 logical);
    // The point clamped onto the screen.
    static Vector2 Clamp(Vector2 logical);

private:
    SDL_Rect _viewport{0, 0, kLogicalWidth, kLogicalHeight};
    float _pixelsPerPointX = 1.0f;
    float _pixelsPerPointY = 1.0f;
};
