/*
 * Labels, shapes, icons and buttons start from MakeObject, which creates and places the object;
 * the maker then adds its component, fills in the fields and returns that component so the caller
 * can set the rest. MakeIcon is a shape with a font and a glyph added, while MakeTitle creates no
 * object and works on a label that already exists. The icon font is the one thing remembered
 * between calls.
 */
#include "scene/WidgetTemplate.h"

#include "look/FontHolder.h"
#include "platform/font.h"

namespace WidgetTemplate {

Font* IconFont() {
    // The lookup runs on the first call only and its result is kept, nullptr included, so a font
    // installed later is not picked up.
    static Font* const font = Font::Find("Material Icons");
    return font;
}

GameObject* MakeObject(const std::string& name, Transform* parent, Vector2 position) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().localPosition = Vector3(position.x, position.y, 0.0f);
    return object;
}

UILabel* MakeLabel(const std::string& name, Transform* parent, Vector2 position, int fontSize,
                   UIPivot pivot, int width, int depth) {
    UILabel* label = MakeObject(name, parent, position)->AddComponent<UILabel>();
    label->font = FontHolder::GetFont();
    label->fontSize = fontSize;
    label->pivot = pivot;
    label->width = width;
    // The box is one line high: a font size of 40 gives a height of 40.
    label->height = fontSize;
    label->depth = depth;
    label->overflow = UILabel::Overflow::ShrinkContent;
    return label;
}

void MakeTitle(UILabel* label, TitleFace::Face face) {
    label->fontStyle = FontStyle::Bold;
    auto* title = label->gameObject().AddComponent<TitleFace>();
    title->_label = label;
    title->_face = face;
}

UISprite* MakeShape(const std::string& name, Transform* parent, Vector2 position,
                    UISprite::Shape shape, Vector2 size, int depth) {
    UISprite* sprite = MakeObject(name, parent, position)->AddComponent<UISprite>();
    sprite->shape = shape;
    // The casts drop the fraction, so a size of 12.9 becomes 12.
    sprite->width = static_cast<int>(size.x);
    sprite->height = static_cast<int>(size.y);
    sprite->depth = depth;
    return sprite;
}

UISprite* MakeIcon(const std::string& name, Transform* parent, Vector2 position,
                   const std::string& glyph, int size, int depth) {
    UISprite* icon = MakeShape(name, parent, position, UISprite::Shape::Glyph,
                               Vector2(static_cast<float>(size), static_cast<float>(size)), depth);
    icon->font = IconFont();
    icon->glyph = glyph;
    return icon;
}

UIButton* MakeButton(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* object = MakeObject(name, parent, position);
    // The touch size belongs to the hit area, which sits on the same object as the button.
    object->AddComponent<UIHitArea>()->size = size;
    return object->AddComponent<UIButton>();
}

}  // namespace WidgetTemplate
