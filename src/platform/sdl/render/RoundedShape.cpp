/*
 * Turns a box into outlines at several distances from its edge and joins them with triangles in
 * the batch. Draw picks the fringe and the corner steps, Outline adds one ring of vertices, and
 * Strip joins two rings by index. This works only because the outlines of a shape have the same
 * number of points in the same order.
 */
#include "platform/sdl/render/RoundedShape.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265f;
constexpr int kMaxCornerSteps = 24;
}  // namespace

float ShapeMapping::PixelsPerUnit() const {
    return std::max(std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y));
}

void RoundedShape::Outline(const ShapeMapping& map, const ShapeBox& box, float radius, float d,
                           int steps, SDL_Color color) {
    ShapeBox b{box.x0 - d, box.y0 - d, box.x1 + d, box.y1 + d};
    // Shrunk past nothing, a side collapses to its middle line, which also keeps the clamp's upper
    // bound from going negative.
    if (b.x1 < b.x0) {
        b.x0 = b.x1 = (box.x0 + box.x1) * 0.5f;
    }
    if (b.y1 < b.y0) {
        b.y0 = b.y1 = (box.y0 + box.y1) * 0.5f;
    }
    // A 10 by 6 box with radius 4 shrunk by 1 is 8 by 4, so the radius 3 is cut to 2.
    const float r = std::clamp(radius + d, 0.0f, std::min(b.x1 - b.x0, b.y1 - b.y0) * 0.5f);
    const Vector2 centres[4] = {
        {b.x1 - r, b.y1 - r}, {b.x0 + r, b.y1 - r}, {b.x0 + r, b.y0 + r}, {b.x1 - r, b.y0 + r}};
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i <= steps; ++i) {
            const float angle =
                (static_cast<float>(k) + static_cast<float>(i) / static_cast<float>(steps)) * kPi *
                0.5f;
            const Vector2 p{centres[k].x + r * std::cos(angle), centres[k].y + r * std::sin(angle)};
            _batch.Vertex({map.Apply(p), color, _white});
        }
    }
}

void RoundedShape::Strip(int a, int b, int count) {
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        _batch.Triangle(a + i, b + i, b + j);
        _batch.Triangle(a + i, b + j, a + j);
    }
}

void RoundedShape::Draw(const ShapeMapping& map, const ShapeBox& box, float radius, float thickness,
                        SDL_Color color) {
    const float pixelsPerUnit = map.PixelsPerUnit();
    // Written negated so that NaN is turned away along with 0.
    if (!(pixelsPerUnit > 0.0f)) {
        return;
    }
    const float fringe = 0.5f / pixelsPerUnit;
    // Radius 10 at 2 pixels per unit gives 11 steps and 48 points an outline.
    const int steps =
        std::clamp(static_cast<int>(radius * pixelsPerUnit * 0.5f) + 1, 1, kMaxCornerSteps);
    const int count = 4 * (steps + 1);
    SDL_Color clear = color;
    clear.a = 0;
    _batch.Use(_texture);
    const int outer = _batch.next();
    Outline(map, box, radius, fringe, steps, clear);
    Outline(map, box, radius, -fringe, steps, color);
    Strip(outer, outer + count, count);
    if (thickness < 0.0f) {
        const int centre = _batch.next();
        _batch.Vertex(
            {map.Apply({(box.x0 + box.x1) * 0.5f, (box.y0 + box.y1) * 0.5f}), color, _white});
        for (int i = 0; i < count; ++i) {
            _batch.Triangle(centre, outer + count + i, outer + count + (i + 1) % count);
        }
        return;
    }
    const float t = std::min(thickness, std::min(box.x1 - box.x0, box.y1 - box.y0) * 0.5f);
    Outline(map, box, radius, -t + fringe, steps, color);
    Outline(map, box, radius, -t - fringe, steps, clear);
    // Outlines start at multiples of count from outer: the first of these strips is solid, the
    // second fades inwards.
    Strip(outer + count, outer + 2 * count, count);
    Strip(outer + 2 * count, outer + 3 * count, count);
}
