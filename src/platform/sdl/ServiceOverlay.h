// The desktop's stand-in for a game-services screen, drawn as the game's own pop-up: over the
// pop-ups' dimmer, a panel (frame and body) centred on the screen holding the title, a table
// of rows (or a line saying the list is empty) and the close hint ("Tap to close" where the
// input is touch). A click, a tap or Escape closes it. A screen with several lists (the online
// boards) shows them as tabs under the title, chosen by a click on one or the arrow keys, and a
// status line under the rows. Its colors and font come from the game (ServiceScreenLook); until
// then it uses neutral ones.
#pragma once

#include <functional>
#include <memory>
#include <optional>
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
        bool mine = false;  // the player's own: set off from the others
        std::string run;    // the online run behind it, kept for watching; empty: none
    };
    // Tabs above the rows: their captions, the chosen one, and who hears a new choice.
    struct Tabs {
        std::vector<std::string> captions;
        size_t chosen = 0;
        std::function<void(size_t)> choose;
    };
    // The panel's layout in interface units, centred; y down from the panel's top.
    struct Layout {
        float width = 0.0f;
        float height = 0.0f;
        float titleMiddle = 0.0f;
        float tabsMiddle = 0.0f;  // with tabs
        float firstRowMiddle = 0.0f;
        float rowPitch = 0.0f;
        float statusMiddle = 0.0f;  // with a status line
        float hintMiddle = 0.0f;
    };

    // `texts` (the close hint and the fallback fonts) must outlive the overlay.
    explicit ServiceOverlay(const StandInText& texts = StandInText::For(SystemLanguage::English));
    ~ServiceOverlay() override;
    ServiceOverlay(const ServiceOverlay&) = delete;
    ServiceOverlay& operator=(const ServiceOverlay&) = delete;

    void SetLook(const ServiceScreenLook& look);
    void Open(std::string title, std::vector<Row> rows, std::string emptyText);
    // With tabs and a status line; both stay as given until the next Open.
    void Open(std::string title, std::vector<Row> rows, std::string emptyText, Tabs tabs,
              std::string status);
    // New contents for the open screen (an answer arrived); the screen stays as it is otherwise.
    void Refresh(std::vector<Row> rows, std::string emptyText, std::string status);
    void ChooseTab(size_t tab);
    void Close() { _open = false; }
    const std::string& title() const { return _title; }
    const std::vector<Row>& rows() const { return _rows; }
    const std::string& status() const { return _status; }
    const std::string& emptyText() const { return _emptyText; }
    size_t chosenTab() const { return _tabs.chosen; }
    const ServiceScreenLook& look() const { return _look; }

    // The panel for `rowCount` rows (an empty list shows one line).
    static Layout LayoutFor(size_t rowCount, bool tabs = false, bool status = false);
    // Output pixels to one interface unit in a viewport showing the logical screen: the
    // interface's 1920 units fill its height, shrunk in proportion on screens narrower than 2:3.
    static float PixelsPerUnit(const SDL_Rect& viewport);

    bool IsOpen() const override { return _open; }
    uint64_t Revision() const override { return _revision; }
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
    void DrawTabs(const Place& place, const Layout& layout);
    // The tab under a point of the window, if any.
    std::optional<size_t> TabAt(int windowX, int windowY) const;
    // One line in `size` units, optically centred on `middle` (units down from the panel's
    // top), placed across by alignX (0: its left edge at x, 0.5: centred, 1: right edge), shrunk
    // to `maxWidth` units when wider.
    void Text(const Place& place, const std::string& text, FontStyle style, float size, float x,
              float alignX, float middle, float maxWidth, Color color);

    const StandInText& _texts;
    ServiceScreenLook _look;
    bool _open = false;
    uint64_t _revision = 0;
    bool _pressed = false;  // a press began while open: its release closes
    bool _touch = false;    // the last press was a finger's
    std::string _title;
    std::vector<Row> _rows;
    std::string _emptyText;
    Tabs _tabs;
    std::string _status;
    std::optional<size_t> _pressedTab;
    // Where the panel was last drawn, to find a click's tab: output pixels per window pixel and
    // the panel's corner and scale.
    float _outputPerWindow = 1.0f;
    float _drawnLeft = 0.0f;
    float _drawnTop = 0.0f;
    float _drawnUnit = 0.0f;
    std::unique_ptr<Graphics> _graphics;
};
