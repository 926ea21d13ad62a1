/*
 * Records a widget and a color getter in Bind, and calls the getter only later, in Start.
 */
#include "scene/AuthoredColor.h"

void AuthoredColor::Bind(UIWidget* widget, Getter getter) {
    AuthoredColor* binding = widget->gameObject().AddComponent<AuthoredColor>();
    binding->_widget = widget;
    binding->_getter = getter;
}

void AuthoredColor::Start() {
    if (_widget != nullptr && _getter != nullptr) {
        _widget->color = _getter();
    }
}
