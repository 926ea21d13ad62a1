#include "platform/sdl/render/GeometryBatch.h"

void GeometryBatch::Flush() {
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
