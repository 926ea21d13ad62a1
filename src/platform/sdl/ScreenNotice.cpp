/*
 * Shows a short message on a dark pill near the bottom of the viewport, fading it in and out. Show
 * stores the message and its start time; Signature and Draw both work out the opacity from that
 * time, so all three need the same millisecond clock. Signature condenses the notice's state into
 * a number that is 0 when nothing is to be seen, and Draw ends the notice once it has faded out.
 */
#include "platform/sdl/ScreenNotice.h"

#include <algorithm>
#include <cmath>

#include "engine/render.h"

namespace {
constexpr int kArcSegments = 16;  // per rounded end
constexpr float kPi = 3.14159265f;
constexpr Uint8 kPillShade = 24;
constexpr float kPillOpacity = 0.88f;

// The first pattern that finds a font wins, so their order is the preference.
const Font* NoticeFont(const char* const (&patterns)[2]) {
    for (const char* pattern : patterns) {
        if (const Font* font = Font::Find(pattern)) {
            return font;
        }
    }
    return Font::AnyFont();
}
}  // namespace

ScreenNotice::ScreenNotice(SDL_Renderer* renderer, const char* const (&fontPatterns)[2])
    : _renderer(renderer), _text(renderer, _fonts, 4), _font(NoticeFont(fontPatterns)) {}

void ScreenNotice::Show(const std::string& text, uint64_t nowMs) {
    _message = text;
    _shownAtMs = nowMs;
    _active = true;
    // Makes the signature differ for a new message even when its opacity equals that of the one it
    // replaces.
    ++_shows;
}

uint32_t ScreenNotice::Signature(uint64_t nowMs) const {
    if (!_active) {
        return 0;
    }
    // A time before the start counts as 0; the unsigned subtraction would otherwise wrap to a huge
    // elapsed time.
    const float opacity = Opacity(nowMs >= _shownAtMs ? nowMs - _shownAtMs : 0);
    // The opacity is also 0 at the very start of the fade-in; the second test tells that moment
    // from the end.
    if (opacity <= 0.0f && nowMs >= _shownAtMs + kFadeInMs) {
        return 0;
    }
    const auto alpha = static_cast<uint32_t>(std::lround(255.0f * opacity));
    // The low eight bits hold the opacity, bit 8 marks an active notice even at opacity 0, and the
    // show count sits above. With a count of 1 at full opacity this is 512 + 256 + 255 = 1023.
    return (_shows << 9) | 256u | alpha;
}

float ScreenNotice::Opacity(uint64_t elapsedMs) {
    // Returning here also keeps kShowMs - elapsedMs below from wrapping.
    if (elapsedMs >= kShowMs) {
        return 0.0f;
    }
    // Two ramps, one rising from the start and one falling to the end; the smaller counts, and the
    // clamp holds it at 1 in between.
    const float fadeIn = static_cast<float>(elapsedMs) / static_cast<float>(kFadeInMs);
    const float fadeOut = static_cast<float>(kShowMs - elapsedMs) / static_cast<float>(kFadeOutMs);
    return std::clamp(std::min(fadeIn, fadeOut), 0.0f, 1.0f);
}

void ScreenNotice::Draw(const SDL_Rect& viewport, uint64_t nowMs) {
    if (!_active) {
        return;
    }
    const float opacity = Opacity(nowMs >= _shownAtMs ? nowMs - _shownAtMs : 0);
    if (opacity <= 0.0f && nowMs >= _shownAtMs + kFadeInMs) {
        _active = false;
        return;
    }
    // Sizes follow the viewport's height alone, so a wider window does not enlarge the notice.
    const float scale = static_cast<float>(viewport.h) / kLogicalHeight;
    const float linePixels = kTextHeight * scale;
    _text.BeginFrame();
    const TextCache::Line* line =
        _font != nullptr ? _text.Get(*_font, FontStyle::Bold, _message, linePixels) : nullptr;
    // Scales the cached line's width to the wanted text height. Without a line, or with a zero
    // height, the width is 0: the pill is drawn empty and DrawText, which divides by that height,
    // is not called.
    const float textWidth = line != nullptr && line->metrics.height > 0
                                ? static_cast<float>(line->width) * linePixels /
                                      static_cast<float>(line->metrics.height)
                                : 0.0f;
    const float height = kPillHeight * scale;
    const float width = textWidth + 2.0f * kPillPadding * scale;
    const float centreY =
        static_cast<float>(viewport.y + viewport.h) - kPillCentreFromBottom * scale;
    const SDL_FRect box{
        static_cast<float>(viewport.x) + (static_cast<float>(viewport.w) - width) / 2,
        centreY - height / 2, width, height};

    // The fade needs alpha blending; the renderer's own mode is put back at the end for whatever
    // is drawn next.
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(_renderer, &previous);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    DrawPill(box, static_cast<Uint8>(std::lround(255.0f * kPillOpacity * opacity)));
    if (textWidth > 0.0f) {
        DrawText(*line, box, linePixels, static_cast<Uint8>(std::lround(255.0f * opacity)));
    }
    SDL_SetRenderDrawBlendMode(_renderer, previous);
}

// A fan around the box's centre over its outline: two half circles joined by straight sides.
void ScreenNotice::DrawPill(const SDL_FRect& box, Uint8 alpha) {
    const float radius = box.h / 2;
    const float cy = box.y + radius;
    const SDL_Color color{kPillShade, kPillShade, kPillShade, alpha};
    _vertices.clear();
    _indices.clear();
    _vertices.push_back({{box.x + box.w / 2, cy}, color, {0, 0}});
    for (int end = 0; end < 2; ++end) {
        const float cx = end == 0 ? box.x + box.w - radius : box.x + radius;
        for (int i = 0; i <= kArcSegments; ++i) {
            // The first end runs from -90 to 90 degrees around the right centre, the second from
            // 90 to 270 around the left. The points thus follow the outline in one direction, and
            // the straight sides arise between the two arcs.
            const float angle = kPi * (static_cast<float>(i) / kArcSegments - 0.5f + end);
            _vertices.push_back(
                {{cx + radius * std::cos(angle), cy + radius * std::sin(angle)}, color, {0, 0}});
        }
    }
    // Two arcs of 17 points make 34, without the centre at index 0. The modulo closes the fan: the
    // last triangle is 0, 34, 1.
    const int outline = static_cast<int>(_vertices.size()) - 1;
    for (int i = 0; i < outline; ++i) {
        _indices.insert(_indices.end(), {0, 1 + i, 1 + (i + 1) % outline});
    }
    SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()),
                       _indices.data(), static_cast<int>(_indices.size()));
}

// The line box centred in the pill.
void ScreenNotice::DrawText(const TextCache::Line& line, const SDL_FRect& box, float linePixels,
                            Uint8 alpha) {
    const float scale = linePixels / static_cast<float>(line.metrics.height);
    const float width = static_cast<float>(line.width) * scale;
    const float height = static_cast<float>(line.height) * scale;
    const float top = box.y + (box.h - linePixels) / 2;
    const SDL_FRect target{box.x + (box.w - width) / 2, top, width, height};
    SDL_SetTextureAlphaMod(line.texture, alpha);
    SDL_RenderCopyF(_renderer, line.texture, nullptr, &target);
    // The texture belongs to a cached line, so its opacity is reset for the next use.
    SDL_SetTextureAlphaMod(line.texture, 255);
}
