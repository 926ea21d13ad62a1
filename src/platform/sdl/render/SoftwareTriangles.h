// SDL's software rasteriser keeps its triangle set-up in 32-bit integers: the product of a
// textured triangle's area (in half pixels squared) and the texel coordinate of its third
// vertex wraps once the triangle spans a few hundred thousand pixels, and it then samples far
// outside the texture, drawing garbage or crashing. Vertex coordinates far off the target
// overflow it too. So before submission every triangle is clipped to the clip rectangle, and
// one still too large is split at its centroid into three. The centroid split leaves every
// outer edge in place, so triangles sharing an edge still meet without gaps or overlaps. The
// pieces interpolate color and texture coordinates as the whole did: the same picture.
#pragma once

#include <SDL.h>

#include <vector>

class SoftwareTriangles {
public:
    // Replaces `indices` by triangles the software rasteriser draws correctly, appending the
    // vertices they need to `vertices`.
    void Fit(SDL_Renderer* renderer, SDL_Texture* texture, std::vector<SDL_Vertex>& vertices,
             std::vector<int>& indices);

private:
    struct Bounds {
        float x0, y0, x1, y1;
    };
    bool Inside(const SDL_FPoint& p) const;
    bool Safe(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const;
    void Clip(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
              std::vector<SDL_Vertex>& vertices);
    void Split(int a, int b, int c, int depth, std::vector<SDL_Vertex>& vertices);
    int Add(const SDL_Vertex& v, std::vector<SDL_Vertex>& vertices);

    Bounds _bounds{};
    float _areaScale = 4.0f;  // cross product of logical coordinates to the rasteriser's
    float _texelsU = 1.0f;
    float _texelsV = 1.0f;
    std::vector<int> _fitted;
};
