/*
 * Allocates the pixel grid and shrinks it by averaging square blocks, summing in 64-bit integers
 * and rounding once at the end.
 */
#include "tools/icon/IconImage.h"

#include <cstdint>

// Negative sizes become 0. The pixel count uses the clamped members, which are declared before
// _pixels and so are set first.
IconImage::IconImage(int width, int height)
    : _width(width > 0 ? width : 0),
      _height(height > 0 ? height : 0),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height)) {}

namespace {
uint8_t RoundedQuotient(uint64_t sum, uint64_t count) {
    // Adding half the divisor rounds to nearest: 7 over 2 gives 4, not 3.
    return static_cast<uint8_t>((sum + count / 2) / count);
}
}  // namespace

IconImage IconImage::Downsample(int factor) const {
    if (factor <= 0 || _width % factor != 0 || _height % factor != 0) {
        return {};
    }
    IconImage out(_width / factor, _height / factor);
    const auto block = static_cast<uint64_t>(factor) * static_cast<uint64_t>(factor);
    for (int y = 0; y < out._height; ++y) {
        for (int x = 0; x < out._width; ++x) {
            uint64_t r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const IconPixel& p = at(x * factor + dx, y * factor + dy);
                    r += uint64_t{p.r} * p.a;
                    g += uint64_t{p.g} * p.a;
                    b += uint64_t{p.b} * p.a;
                    a += p.a;
                }
            }
            IconPixel& q = out.at(x, y);
            // A fully clear block keeps its zero pixel, which also avoids dividing by zero. One
            // opaque red pixel among four keeps red 255 and gets alpha 64.
            if (a > 0) {
                q = {RoundedQuotient(r, a), RoundedQuotient(g, a), RoundedQuotient(b, a),
                     RoundedQuotient(a, block)};
            }
        }
    }
    return out;
}
