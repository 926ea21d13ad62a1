// The desktop's stand-in for a game-services screen: a title over a list of two-column rows
// (or a line saying the list is empty) on a dimmed picture, closed by a click or Escape.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlOverlay.h"
#include "platform/sdl/StandInText.h"

class FontCache;
class TextCache;
class Font;

class ServiceOverlay : public SdlOverlay {
public:
    struct Row {
        std::string left;
        std::string right;
    };

    // `texts` (the close hint and the fonts) must outlive the overlay.
    explicit ServiceOverlay(const StandInText& texts = StandInText::For(SystemLanguage::English));
    ~ServiceOverlay() override;
    ServiceOverlay(const ServiceOverlay&) = delete;
    ServiceOverlay& operator=(const ServiceOverlay&) = delete;

    void Open(std::string title, std::vector<Row> rows, std::string emptyText);
    void Close() { _open = false; }
    const std::string& title() const { return _title; }
    const std::vector<Row>& rows() const { return _rows; }

    bool IsOpen() const override { return _open; }
    void HandleInput(const SDL_Event& event) override;
    void Draw(SDL_Renderer* renderer, const SDL_Rect& viewport) override;
    void ReleaseGraphics() override;

private:
    struct Graphics;
    // Draws one line with its left edge (or right edge when alignRight) at x and its top at y.
    void Text(const std::string& text, float x, float y, float linePixels, bool alignRight,
              SDL_Color color);

    const StandInText& _texts;
    bool _open = false;
    bool _pressed = false;  // a press began while open: its release closes
    std::string _title;
    std::vector<Row> _rows;
    std::string _emptyText;
    std::unique_ptr<Graphics> _graphics;
};
