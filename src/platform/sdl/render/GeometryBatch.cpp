#include "platform/sdl/render/GeometryBatch.h"

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info;
    _software = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void GeometryBatch::Flush() {
    if (_software && !_indices.empty()) {
        _softwareFit.Fit(_renderer, _texture, _vertices, _indices);
    }
    if (!_indices.empty()) {
        SDL_RenderGeometry(_renderer, _texture, _vertices.data(),
                           static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(_indices.size()));
        ++_calls;
        _submitted += static_cast<int>(_vertices.size());
    }
    _vertices.clear();
    _indices.clear();
}
