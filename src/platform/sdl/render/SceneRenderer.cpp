#include "platform/sdl/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log.h"
#include "engine/time.h"

namespace {
constexpr size_t kTextCapacity = 256;

// NaN and out-of-range channels end up 0 or 255, never undefined.
Uint8 Channel(float c) {
    return c > 0.0f ? static_cast<Uint8>(c < 1.0f ? c * 255.0f + 0.5f : 255.0f) : Uint8{0};
}

const Atlas::Region* ShapeRegion(Atlas& atlas, const DrawItem& item, float pixelsPerUnit,
                                 Atlas::Region& white) {
    const float diameter = std::max(SceneRenderer::AxisLength(item.world, 0),
                                    SceneRenderer::AxisLength(item.world, 1)) *
                           pixelsPerUnit;
    switch (item.shader) {
        case Shader::Disc:
        case Shader::RingedDisc:
            return &atlas.Disc(diameter);
        case Shader::SoftDisc:
            return &atlas.SoftDisc(diameter);
        case Shader::GradientQuad:
            return &atlas.Band();
        case Shader::FlatQuad:
        case Shader::Trail:
            white = {atlas.White().x, atlas.White().y, atlas.White().x, atlas.White().y, 0.0f};
            return &white;
        case Shader::Text:
        case Shader::Grayscale:
            break;
    }
    return nullptr;
}
}  // namespace

SceneRenderer::TtfSession::TtfSession() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf did not start: ") + TTF_GetError());
    }
}

SceneRenderer::TtfSession::~TtfSession() {
    TTF_Quit();
}

float SceneRenderer::AxisLength(const Matrix4x4& m, int column) {
    return std::sqrt(m.m[column][0] * m.m[column][0] + m.m[column][1] * m.m[column][1]);
}

SDL_Color SceneRenderer::ToSdl(Color c, float gray, const ColorFold& fold) {
    const Color g = fold.Apply(Gray::Blend(c, gray));
    return {Channel(g.r), Channel(g.g), Channel(g.b), Channel(g.a)};
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : _renderer(renderer), _text(renderer, _fonts, kTextCapacity), _batch(renderer) {
    _atlas.Upload(renderer);
    _flat.Make(renderer);
}

SceneRenderer::~SceneRenderer() = default;

SDL_FPoint SceneRenderer::Projection::Apply(const Matrix4x4& m, float x, float y) const {
    const float wx = m.m[0][0] * x + m.m[1][0] * y + m.m[3][0];
    const float wy = m.m[0][1] * x + m.m[1][1] * y + m.m[3][1];
    return {ax * wx + bx, ay * wy + by};
}

void SceneRenderer::Build(const SDL_Rect& viewport) {
    _stats = {};
    _batch.Begin();
    _atlas.ReleaseReplaced();  // the last picture is drawn; this one starts afresh
    _text.BeginFrame();
    _list.Build(Time::time());
    _ui.Build();
    _viewport = viewport;
    _built = _atlas.ok() && viewport.w > 0 && viewport.h > 0;
    if (!_built) {
        return;
    }
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    _outputScale = scaleY > 0.0f ? scaleY : 1.0f;
    SDL_Rect target{};
    SDL_RenderGetViewport(_renderer, &target);
    _viewportIsTarget = target.x == 0 && target.y == 0 && viewport.x == 0 && viewport.y == 0 &&
                        viewport.w == target.w && viewport.h == target.h;

    static const std::vector<UIDrawItem> kNoInterface;
    const bool seen = UICamera::main() != nullptr;  // without it no cover is drawn either
    _covers.Find(seen ? _ui.items() : kNoInterface, InterfaceHalfWidth(viewport),
                 UIRoot::kHeight * 0.5f);
    const ColorFold& world = _covers.World();
    if (world.hides()) {
        _batch.Fill(ToSdl(Color(0.0f, 0.0f, 0.0f, 1.0f), 0.0f, world));  // only the cover shows
    } else {
        for (const DrawPass& pass : _list.passes()) {
            RunPass(pass, viewport, world);
        }
    }
    DrawInterface(viewport);
    _batch.Flush();
    // After drawing, which may have grown the atlas into a new texture.
    _batch.SetFillTexel(_atlas.texture(), _atlas.White());
    _stats.passes = static_cast<int>(_list.passes().size());
    _stats.items = static_cast<int>(_list.items().size());
}

uint64_t SceneRenderer::textureRevision() const {
    return static_cast<uint64_t>(_text.rasterised()) + _atlas.revision();
}

bool SceneRenderer::SameAsDrawn() const {
    return _built && _batch.SameAsSubmitted() && textureRevision() == _drawnRevision &&
           _viewport.x == _drawnViewport.x && _viewport.y == _drawnViewport.y &&
           _viewport.w == _drawnViewport.w && _viewport.h == _drawnViewport.h;
}

void SceneRenderer::Submit() {
    SubmitInto(false);
}

void SceneRenderer::SubmitWindow(bool blackBars) {
    SDL_Color background{0, 0, 0, 255};
    const bool filled = _built && _batch.StartsWithFill(&background);
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(_renderer);
    int w = 0;
    int h = 0;
    if (filled && blackBars && SDL_GetRendererOutputSize(_renderer, &w, &h) == 0) {
        // The bars around the picture, which the clear painted in its background.
        const SDL_Rect& v = _viewport;
        const SDL_Rect bars[4] = {{0, 0, w, v.y},
                                  {0, v.y + v.h, w, h - v.y - v.h},
                                  {0, v.y, v.x, v.h},
                                  {v.x + v.w, v.y, w - v.x - v.w, v.h}};
        for (const SDL_Rect& bar : bars) {
            if (bar.w > 0 && bar.h > 0) {
                _batch.FillRect(bar, SDL_Color{0, 0, 0, 255});
            }
        }
    }
    SubmitInto(filled);
}

void SceneRenderer::SubmitInto(bool skipFirstFill) {
    if (!_built) {
        return;
    }
    SDL_Rect previous{};
    const bool wasClipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    SDL_RenderGetClipRect(_renderer, &previous);
    SDL_RenderSetClipRect(_renderer, &_viewport);
    _batch.Submit(_viewport, _viewportIsTarget, skipFirstFill);
    SDL_RenderSetClipRect(_renderer, wasClipped ? &previous : nullptr);
    _stats.geometryCalls = _batch.calls();
    _stats.vertices = _batch.vertices();
    _drawnRevision = textureRevision();
    _drawnViewport = _viewport;
    _built = false;
}

void SceneRenderer::Draw(const SDL_Rect& viewport) {
    Build(viewport);
    Submit();
}

void SceneRenderer::RunPass(const DrawPass& pass, const SDL_Rect& viewport, const ColorFold& fold) {
    _batch.Flush();  // what earlier passes drew lies under this pass's clear
    if (pass.clear) {
        // Opaque whatever the background's alpha: the screen has no see-through pixels.
        _batch.Fill(ToSdl(pass.clearColor, pass.gray, fold));
    }
    if (!(pass.halfWidth > 0.0f && pass.halfHeight > 0.0f)) {
        return;  // a camera that sees nothing (a size of 0)
    }
    Projection p;
    const float unitX = static_cast<float>(viewport.w) / (2.0f * pass.halfWidth);
    const float unitY = static_cast<float>(viewport.h) / (2.0f * pass.halfHeight);
    p.ax = unitX;
    p.bx = static_cast<float>(viewport.x) + static_cast<float>(viewport.w) * 0.5f -
           pass.centerX * unitX;
    p.ay = -unitY;  // world y is up, output y is down
    p.by = static_cast<float>(viewport.y) + static_cast<float>(viewport.h) * 0.5f +
           pass.centerY * unitY;
    p.pixelsPerUnit = unitY * _outputScale;
    p.gray = pass.gray;
    p.fold = fold;
    const std::vector<DrawItem>& items = _list.items();
    for (int i = pass.firstItem; i < pass.firstItem + pass.itemCount; ++i) {
        const DrawItem& item = items[static_cast<size_t>(i)];
        switch (item.kind) {
            case DrawItem::Kind::Shape:
                DrawShape(item, p);
                break;
            case DrawItem::Kind::Trail:
                DrawTrail(item, p);
                break;
            case DrawItem::Kind::Text:
                DrawText(item, p);
                break;
        }
    }
}

void SceneRenderer::Quad(const Matrix4x4& m, const Projection& p, float x0, float y0, float x1,
                         float y1, const Atlas::Region& uv, SDL_Color color) {
    _batch.Vertex({p.Apply(m, x0, y1), color, {uv.u0, uv.v0}});
    _batch.Vertex({p.Apply(m, x1, y1), color, {uv.u1, uv.v0}});
    _batch.Vertex({p.Apply(m, x1, y0), color, {uv.u1, uv.v1}});
    _batch.Vertex({p.Apply(m, x0, y0), color, {uv.u0, uv.v1}});
    _batch.QuadOfLastFour();
}

void SceneRenderer::DrawShape(const DrawItem& item, const Projection& p) {
    Atlas::Region white;
    const Atlas::Region* region = ShapeRegion(_atlas, item, p.pixelsPerUnit, white);
    if (region == nullptr) {
        return;
    }
    _batch.Use(_atlas.texture());
    const float e = 0.5f + region->reach;
    const SDL_Color color = ToSdl(item.color, p.gray, p.fold);
    Quad(item.world, p, -e, -e, e, e, *region, color);
    if (item.shader == Shader::RingedDisc) {
        DrawRing(item, p, color);
    }
}

// The ring is two more discs of the same atlas: a dark veil over the disc, then the disc's own
// color again inside it, so the ring darkens whatever color the disc has.
void SceneRenderer::DrawRing(const DrawItem& item, const Projection& p, SDL_Color color) {
    constexpr float kOuter = 0.84f;  // the ring's outer and inner diameters, of the disc's
    constexpr float kInner = 0.64f;
    constexpr float kVeil = 0.6f;  // how dark the ring is
    const float diameter =
        std::max(AxisLength(item.world, 0), AxisLength(item.world, 1)) * p.pixelsPerUnit;
    const SDL_Color veil = ToSdl(Color(0.0f, 0.0f, 0.0f, kVeil * item.color.a), p.gray, p.fold);
    const struct {
        float fraction;
        SDL_Color color;
    } discs[] = {{kOuter, veil}, {kInner, color}};
    for (const auto& disc : discs) {
        const Atlas::Region& region = _atlas.Disc(diameter * disc.fraction);
        const float e = (0.5f + region.reach) * disc.fraction;
        Quad(item.world, p, -e, -e, e, e, region, disc.color);
    }
}

// Four vertices per cross-section: the strip's two edges half a pixel inside its width, and a
// feather half a pixel outside at alpha 0, so the edges are anti-aliased at any width; three
// quads join neighbouring sections, and sections on the straight quads of their neighbours
// are left out. The oldest end, where a chain began to move, tapers to a point beyond its last
// section instead of ending square. The alpha of each vertex fades the strip. Trails cover more
// pixels than anything else, so they sample one white texel without filtering rather than the
// atlas's white through its linear filter.
void SceneRenderer::DrawTrail(const DrawItem& item, const Projection& p) {
    _batch.Use(_flat.texture());
    const SDL_FPoint uv = FlatTexture::White();
    const Matrix4x4 identity;
    const std::vector<StripPoint>& strips = _list.strips();
    const float halfPixel = 0.5f / p.pixelsPerUnit;
    auto at = [&](Vector2 v) { return p.Apply(identity, v.x, v.y); };
    Vector2 normal{0.0f, 1.0f};
    _trailSections.clear();
    for (int i = 0; i < item.stripCount; ++i) {
        const StripPoint& s = strips[static_cast<size_t>(item.firstStrip + i)];
        const Vector2 across = s.left - s.right;
        const float half = across.magnitude() * 0.5f;
        if (half > 1e-6f) {
            normal = across * (0.5f / half);
        }
        const Vector2 centre = (s.left + s.right) * 0.5f;
        const float inner = std::max(half - halfPixel, 0.0f);
        SDL_Color color = ToSdl(s.color, p.gray, p.fold);
        if (half < halfPixel) {  // thinner than a pixel: fainter, not wider
            color.a = static_cast<Uint8>(static_cast<float>(color.a) * half / halfPixel);
        }
        _trailSections.push_back(
            {{at(centre + normal * (half + halfPixel)), at(centre + normal * inner),
              at(centre - normal * inner), at(centre - normal * (half + halfPixel))},
             color});
    }
    KeepTrailSections(_trailSections, _trailKept);
    const int first = _batch.next();
    for (int i : _trailKept) {
        const TrailSection& section = _trailSections[static_cast<size_t>(i)];
        const SDL_Color clear{section.color.r, section.color.g, section.color.b, 0};
        for (int k = 0; k < 4; ++k) {
            _batch.Vertex({section.at[k], k == 0 || k == 3 ? clear : section.color, uv});
        }
    }
    for (size_t i = 0; i + 1 < _trailKept.size(); ++i) {
        const int a = first + 4 * static_cast<int>(i);
        for (int k = 0; k < 3; ++k) {
            _batch.Triangle(a + k, a + k + 1, a + k + 5);
            _batch.Triangle(a + k, a + k + 5, a + k + 4);
        }
    }
    AddTrailTaper(item, p, first);
}

// A fan from the oldest section to a point behind it, as far behind as the section is wide,
// fading to clear at the point.
void SceneRenderer::AddTrailTaper(const DrawItem& item, const Projection& p, int first) {
    if (item.stripCount < 2) {
        return;
    }
    const std::vector<StripPoint>& strips = _list.strips();
    const StripPoint& oldest = strips[static_cast<size_t>(item.firstStrip)];
    const StripPoint& next = strips[static_cast<size_t>(item.firstStrip + 1)];
    const Vector2 centre = (oldest.left + oldest.right) * 0.5f;
    const Vector2 back = centre - (next.left + next.right) * 0.5f;
    const float length = back.magnitude();
    const float width = (oldest.left - oldest.right).magnitude();
    if (length < 1e-6f || width * p.pixelsPerUnit < 1.0f) {
        return;
    }
    const Vector2 tip = centre + back * (width / length);
    SDL_Color color = ToSdl(oldest.color, p.gray, p.fold);
    color.a = 0;
    const int apex = _batch.next();
    _batch.Vertex({p.Apply(Matrix4x4(), tip.x, tip.y), color, FlatTexture::White()});
    for (int k = 0; k < 3; ++k) {
        _batch.Triangle(apex, first + k, first + k + 1);
    }
}
