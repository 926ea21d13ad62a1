// The application icon's outline: a rounded square with clear corners around the picture, and
// a thin rounded line just inside its edge, like the frame line around the play field. Edges
// are anti-aliased from their exact distance to each pixel centre, so they stay crisp at 64 px.
#pragma once

#include "engine/math.h"
#include "tools/icon/IconImage.h"

class IconFrame {
public:
    // Fractions of the icon's side. The line's place and width are rounded to whole pixels
    // so that it stays one sharp pixel wide at the smallest size.
    static constexpr float kMargin = 1.0f / 32.0f;  // clear border around the square
    static constexpr float kCornerRadius = 0.21f;   // of the square
    static constexpr float kLineInset = 0.055f;     // square edge to the line's outer edge
    static constexpr float kLineWidth = 0.018f;     // at least one pixel

    explicit IconFrame(int size);

    // Signed distance in pixels from a point to the rounded square's edge, negative inside.
    float SquareDistance(float x, float y) const;
    // How much of the pixel at (x, y) the square and the line cover, 0 to 1.
    float SquareCoverage(int x, int y) const;
    float LineCoverage(int x, int y) const;

    // Paints the line in `line` over the picture and clears what lies outside the square. The
    // picture must be size x size.
    void Apply(IconImage& image, Color line) const;

private:
    int _size;
    float _half;    // half the square's side
    float _radius;  // the square's corner radius
    float _inset;
    float _width;
};
