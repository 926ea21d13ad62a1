/*
 * Records a picture as commands over shared vertex and index buffers, then replays it in order.
 * Adding geometry only appends; a change of texture, a fill or the end of the picture makes Flush
 * close what was appended into one run, with indices counted from that run's first vertex. Submit
 * draws the commands, swaps the picture with the last submitted one and starts afresh, so
 * SameAsSubmitted has to be asked before Submit, once Flush has closed the last run.
 */
#include "platform/sdl/render/GeometryBatch.h"

#include <cstring>
#include <utility>

namespace {
// Bit for bit, so that a NaN equals itself and -0 differs from 0: the same bits draw the same.
template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    // An empty vector's data() may be null, which memcmp must not be given.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : _renderer(renderer) {
    // A null renderer or a failed query counts as not software.
    SDL_RendererInfo info;
    _software = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Textures are compared by address, so new pixels in the same texture go unnoticed here;
// SceneRenderer::SameAsDrawn compares a texture revision as well.
bool GeometryBatch::Command::operator==(const Command& other) const {
    return fill == other.fill && SameColor(color, other.color) && texture == other.texture &&
           firstVertex == other.firstVertex && vertexCount == other.vertexCount &&
           firstIndex == other.firstIndex && indexCount == other.indexCount;
}

void GeometryBatch::Picture::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
}

bool GeometryBatch::Picture::operator==(const Picture& other) const {
    return commands == other.commands && SameBits(vertices, other.vertices) &&
           SameBits(indices, other.indices);
}

void GeometryBatch::Begin() {
    _picture.Clear();
    _texture = nullptr;
    _runVertex = 0;
    _runIndex = 0;
}

void GeometryBatch::Flush() {
    const int vertexEnd = static_cast<int>(_picture.vertices.size());
    const int indexEnd = static_cast<int>(_picture.indices.size());
    // Without indices no command is made, and the stray vertices go, so next() counts from 0
    // again.
    if (indexEnd == _runIndex) {
        _picture.vertices.resize(static_cast<size_t>(_runVertex));  // vertices of no triangle
        return;
    }
    Command run;
    run.texture = _texture;
    run.firstVertex = _runVertex;
    run.vertexCount = vertexEnd - _runVertex;
    run.firstIndex = _runIndex;
    run.indexCount = indexEnd - _runIndex;
    _picture.commands.push_back(run);
    // After a first quad of 4 vertices and 6 indices these are 4 and 6, and the next quad's
    // indices start at 0 again.
    _runVertex = vertexEnd;
    _runIndex = indexEnd;
}

// The flush puts earlier geometry before the fill in the command order. Alpha is forced so that
// fills differing only in it compare equal, as they draw.
void GeometryBatch::Fill(SDL_Color color) {
    Flush();
    Command fill;
    fill.fill = true;
    fill.color = color;
    fill.color.a = 255;
    _picture.commands.push_back(fill);
}

// Before the first Submit the kept picture is empty and would equal an empty new one.
bool GeometryBatch::SameAsSubmitted() const {
    return _anySubmitted && _picture == _submittedPicture;
}

bool GeometryBatch::StartsWithFill(SDL_Color* color) const {
    if (_picture.commands.empty() || !_picture.commands.front().fill) {
        return false;
    }
    *color = _picture.commands.front().color;
    return true;
}

void GeometryBatch::Submit(const SDL_Rect& viewport, bool viewportIsTarget, bool skipFirstFill) {
    Flush();
    // Only runs are counted; fills add to neither number.
    _calls = 0;
    _submitted = 0;
    for (size_t i = 0; i < _picture.commands.size(); ++i) {
        const Command& command = _picture.commands[i];
        if (!command.fill) {
            DrawRun(command);
            continue;
        }
        if (i == 0 && skipFirstFill) {
            continue;
        }
        // SDL_RenderClear ignores viewport and clip rectangle, so it serves only when the viewport
        // is the whole target.
        if (viewportIsTarget) {
            SDL_SetRenderDrawColor(_renderer, command.color.r, command.color.g, command.color.b,
                                   255);
            SDL_RenderClear(_renderer);
        } else {
            FillRect(viewport, command.color);
        }
    }
    // Swapping keeps both pictures' buffers; Begin then empties the older one for reuse.
    std::swap(_picture, _submittedPicture);
    _anySubmitted = true;
    Begin();
}

// Opaque over anything: the white texel times the color, blended at full alpha, is the color.
void GeometryBatch::FillRect(const SDL_Rect& rect, SDL_Color color) {
    if (_fillTexture == nullptr || _software) {
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, 255);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(_renderer, &rect);
        return;
    }
    color.a = 255;
    const auto x0 = static_cast<float>(rect.x);
    const auto y0 = static_cast<float>(rect.y);
    const auto x1 = static_cast<float>(rect.x + rect.w);
    const auto y1 = static_cast<float>(rect.y + rect.h);
    const SDL_Vertex quad[4] = {{{x0, y0}, color, _fillTexel},
                                {{x1, y0}, color, _fillTexel},
                                {{x1, y1}, color, _fillTexel},
                                {{x0, y1}, color, _fillTexel}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, _fillTexture, quad, 4, kQuad, 6);
}

void GeometryBatch::DrawRun(const Command& run) {
    const SDL_Vertex* vertices = _picture.vertices.data() + run.firstVertex;
    const int* indices = _picture.indices.data() + run.firstIndex;
    int vertexCount = run.vertexCount;
    int indexCount = run.indexCount;
    // Fitting works on copies, because the picture itself is kept for comparison with the next
    // one.
    if (_software) {
        _fitVertices.assign(vertices, vertices + vertexCount);
        _fitIndices.assign(indices, indices + indexCount);
        _softwareFit.Fit(_renderer, run.texture, _fitVertices, _fitIndices);
        vertices = _fitVertices.data();
        indices = _fitIndices.data();
        vertexCount = static_cast<int>(_fitVertices.size());
        indexCount = static_cast<int>(_fitIndices.size());
    }
    if (indexCount > 0) {
        if (run.texture == nullptr) {
            // Untextured geometry blends by the renderer's draw mode, which a fill leaves off.
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(_renderer, run.texture, vertices, vertexCount, indices, indexCount);
        ++_calls;
        _submitted += vertexCount;
    }
}
