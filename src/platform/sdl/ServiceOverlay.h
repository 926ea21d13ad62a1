// The desktop's stand-in for a game-services screen, drawn as the game's own pop-up: over the
// pop-ups' dimmer, a panel (frame and body) centred on the screen holding the title, a table
// of rows (or a line saying the list is empty) and the close hint ("Tap to close" where the
// input is touch). A click, a tap or Escape closes it. Its colors and font come from the game
// (ServiceScreenLook); until then it uses neutral ones.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gameservices.h"
#include "platform/sdl/SdlOverlay.h"
#include "platform/sdl/StandInText.h"

class ServiceOverlay : public SdlOverlay {
public:
    // One line of the table: a rank, the entry, a note beside it (a date).
    struct Row {
        std::string rank;
        std::string entry;
        std::string note;
    };
    // The panel's layout in interface units, centred; y down from the panel's top.
    struct Layout {
        float width = 0.0f;
        float height = 0.0f;
        float titleMiddle = 0.0f;
        float firstRowMiddle = 0.0f;
        float rowPitch = 0.0f;
        float hintMiddle = 0.0f;
    };

    // `texts` (the close hint and the fallback fonts) must outlive the overlay.
    explicit ServiceOverlay(const StandInText& texts = StandInText::For(SystemLanguage::English));
    ~ServiceOverlay() override;
    ServiceOverlay(const ServiceOverlay&) = delete;
    ServiceOverlay& operator=(const ServiceOverlay&) = delete;

    void SetLook(const ServiceScreenLook& look);
    void Open(std::string title, std::vector<Row> rows, std::string emptyText);
    void Close() { _open = false; }
    const std::string& title() const { return _title; }
    const std::vector<Row>& rows() const { return _rows; }
    const ServiceScreenLook& look() const { return _look; }

    // The panel for `rowCount` rows (an empty list shows one line).
    static Layout LayoutFor(size_t rowCount);
    // Output pixels to one interface unit in a viewport showing the logical screen: the
    // interface's 1920 units fill its height, shrunk in proportion on screens narrower than 2:3.
    static float PixelsPerUnit(const SDL_Rect& viewport);

    bool IsOpen() const override { return _open; }
    void HandleInput(const SDL_Event& event) override;
    void Draw(SDL_Renderer* renderer, const SDL_Rect& viewport) override;
    void ReleaseGraphics() override;
    void SetTouchInput(bool touch) override { _touch = touch; }
    // The close hint the panel shows: "Tap to close" where the input is touch.
    const char* closeHint() const { return _touch ? _texts.tapHint : _texts.closeHint; }

private:
    struct Graphics;
    struct Place;
    void DrawPanel(const Place& place, const Layout& layout);
    void DrawRows(const Place& place, const Layout& layout);
    // One line in `size` units, optically centred on `middle` (units down from the panel's
    // top), placed across by alignX (0: its left edge at x, 0.5: centred, 1: right edge), shrunk
    // to `maxWidth` units when wider.
    void Text(const Place& place, const std::string& text, FontStyle style, float size, float x,
              float alignX, float middle, float maxWidth, Color color);

    const StandInText& _texts;
    ServiceScreenLook _look;
    bool _open = false;
    bool _pressed = false;  // a press began while open: its release closes
    bool _touch = false;    // the last press was a finger's
    std::string _title;
    std::vector<Row> _rows;
    std::string _emptyText;
    std::unique_ptr<Graphics> _graphics;
};
