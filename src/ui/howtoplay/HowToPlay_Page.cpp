/*
 * Small helpers that overwrite the color and text of widgets the caller owns; the pointers must
 * not be null.
 */
#include "ui/howtoplay/HowToPlay_Page.h"

#include "look/ColorSet.h"

namespace HowToPlay_Page {

void SetGuide(UILabel* label, const std::string& text) {
    label->color = ColorSet::_Color_TextOrange();
    label->text = text;
}

void SetArrow(UISprite* arrow, Color color) {
    arrow->color = color;
    // Set after the color, which would otherwise overwrite it.
    arrow->color.a = 0.5f;
}

void SetSign(UILabel* label, Color color, const std::string& text) {
    label->color = color;
    label->text = text;
}

}  // namespace HowToPlay_Page
