#include "platform/sdl/render/SoftwareTriangles.h"

#include <algorithm>
#include <cmath>

namespace {
// Half the rasteriser's 32-bit range: the split's rounding of the centroid to whole pixels
// never brings a piece back over it.
constexpr float kBudget = 1073741824.0f;
// Each split divides the area by three; deeper than this only a non-finite size would go.
constexpr int kMaxDepth = 16;
// A triangle's three corners plus at most one per side of the rectangle.
constexpr int kMaxPolygon = 7;

struct Polygon {
    SDL_Vertex v[kMaxPolygon];
    int count = 0;
};

Uint8 Mix(Uint8 a, Uint8 b, float t) {
    return static_cast<Uint8>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
}

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

SDL_Vertex Lerp(const SDL_Vertex& p, const SDL_Vertex& q, float t) {
    return {{Mix(p.position.x, q.position.x, t), Mix(p.position.y, q.position.y, t)},
            {Mix(p.color.r, q.color.r, t), Mix(p.color.g, q.color.g, t),
             Mix(p.color.b, q.color.b, t), Mix(p.color.a, q.color.a, t)},
            {Mix(p.tex_coord.x, q.tex_coord.x, t), Mix(p.tex_coord.y, q.tex_coord.y, t)}};
}

float Coordinate(const SDL_Vertex& v, int axis) {
    return axis == 0 ? v.position.x : v.position.y;
}

// Where edge p-q crosses the line `axis` = bound. Worked out from the edge's lesser end
// whichever way it is walked, so the two triangles sharing it get the very same point.
SDL_Vertex Crossing(const SDL_Vertex& p, const SDL_Vertex& q, int axis, float bound) {
    const bool forward = p.position.x < q.position.x ||
                         (p.position.x == q.position.x && p.position.y <= q.position.y);
    const SDL_Vertex& from = forward ? p : q;
    const SDL_Vertex& to = forward ? q : p;
    const float t =
        (bound - Coordinate(from, axis)) / (Coordinate(to, axis) - Coordinate(from, axis));
    SDL_Vertex v = Lerp(from, to, t);
    (axis == 0 ? v.position.x : v.position.y) = bound;
    return v;
}

// One step of Sutherland-Hodgman: the part of `in` on the kept side of the line.
void ClipToLine(const Polygon& in, Polygon& out, int axis, float bound, bool keepAbove) {
    out.count = 0;
    const auto kept = [&](const SDL_Vertex& v) {
        return keepAbove ? Coordinate(v, axis) >= bound : Coordinate(v, axis) <= bound;
    };
    for (int i = 0; i < in.count; ++i) {
        const SDL_Vertex& p = in.v[i];
        const SDL_Vertex& q = in.v[(i + 1) % in.count];
        if (kept(p)) {
            out.v[out.count++] = p;
        }
        if (kept(p) != kept(q)) {
            out.v[out.count++] = Crossing(p, q, axis, bound);
        }
    }
}

bool Finite(const SDL_Vertex& v) {
    return std::isfinite(v.position.x) && std::isfinite(v.position.y);
}
}  // namespace

void SoftwareTriangles::Fit(SDL_Renderer* renderer, SDL_Texture* texture,
                            std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    if (SDL_RenderIsClipEnabled(renderer) != SDL_TRUE || SDL_RectEmpty(&clip)) {
        SDL_Rect viewport{};
        SDL_RenderGetViewport(renderer, &viewport);
        clip = {0, 0, viewport.w, viewport.h};
    }
    _bounds = {static_cast<float>(clip.x), static_cast<float>(clip.y),
               static_cast<float>(clip.x + clip.w), static_cast<float>(clip.y + clip.h)};
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    _areaScale = 4.0f * scaleX * scaleY;  // one bit of fixed point on each axis
    int w = 0, h = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) {
        w = h = 0;
    }
    _texelsU = static_cast<float>(w);
    _texelsV = static_cast<float>(h);

    _fitted.clear();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const SDL_Vertex va = vertices[static_cast<size_t>(a)];
        const SDL_Vertex vb = vertices[static_cast<size_t>(b)];
        const SDL_Vertex vc = vertices[static_cast<size_t>(c)];
        if (Inside(va.position) && Inside(vb.position) && Inside(vc.position)) {
            Split(a, b, c, 0, vertices);
        } else {
            Clip(va, vb, vc, vertices);
        }
    }
    indices.swap(_fitted);
}

bool SoftwareTriangles::Inside(const SDL_FPoint& p) const {
    return p.x >= _bounds.x0 && p.x <= _bounds.x1 && p.y >= _bounds.y0 && p.y <= _bounds.y1;
}

bool SoftwareTriangles::Safe(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const {
    const float cross = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                        (b.position.y - a.position.y) * (c.position.x - a.position.x);
    // The texture's far corner bounds every texel coordinate: where in the texture a picture
    // lies must not change how its triangles are drawn.
    const float texel = std::max(_texelsU, _texelsV);
    return !(std::fabs(cross) * _areaScale * (texel + 1.0f) > kBudget);
}

void SoftwareTriangles::Clip(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                             std::vector<SDL_Vertex>& vertices) {
    if (!Finite(a) || !Finite(b) || !Finite(c)) {
        return;  // no place on the target
    }
    Polygon polygon{{a, b, c}, 3};
    Polygon part;
    ClipToLine(polygon, part, 0, _bounds.x0, true);
    ClipToLine(part, polygon, 0, _bounds.x1, false);
    ClipToLine(polygon, part, 1, _bounds.y0, true);
    ClipToLine(part, polygon, 1, _bounds.y1, false);
    if (polygon.count < 3) {
        return;
    }
    const int first = Add(polygon.v[0], vertices);
    int previous = Add(polygon.v[1], vertices);
    for (int k = 2; k < polygon.count; ++k) {
        const int current = Add(polygon.v[k], vertices);
        Split(first, previous, current, 0, vertices);
        previous = current;
    }
}

void SoftwareTriangles::Split(int a, int b, int c, int depth, std::vector<SDL_Vertex>& vertices) {
    const SDL_Vertex va = vertices[static_cast<size_t>(a)];
    const SDL_Vertex vb = vertices[static_cast<size_t>(b)];
    const SDL_Vertex vc = vertices[static_cast<size_t>(c)];
    if (depth == kMaxDepth || Safe(va, vb, vc)) {
        _fitted.insert(_fitted.end(), {a, b, c});
        return;
    }
    // The centroid: a third of the way from a's side to the mid-point of b and c.
    const int g = Add(Lerp(va, Lerp(vb, vc, 0.5f), 2.0f / 3.0f), vertices);
    Split(a, b, g, depth + 1, vertices);
    Split(b, c, g, depth + 1, vertices);
    Split(c, a, g, depth + 1, vertices);
}

int SoftwareTriangles::Add(const SDL_Vertex& v, std::vector<SDL_Vertex>& vertices) {
    vertices.push_back(v);
    return static_cast<int>(vertices.size()) - 1;
}
