/*
 * Finds the sprites that hide or tint the whole screen and turns each into a color mapping,
 * accumulated from the last item back to the first. Find rebuilds both per-item arrays, so it has
 * to run on a list before that list's indices are looked up; After then reads a finished result
 * without walking the items.
 */
#include "platform/sdl/render/ScreenCovers.h"

#include <algorithm>

#include "engine/ui.h"

const ColorFold ScreenCovers::kNone{};

// White at alpha 0.25 gives keep 0.75 and add 0.25, so black below it becomes 0.25.
ColorFold ColorFold::Sheet(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return {1.0f - a, {c.r * a, c.g * a, c.b * a, 0.0f}};
}

bool ScreenCovers::Covers(const UISprite& sprite, const Matrix4x4& world, float halfWidth,
                          float halfHeight) {
    // With positive scales and no rotation, the local lower corner stays the left and bottom edge,
    // as the comparisons below assume.
    if (sprite.shape != UISprite::Shape::RoundedRect || world.m[0][1] != 0.0f ||
        world.m[1][0] != 0.0f || !(world.m[0][0] > 0.0f) || !(world.m[1][1] > 0.0f)) {
        return false;
    }
    const Vector2 corner = sprite.localCorner();
    const Vector2 size = sprite.localSize();
    const float r = sprite.cornerRadius();
    // The straight edges' span: the rounded corners must lie off the screen.
    const float x0 = world.m[3][0] + (corner.x + r) * world.m[0][0];
    const float x1 = world.m[3][0] + (corner.x + size.x - r) * world.m[0][0];
    const float y0 = world.m[3][1] + (corner.y + r) * world.m[1][1];
    const float y1 = world.m[3][1] + (corner.y + size.y - r) * world.m[1][1];
    const float left = world.m[3][0] + corner.x * world.m[0][0];
    const float right = world.m[3][0] + (corner.x + size.x) * world.m[0][0];
    const float bottom = world.m[3][1] + corner.y * world.m[1][1];
    const float top = world.m[3][1] + (corner.y + size.y) * world.m[1][1];
    const bool acrossX = left <= -halfWidth && right >= halfWidth;
    const bool acrossY = bottom <= -halfHeight && top >= halfHeight;
    // One axis is enough: corners beyond the left and right edges are off the screen at whatever
    // height they lie.
    const bool cornersOff =
        (x0 <= -halfWidth && x1 >= halfWidth) || (y0 <= -halfHeight && y1 >= halfHeight);
    return acrossX && acrossY && cornersOff;
}

void ScreenCovers::Find(const std::vector<UIDrawItem>& items, float halfWidth, float halfHeight) {
    const size_t n = items.size();
    _cover.assign(n, 0);
    _after.assign(n + 1, ColorFold{});
    // Backwards, because each sheet is composed with the finished mapping of the items after it.
    for (size_t i = n; i-- > 0;) {
        const auto* sprite = dynamic_cast<const UISprite*>(items[i].widget);
        _cover[i] = sprite != nullptr && Covers(*sprite, items[i].world, halfWidth, halfHeight);
        _after[i] =
            _cover[i] ? ColorFold::Sheet(items[i].color).Then(_after[i + 1]) : _after[i + 1];
    }
}

const ColorFold& ScreenCovers::After(size_t index) const {
    return index + 1 < _after.size() ? _after[index + 1] : kNone;
}
