// A screen the platform itself shows over the game, as a phone shows its system screens over
// an app. While one is open the host hands it every input event, draws it over the scene, and
// tells the game it has lost focus.
#pragma once

#include <SDL.h>

#include <cstdint>

class SdlOverlay {
public:
    virtual ~SdlOverlay() = default;
    virtual bool IsOpen() const = 0;
    // Changes whenever what the overlay shows changes (an answer came in), so that a host
    // drawing only changed pictures draws it again.
    virtual uint64_t Revision() const { return 0; }
    // A keyboard, mouse or finger event while open; the game never sees it.
    virtual void HandleInput(const SDL_Event& event) = 0;
    // Draws over the picture, which fills `viewport` (output pixels).
    virtual void Draw(SDL_Renderer* renderer, const SDL_Rect& viewport) = 0;
    // The renderer is going away: free what was made with it.
    virtual void ReleaseGraphics() = 0;
    // Whether the player's last press was a finger's (a touch screen) rather than the mouse's
    // or a key's; told before every input event, open or not.
    virtual void SetTouchInput(bool /*touch*/) {}
};
