/*
 * Makes a title's label bold at start and settles its font: the English font for a Latin face when
 * there is one, otherwise FontHolder::GetFont() if the label has none.
 */
#include "ui/TitleFace.h"

#include "look/FontHolder.h"

void TitleFace::Start() {
    if (_label == nullptr) {
        return;
    }
    if (_face == Face::Latin && FontHolder::_instance != nullptr &&
        FontHolder::_instance->_font_English != nullptr) {
        _label->font = FontHolder::_instance->_font_English;
    } else if (_label->font == nullptr) {
        _label->font = FontHolder::GetFont();
    }
    _label->fontStyle = FontStyle::Bold;
}
