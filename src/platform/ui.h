// The 2D interface toolkit. Widgets are components laid out in interface units on the
// logical portrait screen; a backend draws the active ones in depth order, higher depth on top.
#pragma once

#include <string>

#include "platform/math.h"
#include "platform/render.h"
#include "platform/scene.h"

// Which point of a widget's rectangle its transform's position marks.
enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A line of interface text.
class UILabel : public Component {
public:
    std::string text;
    Color color = Color::white();
    // Multiplies the color's own alpha, so fades never lose the authored color.
    float alpha = 1.0f;
    // nullptr draws nothing (no font could be found).
    Font* font = nullptr;
    FontStyle fontStyle = FontStyle::Normal;
    UIPivot pivot = UIPivot::Center;
    // Draw order among widgets; higher is drawn later, on top.
    int depth = 0;
    // Extent of the rectangle in interface units.
    int width = 100;

    // The color as drawn: `color` with its alpha multiplied by `alpha`.
    Color finalColor() const;
    // The pivot's place in the rectangle, from (0, 0) at the bottom-left to (1, 1) at the
    // top-right.
    static Vector2 PivotOffset(UIPivot pivot);
};
