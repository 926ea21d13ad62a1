// Places rectangles in a strip of fixed width, growing downwards, each at the lowest place
// where it fits (then the leftmost): the strip's outline from above is kept as a list of
// segments, the skyline. Fed tallest first, it wastes far less than rows of equal height do
// when the rectangles' heights vary.
#pragma once

#include <cstddef>
#include <vector>

class SkylinePacker {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    explicit SkylinePacker(int width);

    // Where the rectangle goes; one wider than the strip goes at its left edge and overhangs.
    Place Add(int width, int height);
    // The rows used so far.
    int height() const { return _height; }

private:
    struct Segment {
        int x;
        int width;
        int top;  // the first free row above it
    };
    // The lowest row at which `width` fits starting at segment `first`; -1 past the edge.
    int TopOver(size_t first, int width) const;

    int _width;
    int _height = 0;
    std::vector<Segment> _skyline;
};
