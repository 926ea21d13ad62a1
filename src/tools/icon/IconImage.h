// A straight-alpha RGBA picture in bytes, row 0 at the top: what the icon program renders
// into, shrinks and frames before it is written out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct IconPixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

class IconImage {
public:
    IconImage() = default;
    IconImage(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _pixels.empty(); }
    IconPixel& at(int x, int y) { return _pixels[Index(x, y)]; }
    const IconPixel& at(int x, int y) const { return _pixels[Index(x, y)]; }

    // Each factor x factor block becomes its average, alpha-weighted so that clear pixels add
    // no color. An empty picture when the size is not a whole multiple of the factor.
    IconImage Downsample(int factor) const;

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<IconPixel> _pixels;
};
