// Sheets over the whole screen (the title's veil, the pop-ups' dimmer, the fader's black) are
// not blended over the finished picture, which would cost a pass over every pixel. A sheet of
// color v and alpha a turns the color c below it into c + (v - c) a, which is linear in c, so
// mapping every color drawn before the sheet (vertex colors and clears) the same way gives the
// same picture with no sheet at all; an opaque sheet hides what lies before it, which then
// needs no drawing. Colors keep their own alpha: a sheet changes what they blend toward, not
// how much.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/math.h"
#include "platform/sdl/render/UIDrawList.h"

// c -> c * keep + add on the color channels.
struct ColorFold {
    float keep = 1.0f;
    Color add{0.0f, 0.0f, 0.0f, 0.0f};

    Color Apply(Color c) const {
        return {c.r * keep + add.r, c.g * keep + add.g, c.b * keep + add.b, c.a};
    }
    // This fold, then `later` on its result.
    ColorFold Then(const ColorFold& later) const {
        return {keep * later.keep,
                {add.r * later.keep + later.add.r, add.g * later.keep + later.add.g,
                 add.b * later.keep + later.add.b, 0.0f}};
    }
    // A sheet of this color, blended at its alpha.
    static ColorFold Sheet(Color c);
    // Nothing below shows through.
    bool hides() const { return keep <= 0.0f; }
};

class ScreenCovers {
public:
    // Finds the covers among `items` (in drawing order) on a screen of halfWidth x halfHeight
    // interface units around the origin: filled rectangles, neither rotated nor rounded where
    // they meet the screen, over all of it.
    void Find(const std::vector<UIDrawItem>& items, float halfWidth, float halfHeight);

    bool IsCover(size_t index) const { return index < _cover.size() && _cover[index] != 0; }
    // What the covers drawn after item `index` do to its colors.
    const ColorFold& After(size_t index) const;
    // What every cover does to the world's picture, which lies below the whole interface.
    const ColorFold& World() const { return _after.empty() ? kNone : _after.front(); }

    // Whether the sprite drawn through `world` covers the screen.
    static bool Covers(const UISprite& sprite, const Matrix4x4& world, float halfWidth,
                       float halfHeight);

private:
    static const ColorFold kNone;
    std::vector<char> _cover;
    std::vector<ColorFold> _after;  // [i]: the covers from item i on; [size]: none
};
