/*
 * Build walks the scene's active roots and Gather descends depth first, handing each child its
 * parent's world matrix times its own local one. Widgets that pass ShowsSomething are collected
 * and finally sorted into draw order. Items hold plain pointers to widgets, so the list must be
 * built again once a widget is destroyed.
 */
#include "platform/sdl/render/UIDrawList.h"

#include <algorithm>

namespace {
Matrix4x4 LocalMatrix(const Transform& t) {
    return Matrix4x4::TRS(t.localPosition, t.localEulerAngles, t.localScale);
}

// A clear widget, a label without text or font, or a glyph without one shows nothing.
bool ShowsSomething(const UIWidget& widget, Color color) {
    // Written as a negation so that a NaN alpha counts as clear too.
    if (!(color.a > 0.0f)) {
        return false;
    }
    if (const auto* label = dynamic_cast<const UILabel*>(&widget)) {
        return label->font != nullptr && !label->text.empty() && label->fontSize > 0;
    }
    if (const auto* sprite = dynamic_cast<const UISprite*>(&widget)) {
        if (sprite->shape == UISprite::Shape::Glyph) {
            return sprite->font != nullptr && !sprite->glyph.empty() && sprite->height > 0;
        }
        return sprite->width > 0 && sprite->height > 0;
    }
    return false;
}
}  // namespace

void UIDrawList::Build() {
    _items.clear();
    for (const GameObject* root : Scene::Roots()) {
        if (root->activeSelf()) {
            Gather(*root, LocalMatrix(root->transform()));
        }
    }
    // Stability keeps widgets that DrawsBefore does not separate in the order they were gathered,
    // a parent's before its children's.
    std::stable_sort(_items.begin(), _items.end(), [](const UIDrawItem& a, const UIDrawItem& b) {
        return UIWidget::DrawsBefore(*a.widget, *b.widget);
    });
}

void UIDrawList::Gather(const GameObject& object, const Matrix4x4& world) {
    for (const auto& component : object.components()) {
        if (const auto* widget = dynamic_cast<const UIWidget*>(component.get())) {
            const Color color = widget->finalColor();
            if (ShowsSomething(*widget, color)) {
                _items.push_back({widget, world, color});
            }
        }
    }
    for (const Transform* child : object.transform().children()) {
        // Skipping an inactive child leaves out its whole subtree, whatever the flags of the
        // objects below it.
        if (child->gameObject().activeSelf()) {
            Gather(child->gameObject(), world * LocalMatrix(*child));
        }
    }
}
