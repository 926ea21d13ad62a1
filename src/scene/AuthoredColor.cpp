/*
 * Copies a getter's color to its widget at Start, and again in LateUpdate when the color set's
 * generation has changed.
 */
#include "scene/AuthoredColor.h"

#include "look/ColorSet.h"

void AuthoredColor::Bind(UIWidget* widget, Getter getter) {
    AuthoredColor* binding = widget->gameObject().AddComponent<AuthoredColor>();
    binding->_widget = widget;
    binding->_getter = getter;
}

void AuthoredColor::Start() {
    Apply();
}

void AuthoredColor::LateUpdate() {
    if (_generation != ColorSet::_Generation()) {
        Apply();
    }
}

void AuthoredColor::Apply() {
    // Noted even without a widget or getter, so LateUpdate does not retry every frame.
    _generation = ColorSet::_Generation();
    if (_widget != nullptr && _getter != nullptr) {
        _widget->color = _getter();
    }
}
