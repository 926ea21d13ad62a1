// The look every tutorial page shares: orange guide texts and half-transparent arrows.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/ui.h"

namespace HowToPlay_Page {
// Colors a guide label and puts its text on it.
void SetGuide(UILabel* label, const std::string& text);
// Colors an arrow, then lets the picture show through it.
void SetArrow(UISprite* arrow, Color color);
// Colors a sign ("+", "=") or a caption of a picture and puts its text on it.
void SetSign(UILabel* label, Color color, const std::string& text);
}  // namespace HowToPlay_Page
