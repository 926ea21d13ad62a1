/*
 * Converts window points to logical pixels using the viewport and scale stored by the latest
 * Update, which therefore has to follow every change of window or output size.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

void Letterbox::Update(const SDL_Rect& viewport, int outputWidth, int outputHeight, int windowWidth,
                       int windowHeight) {
    // Sizes are raised to at least 1 because ToLogical divides by them.
    _viewport = {viewport.x, viewport.y, std::max(viewport.w, 1), std::max(viewport.h, 1)};
    _pixelsPerPointX =
        static_cast<float>(std::max(outputWidth, 1)) / static_cast<float>(std::max(windowWidth, 1));
    _pixelsPerPointY = static_cast<float>(std::max(outputHeight, 1)) /
                       static_cast<float>(std::max(windowHeight, 1));
}

Vector2 Letterbox::ToLogical(float windowX, float windowY) const {
    // With 2 pixels per point and a viewport at x 100, 540 wide, window x 185 becomes 370 - 100 =
    // 270, then logical 540.
    const float px = windowX * _pixelsPerPointX - static_cast<float>(_viewport.x);
    const float py = windowY * _pixelsPerPointY - static_cast<float>(_viewport.y);
    const float x = px * static_cast<float>(kLogicalWidth) / static_cast<float>(_viewport.w);
    const float yDown = py * static_cast<float>(kLogicalHeight) / static_cast<float>(_viewport.h);
    return {x, static_cast<float>(kLogicalHeight) - yDown};
}

bool Letterbox::OnScreen(Vector2 logical) {
    // Both edges count as on screen, so a point returned by Clamp passes.
    return logical.x >= 0.0f && logical.x <= static_cast<float>(kLogicalWidth) &&
           logical.y >= 0.0f && logical.y <= static_cast<float>(kLogicalHeight);
}

Vector2 Letterbox::Clamp(Vector2 logical) {
    return {std::clamp(logical.x, 0.0f, static_cast<float>(kLogicalWidth)),
            std::clamp(logical.y, 0.0f, static_cast<float>(kLogicalHeight))};
}
