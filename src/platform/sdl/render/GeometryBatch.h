// Vertices and indices gathered for one texture and handed to SDL_RenderGeometry in a single
// call when the texture changes or the picture is done. The buffers are kept between frames.
// On SDL's software renderer the triangles are first fitted to what its rasteriser can draw.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/render/SoftwareTriangles.h"

class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer);

    // Makes `texture` the current one, submitting what was gathered for another.
    void Use(SDL_Texture* texture) {
        if (texture != _texture) {
            Flush();
            _texture = texture;
        }
    }
    // Index of the next vertex added.
    int next() const { return static_cast<int>(_vertices.size()); }
    void Vertex(const SDL_Vertex& v) { _vertices.push_back(v); }
    void Triangle(int a, int b, int c) {
        _indices.push_back(a);
        _indices.push_back(b);
        _indices.push_back(c);
    }
    // The quad of the last four vertices, given around its edge.
    void QuadOfLastFour() {
        const int a = next() - 4;
        Triangle(a, a + 1, a + 2);
        Triangle(a, a + 2, a + 3);
    }
    void Flush();

    int calls() const { return _calls; }
    int vertices() const { return _submitted; }
    void ResetCounts() { _calls = _submitted = 0; }

private:
    SDL_Renderer* _renderer;
    bool _software = false;
    SoftwareTriangles _softwareFit;
    SDL_Texture* _texture = nullptr;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    int _calls = 0;
    int _submitted = 0;
};
