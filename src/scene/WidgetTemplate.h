// Small makers for authored interface widgets: each creates one object under a parent, places
// it, and gives it one widget or a button, as an editor would.
#pragma once

#include <string>

#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "ui/TitleFace.h"

namespace WidgetTemplate {
// The icon font every screen draws its glyphs from; nullptr when it is not installed.
Font* IconFont();

GameObject* MakeObject(const std::string& name, Transform* parent, Vector2 position);

// A label in the interface font, shrinking a too wide text into `width` units.
UILabel* MakeLabel(const std::string& name, Transform* parent, Vector2 position, int fontSize,
                   UIPivot pivot, int width, int depth);

// Makes the label a title: bold, in the chosen font or always the Latin one.
void MakeTitle(UILabel* label, TitleFace::Face face = TitleFace::Face::Chosen);

// A filled shape of `size` units.
UISprite* MakeShape(const std::string& name, Transform* parent, Vector2 position,
                    UISprite::Shape shape, Vector2 size, int depth);

// One icon-font glyph, `size` units tall.
UISprite* MakeIcon(const std::string& name, Transform* parent, Vector2 position,
                   const std::string& glyph, int size, int depth);

// A button touched over `size` units around its object's position.
UIButton* MakeButton(const std::string& name, Transform* parent, Vector2 position, Vector2 size);
}  // namespace WidgetTemplate
