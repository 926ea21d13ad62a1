// Rounded shapes as polygons on a white texel rather than pictures: a rounded rectangle grown
// or shrunk by d is the rounded rectangle of radius r + d around the same corners, so the
// anti-aliased rim is a strip between the outlines half a pixel outside and half a pixel
// inside, alpha 0 to alpha 1, and a ring is three such strips. Any size, corner radius and
// scale stays crisp without a texture per size.
#pragma once

#include <SDL.h>

#include "engine/math.h"
#include "platform/sdl/render/GeometryBatch.h"

// A rectangle in a shape's own units.
struct ShapeBox {
    float x0, y0, x1, y1;
};

// From a shape's own units to output pixels: out = origin + x * xAxis + y * yAxis.
struct ShapeMapping {
    SDL_FPoint origin{0.0f, 0.0f};
    SDL_FPoint xAxis{1.0f, 0.0f};
    SDL_FPoint yAxis{0.0f, 1.0f};

    SDL_FPoint Apply(Vector2 p) const {
        return {origin.x + p.x * xAxis.x + p.y * yAxis.x, origin.y + p.x * xAxis.y + p.y * yAxis.y};
    }
    // Output pixels to one unit along the longer axis.
    float PixelsPerUnit() const;
};

class RoundedShape {
public:
    // Draws into `batch` with `texture` (nullptr for plain vertex colors), whose texel at
    // `white` is opaque white.
    RoundedShape(GeometryBatch& batch, SDL_Texture* texture, SDL_FPoint white)
        : _batch(batch), _texture(texture), _white(white) {}

    // A filled rounded box, or with thickness >= 0 its outline that wide.
    void Draw(const ShapeMapping& map, const ShapeBox& box, float radius, float thickness,
              SDL_Color color);

private:
    // The outline of the box grown by d (shrunk when negative), `steps` segments a corner.
    void Outline(const ShapeMapping& map, const ShapeBox& box, float radius, float d, int steps,
                 SDL_Color color);
    // Triangles between two outlines of `count` points starting at `a` and `b`.
    void Strip(int a, int b, int count);

    GeometryBatch& _batch;
    SDL_Texture* _texture;
    SDL_FPoint _white;
};
