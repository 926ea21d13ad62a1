#include "platform/sdl/ServiceOverlay.h"

#include <SDL_ttf.h>

#include "platform/log.h"
#include "platform/render.h"
#include "platform/sdl/render/FontCache.h"
#include "platform/sdl/render/TextCache.h"

namespace {
// Sizes in pixels of the logical 1920-pixel-tall screen.
constexpr float kLogicalHeight = 1920.0f;
constexpr float kTitlePixels = 96.0f;
constexpr float kRowPixels = 64.0f;
constexpr float kHintPixels = 44.0f;
constexpr float kMargin = 80.0f;
constexpr float kRowStep = 100.0f;
constexpr size_t kTextCapacity = 48;

constexpr SDL_Color kTextColor{240, 240, 245, 255};
constexpr SDL_Color kHintColor{170, 170, 185, 255};

// SDL_ttf counts its start-ups, so the overlay holds one of its own beside the scene
// renderer's; declared first, it ends after the fonts and textures below.
struct TtfHold {
    TtfHold() : ok(TTF_Init() == 0) {}
    ~TtfHold() {
        if (ok) {
            TTF_Quit();
        }
    }
    TtfHold(const TtfHold&) = delete;
    TtfHold& operator=(const TtfHold&) = delete;
    bool ok;
};
}  // namespace

// Fonts and text textures, made with the renderer on first draw.
struct ServiceOverlay::Graphics {
    Graphics(SDL_Renderer* rendererIn, const StandInText& texts)
        : renderer(rendererIn), text(rendererIn, fonts, kTextCapacity) {
        for (const char* pattern : texts.fonts) {
            if (font == nullptr) {
                font = Font::Find(pattern);
            }
        }
        if (font == nullptr) {
            font = Font::AnyFont();
        }
        if (!ttf.ok || font == nullptr) {
            Log::Error("The services screen has no font; it shows no text.");
        }
    }
    TtfHold ttf;
    SDL_Renderer* renderer;
    FontCache fonts;
    TextCache text;
    Font* font = nullptr;
};

ServiceOverlay::ServiceOverlay(const StandInText& texts) : _texts(texts) {}
ServiceOverlay::~ServiceOverlay() = default;

void ServiceOverlay::Open(std::string title, std::vector<Row> rows, std::string emptyText) {
    _title = std::move(title);
    _rows = std::move(rows);
    _emptyText = std::move(emptyText);
    _open = true;
    _pressed = false;
}

void ServiceOverlay::HandleInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                Close();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN:
            _pressed = true;
            break;
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERUP:
            if (_pressed) {  // not the release of the press that opened it
                Close();
            }
            break;
        default:
            break;
    }
}

void ServiceOverlay::ReleaseGraphics() {
    _graphics.reset();
}

void ServiceOverlay::Draw(SDL_Renderer* renderer, const SDL_Rect& viewport) {
    if (!_graphics) {
        _graphics = std::make_unique<Graphics>(renderer, _texts);
    }
    _graphics->text.BeginFrame();
    const float unit = static_cast<float>(viewport.h) / kLogicalHeight;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 12, 12, 20, 235);
    SDL_RenderFillRect(renderer, &viewport);

    const float left = static_cast<float>(viewport.x) + kMargin * unit;
    const float right = static_cast<float>(viewport.x + viewport.w) - kMargin * unit;
    float y = static_cast<float>(viewport.y) + 2.0f * kMargin * unit;
    Text(_title, left, y, kTitlePixels * unit, false, kTextColor);
    y += 1.6f * kTitlePixels * unit;
    SDL_SetRenderDrawColor(renderer, 120, 120, 140, 255);
    const SDL_FRect rule{left, y, right - left, 3.0f * unit};
    SDL_RenderFillRectF(renderer, &rule);
    y += kRowStep * 0.6f * unit;
    if (_rows.empty()) {
        Text(_emptyText, left, y, kRowPixels * unit, false, kHintColor);
    }
    for (const Row& row : _rows) {
        Text(row.left, left, y, kRowPixels * unit, false, kTextColor);
        Text(row.right, right, y, kRowPixels * unit, true, kHintColor);
        y += kRowStep * unit;
    }
    const float bottom = static_cast<float>(viewport.y + viewport.h) - 1.5f * kMargin * unit;
    Text(_texts.closeHint, left, bottom - kHintPixels * unit, kHintPixels * unit, false,
         kHintColor);
}

void ServiceOverlay::Text(const std::string& text, float x, float y, float linePixels,
                          bool alignRight, SDL_Color color) {
    if (text.empty() || _graphics->font == nullptr) {
        return;
    }
    const TextCache::Line* line =
        _graphics->text.Get(*_graphics->font, FontStyle::Normal, text, linePixels);
    if (line == nullptr || line->height <= 0) {
        return;
    }
    const float scale = linePixels / static_cast<float>(line->height);
    const float width = static_cast<float>(line->width) * scale;
    const SDL_FRect target{alignRight ? x - width : x, y, width, linePixels};
    SDL_SetTextureColorMod(line->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(line->texture, color.a);
    SDL_RenderCopyF(_graphics->renderer, line->texture, nullptr, &target);
}
