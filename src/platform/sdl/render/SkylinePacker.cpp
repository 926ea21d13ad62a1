/*
 * Keeps the skyline as segments sorted by x that cover the strip from 0 to _width without gap or
 * overlap. Add tries each segment's left end through TopOver, takes the lowest result, then
 * rebuilds the list so that this rule holds for the next call.
 */
#include "platform/sdl/render/SkylinePacker.h"

#include <algorithm>

SkylinePacker::SkylinePacker(int width) : _width(width > 0 ? width : 1) {
    _skyline.push_back({0, _width, 0});
}

int SkylinePacker::TopOver(size_t first, int width) const {
    if (_skyline[first].x + width > _width) {
        return -1;
    }
    int top = 0;
    int covered = 0;
    for (size_t i = first; i < _skyline.size() && covered < width; ++i) {
        top = std::max(top, _skyline[i].top);
        covered += _skyline[i].width;
    }
    return top;
}

SkylinePacker::Place SkylinePacker::Add(int width, int height) {
    width = std::min(std::max(width, 1), _width);
    Place best{0, -1};
    for (size_t i = 0; i < _skyline.size(); ++i) {
        const int top = TopOver(i, width);
        // The strict comparison keeps the leftmost of equally low places. The first segment starts
        // at 0 and the width is clamped to the strip, so a place is always found.
        if (top >= 0 && (best.y < 0 || top < best.y)) {
            best = {_skyline[i].x, top};
        }
    }
    // The skyline under the new rectangle becomes its top edge.
    const int left = best.x;
    const int right = best.x + width;
    std::vector<Segment> next;
    next.reserve(_skyline.size() + 2);
    for (const Segment& s : _skyline) {
        if (s.x + s.width <= left || s.x >= right) {
            next.push_back(s);
            continue;
        }
        if (s.x < left) {
            next.push_back({s.x, left - s.x, s.top});
        }
        // For a segment at x 4, width 6, top 3, a rectangle of width 5 placed at 4 leaves a stub
        // at x 9, width 1, top 3.
        if (s.x + s.width > right) {
            next.push_back({right, s.x + s.width - right, s.top});
        }
    }
    next.push_back({left, width, best.y + std::max(height, 0)});
    std::sort(next.begin(), next.end(),
              [](const Segment& a, const Segment& b) { return a.x < b.x; });
    _skyline = std::move(next);
    _height = std::max(_height, best.y + std::max(height, 0));
    return best;
}
