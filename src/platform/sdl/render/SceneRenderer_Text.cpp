// Text meshes: a line is characterSize local units tall. Plain numbers (the ball labels) are
// laid out from the atlas's digits; any other string is one quad of its cached texture. Both
// use the same layout, so a number looks the same either way: horizontal anchors take the
// line's width, "Upper" puts the top of the line box at the anchor, "Lower" its bottom, and
// "Middle" the middle of the digits' height, which centres numbers and capitals optically.
#include <algorithm>

#include "platform/sdl/render/SceneRenderer.h"

namespace {
bool IsDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The pen's start: left edge and baseline, in pixels of the rasterised line, relative to the
// anchor point, y up.
SDL_FPoint LineOrigin(TextAnchor anchor, float width, const LineMetrics& m) {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    const float left = column == 0 ? 0.0f : (column == 1 ? -width * 0.5f : -width);
    const float descent = static_cast<float>(m.height - m.ascent);
    const float baseline = row == 0   ? -static_cast<float>(m.ascent)
                           : row == 1 ? -static_cast<float>(m.capHeight) * 0.5f
                                      : descent;
    return {left, baseline};
}
}  // namespace

void SceneRenderer::DrawText(const DrawItem& item, const Projection& p) {
    const auto& mesh = static_cast<const TextMesh&>(*item.renderer);
    const float linePixels = mesh.characterSize * AxisLength(item.world, 1) * p.pixelsPerUnit;
    if (!(linePixels >= 0.5f)) {
        return;
    }
    if (IsDigits(mesh.text) && DigitsReady(mesh)) {
        DrawDigits(item, mesh, linePixels, p);
    } else {
        DrawLine(item, mesh, linePixels, p);
    }
}

// The atlas takes the digits of the first font that shows a number; numbers in any other
// font are drawn as text lines.
bool SceneRenderer::DigitsReady(const TextMesh& mesh) {
    if (_atlas.HoldsDigitsOf(mesh.font, mesh.fontStyle)) {
        return true;
    }
    const std::pair<const Font*, FontStyle> key{mesh.font, mesh.fontStyle};
    if (_atlas.hasDigits() ||
        std::find(_digitFailures.begin(), _digitFailures.end(), key) != _digitFailures.end()) {
        return false;
    }
    if (_atlas.LoadDigits(_fonts, *mesh.font, mesh.fontStyle)) {
        return true;
    }
    _digitFailures.push_back(key);
    return false;
}

void SceneRenderer::DrawDigits(const DrawItem& item, const TextMesh& mesh, float linePixels,
                               const Projection& p) {
    const Atlas::DigitLevel& level = _atlas.Digits(linePixels);
    float width = 0.0f;
    for (char c : mesh.text) {
        width += level.glyphs[static_cast<size_t>(c - '0')].advance;
    }
    const SDL_FPoint origin = LineOrigin(mesh.anchor, width, level.metrics);
    const float scale = mesh.characterSize / static_cast<float>(level.metrics.height);
    const float top = (origin.y + static_cast<float>(level.metrics.ascent)) * scale;
    const SDL_Color color = ToSdl(item.color, p.gray, p.fold);
    _batch.Use(_atlas.texture());
    float pen = origin.x;
    for (char c : mesh.text) {
        const Atlas::Glyph& g = level.glyphs[static_cast<size_t>(c - '0')];
        Quad(item.world, p, pen * scale, top - g.height * scale, (pen + g.width) * scale, top,
             g.region, color);
        pen += g.advance;
    }
}

void SceneRenderer::DrawLine(const DrawItem& item, const TextMesh& mesh, float linePixels,
                             const Projection& p) {
    const TextCache::Line* line = _text.Get(*mesh.font, mesh.fontStyle, mesh.text, linePixels);
    if (line == nullptr || line->metrics.height <= 0) {
        return;
    }
    const float width = static_cast<float>(line->width);
    const SDL_FPoint origin = LineOrigin(mesh.anchor, width, line->metrics);
    const float scale = mesh.characterSize / static_cast<float>(line->metrics.height);
    const float top = (origin.y + static_cast<float>(line->metrics.ascent)) * scale;
    const float bottom = top - static_cast<float>(line->height) * scale;
    _batch.Use(line->texture);
    Quad(item.world, p, origin.x * scale, bottom, (origin.x + width) * scale, top,
         {0.0f, 0.0f, 1.0f, 1.0f, 0.0f}, ToSdl(item.color, p.gray, p.fold));
}
