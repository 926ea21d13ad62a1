// A short message drawn by the platform over the game's picture, as a phone's toast: a dark
// rounded pill near the bottom of the screen that fades in, stays, and fades out after
// kShowMs. The game knows nothing of it; a new message replaces the one showing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/render/FontCache.h"
#include "platform/sdl/render/TextCache.h"

class Font;

class ScreenNotice {
public:
    static constexpr uint64_t kShowMs = 1500;
    static constexpr uint64_t kFadeInMs = 120;
    static constexpr uint64_t kFadeOutMs = 300;
    // Sizes on the logical 1080 x 1920 screen.
    static constexpr float kLogicalHeight = 1920.0f;
    static constexpr float kTextHeight = 42.0f;
    static constexpr float kPillHeight = 96.0f;
    static constexpr float kPillPadding = 48.0f;
    static constexpr float kPillCentreFromBottom = 200.0f;

    // `renderer` must outlive the notice. SDL_ttf must be started while the notice lives.
    // The text is drawn in the first of `fontPatterns` that is installed.
    ScreenNotice(SDL_Renderer* renderer, const char* const (&fontPatterns)[2]);
    ScreenNotice(const ScreenNotice&) = delete;
    ScreenNotice& operator=(const ScreenNotice&) = delete;

    void Show(const std::string& text, uint64_t nowMs);
    // Draws the notice into `viewport` (output pixels) while it is showing.
    void Draw(const SDL_Rect& viewport, uint64_t nowMs);

    // What Draw would show now, as a number: 0 when nothing, and another number whenever the
    // message or its opacity changes.
    uint32_t Signature(uint64_t nowMs) const;

    // 0 before and after, 1 while it stays; linear fades at both ends.
    static float Opacity(uint64_t elapsedMs);

private:
    void DrawPill(const SDL_FRect& box, Uint8 alpha);
    void DrawText(const TextCache::Line& line, const SDL_FRect& box, float linePixels, Uint8 alpha);

    SDL_Renderer* _renderer;
    FontCache _fonts;
    TextCache _text;
    const Font* _font = nullptr;
    std::string _message;
    uint64_t _shownAtMs = 0;
    bool _active = false;
    uint32_t _shows = 0;  // messages shown so far
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};
