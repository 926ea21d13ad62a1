#include "tools/icon/IconFrame.h"

#include <algorithm>
#include <cmath>

namespace {
// The rounded box of half side `half` and corner radius `radius` around the origin.
float RoundedBoxDistance(float x, float y, float half, float radius) {
    const float qx = std::fabs(x) - (half - radius);
    const float qy = std::fabs(y) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    const float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

// A pixel's share of the region whose edge lies at `distance` (negative inside).
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

uint8_t Mix(uint8_t under, float over, float amount) {
    const float value = static_cast<float>(under) * (1.0f - amount) + over * 255.0f * amount;
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}
}  // namespace

IconFrame::IconFrame(int size) : _size(size) {
    const auto side = static_cast<float>(size);
    _half = side * (0.5f - kMargin);
    _radius = 2.0f * _half * kCornerRadius;
    _inset = std::round(side * kLineInset);
    _width = std::max(std::round(side * kLineWidth), 1.0f);
}

float IconFrame::SquareDistance(float x, float y) const {
    const float centre = static_cast<float>(_size) * 0.5f;
    return RoundedBoxDistance(x - centre, y - centre, _half, _radius);
}

float IconFrame::SquareCoverage(int x, int y) const {
    return Coverage(SquareDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
}

// The line is the band between two distances inside the square's edge. Its corners stay
// concentric with the square's, which keeps the band's width even around them.
float IconFrame::LineCoverage(int x, int y) const {
    const float d = SquareDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    const float outer = Coverage(d + _inset);
    const float inner = Coverage(d + _inset + _width);
    return std::max(outer - inner, 0.0f);
}

void IconFrame::Apply(IconImage& image, Color line) const {
    if (image.width() != _size || image.height() != _size) {
        return;
    }
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x) {
            IconPixel& p = image.at(x, y);
            const float lineAmount = LineCoverage(x, y) * line.a;
            p.r = Mix(p.r, line.r, lineAmount);
            p.g = Mix(p.g, line.g, lineAmount);
            p.b = Mix(p.b, line.b, lineAmount);
            p.a = static_cast<uint8_t>(std::lround(static_cast<float>(p.a) * SquareCoverage(x, y)));
        }
    }
}
