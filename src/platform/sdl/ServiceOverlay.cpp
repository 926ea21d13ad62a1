/*
 * Shows a pop-up with a title, optional tabs, a table cut off at 18 rows and a hint, and turns
 * input into closing it or changing tabs. Open and Refresh only store contents and raise the
 * revision; Draw makes the fonts and textures on first use, lays everything out in interface units
 * from the panel's corner and converts them to pixels through a Place. Draw also records where the
 * panel landed, and clicks are mapped back through those numbers, so no tab can be hit before the
 * first Draw. Drawing and hit testing share LayoutFor, which keeps them in step.
 */
#include "platform/sdl/ServiceOverlay.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "platform/sdl/render/FontCache.h"
#include "platform/sdl/render/GeometryBatch.h"
#include "platform/sdl/render/RoundedShape.h"
#include "platform/sdl/render/TextCache.h"

namespace {
// Interface units, as the game's pop-ups are laid out.
constexpr float kLayoutHeight = 1920.0f;
// Below this shape PixelsPerUnit comes to width / 1280, so the screen is never less than 1280
// units across and the panel keeps at least 200 free on each side.
constexpr float kNarrowestFullScale = 2.0f / 3.0f;  // width to height
constexpr float kPanelWidth = 880.0f;
constexpr float kPanelRadius = 36.0f;
constexpr float kFrame = 8.0f;
constexpr float kPadding = 56.0f;
constexpr float kTitleSize = 64.0f;
constexpr float kRowSize = 42.0f;
constexpr float kHintSize = 36.0f;
constexpr float kGap = 40.0f;
constexpr float kRowPitch = 68.0f;
constexpr float kTabHeight = 76.0f;
constexpr float kTabSize = 38.0f;
constexpr float kTabRadius = 24.0f;
constexpr float kStatusSize = 36.0f;
// Right edges of the rank and entry columns from the inner left edge; the note ends at the
// inner right edge.
constexpr float kRankEnd = 80.0f;
constexpr float kEntryEnd = 360.0f;
// With tabs and a status line, 18 rows make a panel 1688 units high, out of 1920.
constexpr size_t kMaxRows = 18;  // what the panel holds on the screen
constexpr size_t kTextCapacity = 64;

// The clamp keeps a channel from wrapping in its byte: 1.2 would become 306 and then 50. A channel
// of 0.5 rounds to 128.
SDL_Color Bytes(Color c) {
    const auto channel = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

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

// The first pattern that finds a font wins, so their order matters. The result can be null, which
// Graphics and Text both check for.
Font* FallbackFont(const StandInText& texts) {
    for (const char* pattern : texts.fonts) {
        if (Font* font = Font::Find(pattern)) {
            return font;
        }
    }
    return Font::AnyFont();
}
}  // namespace

// Fonts, text textures and the shapes' geometry, made with the renderer on first draw.
struct ServiceOverlay::Graphics {
    Graphics(SDL_Renderer* rendererIn, const StandInText& texts)
        : renderer(rendererIn),
          text(rendererIn, fonts, kTextCapacity),
          batch(rendererIn),
          fallback(FallbackFont(texts)),
          hangul(FallbackFont(StandInText::For(SystemLanguage::Korean))) {
        if (!ttf.ok || fallback == nullptr) {
            Log::Error("The services screen has no font; it shows no text.");
        }
    }
    // Members are built in this order, so SDL_ttf is started first and `fonts` exists when `text`
    // takes it.
    TtfHold ttf;
    SDL_Renderer* renderer;
    FontCache fonts;
    TextCache text;
    GeometryBatch batch;
    Font* fallback;
    Font* hangul;  // for players' names in a script the game's English face lacks
};

// Where the panel lies on the output: its top-left corner in pixels and pixels per unit.
struct ServiceOverlay::Place {
    float left = 0.0f;
    float top = 0.0f;
    float unit = 1.0f;
    SDL_FPoint At(float x, float y) const { return {left + x * unit, top + y * unit}; }
};

ServiceOverlay::ServiceOverlay(const StandInText& texts) : _texts(texts) {}
// Defined here because unique_ptr needs the complete Graphics to delete it, and the header only
// declares it.
ServiceOverlay::~ServiceOverlay() = default;

void ServiceOverlay::SetLook(const ServiceScreenLook& look) {
    _look = look;
}

void ServiceOverlay::Open(std::string title, std::vector<Row> rows, std::string emptyText) {
    Open(std::move(title), std::move(rows), std::move(emptyText), Tabs{}, std::string());
}

void ServiceOverlay::Open(std::string title, std::vector<Row> rows, std::string emptyText,
                          Tabs tabs, std::string status) {
    _title = std::move(title);
    _rows = std::move(rows);
    _emptyText = std::move(emptyText);
    _tabs = std::move(tabs);
    _status = std::move(status);
    _open = true;
    // When a press opened the screen, its release is still to come; with _pressed false
    // HandleInput ignores it instead of closing at once.
    _pressed = false;
    _pressedTab.reset();
    ++_revision;
}

// Leaves the title, the tabs and a press in progress alone, so an answer arriving in mid-click
// does not lose the click. A closed screen stays closed.
void ServiceOverlay::Refresh(std::vector<Row> rows, std::string emptyText, std::string status) {
    _rows = std::move(rows);
    _emptyText = std::move(emptyText);
    _status = std::move(status);
    ++_revision;
}

void ServiceOverlay::ChooseTab(size_t tab) {
    // Without tabs the size is 0 and every index is refused, so the right arrow key needs no bound
    // of its own.
    if (tab >= _tabs.captions.size() || tab == _tabs.chosen) {
        return;
    }
    _tabs.chosen = tab;
    ++_revision;
    // Called last, when chosenTab() already gives the new tab. The callback must not call Open,
    // which would replace _tabs.choose while it is still running.
    if (_tabs.choose) {
        _tabs.choose(tab);  // may Refresh
    }
}

// Walks y down the panel, adding each block and its gap. One row without tabs or status: the row's
// middle is 160 + 34 = 194, the hint's 268 + 18 = 286, and the height 286 + 18 + 56 = 360. The
// middles of absent blocks stay 0.
ServiceOverlay::Layout ServiceOverlay::LayoutFor(size_t rowCount, bool tabs, bool status) {
    const float rows = static_cast<float>(std::clamp<size_t>(rowCount, 1, kMaxRows));
    Layout layout;
    layout.width = kPanelWidth;
    layout.titleMiddle = kPadding + kTitleSize * 0.5f;
    layout.rowPitch = kRowPitch;
    float y = kPadding + kTitleSize + kGap;
    if (tabs) {
        layout.tabsMiddle = y + kTabHeight * 0.5f;
        y += kTabHeight + kGap;
    }
    layout.firstRowMiddle = y + kRowPitch * 0.5f;
    y += rows * kRowPitch + kGap;
    if (status) {
        layout.statusMiddle = y + kStatusSize * 0.5f;
        y += kStatusSize + kGap * 0.5f;
    }
    layout.hintMiddle = y + kHintSize * 0.5f;
    layout.height = layout.hintMiddle + kHintSize * 0.5f + kPadding;
    return layout;
}

float ServiceOverlay::PixelsPerUnit(const SDL_Rect& viewport) {
    if (viewport.h <= 0) {
        return 0.0f;
    }
    const float aspect = static_cast<float>(viewport.w) / static_cast<float>(viewport.h);
    // A 1920x1080 viewport gives 1080 / 1920 = 0.5625. One of 1080x1920 is narrower than 2:3, so
    // its 1.0 shrinks to 0.5625 / 0.6667, about 0.84.
    return static_cast<float>(viewport.h) / kLayoutHeight *
           std::min(1.0f, aspect / kNarrowestFullScale);
}

std::optional<size_t> ServiceOverlay::TabAt(int windowX, int windowY) const {
    const size_t count = _tabs.captions.size();
    if (count == 0 || _drawnUnit <= 0.0f) {
        return std::nullopt;
    }
    // tabsMiddle does not depend on the row count, so a Refresh since the last Draw does not shift
    // the tabs against the recorded corner.
    const Layout layout = LayoutFor(_rows.size(), true, !_status.empty());
    const float x = (static_cast<float>(windowX) * _outputPerWindow - _drawnLeft) / _drawnUnit;
    const float y = (static_cast<float>(windowY) * _outputPerWindow - _drawnTop) / _drawnUnit;
    const float width = (layout.width - 2.0f * kPadding) / static_cast<float>(count);
    if (y < layout.tabsMiddle - kTabHeight * 0.5f || y > layout.tabsMiddle + kTabHeight * 0.5f ||
        x < kPadding || x >= kPadding + width * static_cast<float>(count)) {
        return std::nullopt;
    }
    // Three tabs have columns of 768 / 3 = 256 units, so x = 400 gives 344 / 256, tab 1. The
    // columns touch, so the gap drawn between two tabs is clickable too.
    return static_cast<size_t>((x - kPadding) / width);
}

void ServiceOverlay::HandleInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                Close();
            } else if (event.key.keysym.sym == SDLK_LEFT && _tabs.chosen > 0) {
                ChooseTab(_tabs.chosen - 1);
            } else if (event.key.keysym.sym == SDLK_RIGHT) {
                ChooseTab(_tabs.chosen + 1);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            _pressed = true;
            _pressedTab = TabAt(event.button.x, event.button.y);
            break;
        case SDL_FINGERDOWN:
            _pressed = true;
            // No tab is remembered for a finger, so its release closes the screen even over a tab.
            _pressedTab.reset();
            break;
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERUP:
            if (!_pressed) {  // the release of the press that opened it
                break;
            }
            _pressed = false;
            // The type is tested before event.button is read: SDL_Event is a union, and a finger's
            // release fills other fields. Letting go over a different tab closes the screen.
            if (_pressedTab && event.type == SDL_MOUSEBUTTONUP &&
                TabAt(event.button.x, event.button.y) == _pressedTab) {
                ChooseTab(*_pressedTab);  // a click on a tab chooses it; elsewhere closes
            } else {
                Close();
            }
            _pressedTab.reset();
            break;
        default:
            break;
    }
}

// The next Draw builds everything again with the renderer it is given. Draw does not notice a
// changed renderer by itself, so this call has to come between the two.
void ServiceOverlay::ReleaseGraphics() {
    _graphics.reset();
}

void ServiceOverlay::Draw(SDL_Renderer* renderer, const SDL_Rect& viewport) {
    if (!_graphics) {
        _graphics = std::make_unique<Graphics>(renderer, _texts);
    }
    _graphics->text.BeginFrame();
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &previous);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const SDL_Color dimmer = Bytes(_look.dimmer);
    SDL_SetRenderDrawColor(renderer, dimmer.r, dimmer.g, dimmer.b, dimmer.a);
    SDL_RenderFillRect(renderer, nullptr);  // the bands beside the picture dim with it

    const bool tabs = !_tabs.captions.empty();
    const Layout layout = LayoutFor(_rows.size(), tabs, !_status.empty());
    Place place;
    place.unit = PixelsPerUnit(viewport);
    place.left = static_cast<float>(viewport.x) +
                 (static_cast<float>(viewport.w) - layout.width * place.unit) * 0.5f;
    place.top = static_cast<float>(viewport.y) +
                (static_cast<float>(viewport.h) - layout.height * place.unit) * 0.5f;
    int outputWidth = 0;
    int windowWidth = 0;
    int ignored = 0;
    // Mouse positions come in window units but drawing is in output pixels: 2400 pixels across a
    // window 1200 wide give 2. When either size is unknown the ratio is 1.
    if (SDL_GetRendererOutputSize(renderer, &outputWidth, &ignored) == 0 &&
        SDL_RenderGetWindow(renderer) != nullptr) {
        SDL_GetWindowSize(SDL_RenderGetWindow(renderer), &windowWidth, &ignored);
    }
    _outputPerWindow = windowWidth > 0 && outputWidth > 0
                           ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth)
                           : 1.0f;
    _drawnLeft = place.left;
    _drawnTop = place.top;
    _drawnUnit = place.unit;
    DrawPanel(place, layout);
    const float inner = layout.width - 2.0f * kPadding;
    Text(place, _title, FontStyle::Bold, kTitleSize, layout.width * 0.5f, 0.5f, layout.titleMiddle,
         inner, _look.title);
    if (tabs) {
        DrawTabs(place, layout);
    }
    DrawRows(place, layout);
    if (!_status.empty()) {
        Text(place, _status, FontStyle::Normal, kStatusSize, layout.width * 0.5f, 0.5f,
             layout.statusMiddle, inner, _look.accent);
    }
    const float hintMiddle = layout.hintMiddle;
    Text(place, closeHint(), FontStyle::Normal, kHintSize, layout.width * 0.5f, 0.5f, hintMiddle,
         inner, _look.faint);
    SDL_SetRenderDrawBlendMode(renderer, previous);
}

void ServiceOverlay::DrawPanel(const Place& place, const Layout& layout) {
    GeometryBatch& batch = _graphics->batch;
    RoundedShape shapes(batch, nullptr, {0.0f, 0.0f});
    const ShapeMapping map{place.At(0.0f, 0.0f), {place.unit, 0.0f}, {0.0f, place.unit}};
    shapes.Draw(map, {0.0f, 0.0f, layout.width, layout.height}, kPanelRadius, -1.0f,
                Bytes(_look.frame));
    // Painted over the frame's color, this leaves a border of 8 units. The radius shrinks by the
    // same 8, from 36 to 28, so the border keeps its width around the corners.
    shapes.Draw(map, {kFrame, kFrame, layout.width - kFrame, layout.height - kFrame},
                kPanelRadius - kFrame, -1.0f, Bytes(_look.body));
    const SDL_Rect all{0, 0, 0, 0};  // the batch holds no fills
    // Submitted before any text is drawn, or the panel would cover it.
    batch.Submit(all, false, false);
}

// The tabs share the inner width; the chosen one is filled with the frame's color, its caption
// in the body's, the others outlined.
void ServiceOverlay::DrawTabs(const Place& place, const Layout& layout) {
    const size_t count = _tabs.captions.size();
    const float width = (layout.width - 2.0f * kPadding) / static_cast<float>(count);
    const float top = layout.tabsMiddle - kTabHeight * 0.5f;
    GeometryBatch& batch = _graphics->batch;
    {
        RoundedShape shapes(batch, nullptr, {0.0f, 0.0f});
        const ShapeMapping map{place.At(0.0f, 0.0f), {place.unit, 0.0f}, {0.0f, place.unit}};
        for (size_t i = 0; i < count; ++i) {
            // Half of the gap goes on each side: of three tabs, the first spans 60 to 308 and the
            // second starts at 316.
            const float left = kPadding + width * static_cast<float>(i) + kFrame * 0.5f;
            const float right = left + width - kFrame;
            const float bottom = top + kTabHeight;
            shapes.Draw(map, {left, top, right, bottom}, kTabRadius, -1.0f, Bytes(_look.frame));
            if (i != _tabs.chosen) {
                const float rim = kFrame * 0.5f;
                shapes.Draw(map, {left + rim, top + rim, right - rim, bottom - rim},
                            kTabRadius - rim, -1.0f, Bytes(_look.body));
            }
        }
        const SDL_Rect all{0, 0, 0, 0};
        batch.Submit(all, false, false);
    }
    for (size_t i = 0; i < count; ++i) {
        const float middle = kPadding + width * (static_cast<float>(i) + 0.5f);
        const Color color = i == _tabs.chosen ? _look.body : _look.text;
        // For three tabs the limit is 256 - 16 - 16 = 224 units, which leaves 12 clear on each
        // side within a tab 248 wide.
        Text(place, _tabs.captions[i], FontStyle::Bold, kTabSize, middle, 0.5f, layout.tabsMiddle,
             width - 2.0f * kFrame - 16.0f, color);
    }
}

void ServiceOverlay::DrawRows(const Place& place, const Layout& layout) {
    const float left = kPadding;
    const float right = layout.width - kPadding;
    if (_rows.empty()) {
        Text(place, _emptyText, FontStyle::Normal, kRowSize, layout.width * 0.5f, 0.5f,
             layout.firstRowMiddle, right - left, _look.faint);
        return;
    }
    const size_t shown = std::min(_rows.size(), kMaxRows);
    for (size_t i = 0; i < shown; ++i) {
        const Row& row = _rows[i];
        const float middle = layout.firstRowMiddle + static_cast<float>(i) * layout.rowPitch;
        const Color entry = i == 0 || row.mine ? _look.accent : _look.text;
        if (row.mine) {  // a band behind the player's own line
            GeometryBatch& batch = _graphics->batch;
            RoundedShape shapes(batch, nullptr, {0.0f, 0.0f});
            const ShapeMapping map{place.At(0.0f, 0.0f), {place.unit, 0.0f}, {0.0f, place.unit}};
            Color band = _look.frame;
            band.a *= 0.2f;
            // This comes to 30, so a band is 60 high in a pitch of 68 and keeps clear of the rows
            // beside it. Used as the radius too, it makes the ends fully round.
            const float half = layout.rowPitch * 0.5f - 4.0f;
            shapes.Draw(map, {left - 16.0f, middle - half, right + 16.0f, middle + half}, half,
                        -1.0f, Bytes(band));
            const SDL_Rect all{0, 0, 0, 0};
            batch.Submit(all, false, false);
        }
        // All three cells end at a right edge: the rank at 136, the entry between 176 and 416, the
        // note between 456 and 824. Text shrinks what is too wide, so the gaps of 40 hold.
        Text(place, row.rank, FontStyle::Normal, kRowSize, left + kRankEnd, 1.0f, middle, kRankEnd,
             _look.faint);
        Text(place, row.entry, FontStyle::Bold, kRowSize, left + kEntryEnd, 1.0f, middle,
             kEntryEnd - kRankEnd - kGap, entry);
        Text(place, row.note, FontStyle::Normal, kRowSize, right, 1.0f, middle,
             right - left - kEntryEnd - kGap, _look.faint);
    }
}

void ServiceOverlay::Text(const Place& place, const std::string& text, FontStyle style, float size,
                          float x, float alignX, float middle, float maxWidth, Color color) {
    const Font* font = _look.font != nullptr ? _look.font : _graphics->fallback;
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // A single byte of 0x80 or more moves the whole line to the other font, even when the look
    // brings its own. The test compares addresses, so it needs the very object that For returns,
    // not a copy.
    if (!ascii && &_texts == &StandInText::For(SystemLanguage::English) &&
        _graphics->hangul != nullptr) {
        font = _graphics->hangul;
    }
    if (text.empty() || font == nullptr) {
        return;
    }
    const TextCache::Line* line = _graphics->text.Get(*font, style, text, size * place.unit);
    if (line == nullptr || line->metrics.height <= 0) {
        return;
    }
    float scale = size / static_cast<float>(line->metrics.height);  // units per texture pixel
    const float natural = static_cast<float>(line->width) * scale;
    if (natural > maxWidth && maxWidth > 0.0f) {
        scale *= maxWidth / natural;
    }
    const float width = static_cast<float>(line->width) * scale;
    const float height = static_cast<float>(line->height) * scale;
    // Optically: the baseline half the capitals' height below the middle.
    const float baseline = middle + static_cast<float>(line->metrics.capHeight) * scale * 0.5f;
    // With middle 100, scale 1, capitals 20 high and an ascent of 30, the baseline is 110 and the
    // top 80; the capitals then span 90 to 110.
    const float top = baseline - static_cast<float>(line->metrics.ascent) * scale;
    const SDL_FPoint corner = place.At(x - width * alignX, top);
    const SDL_FRect target{corner.x, corner.y, width * place.unit, height * place.unit};
    const SDL_Color bytes = Bytes(color);
    SDL_SetTextureColorMod(line->texture, bytes.r, bytes.g, bytes.b);
    SDL_SetTextureAlphaMod(line->texture, bytes.a);
    SDL_RenderCopyF(_graphics->renderer, line->texture, nullptr, &target);
    // The tint stays on the cached texture, so it is set back to neutral for the next use.
    SDL_SetTextureColorMod(line->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(line->texture, 255);
}
