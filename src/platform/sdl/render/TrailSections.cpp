#include "platform/sdl/render/TrailSections.h"

#include <cmath>

namespace {
constexpr float kPlaceTolerance = 1e-3f;  // output pixels
constexpr float kColorTolerance = 1.0f;   // steps of a byte channel
// Longest run of sections one quad may stand for: bounds the work of checking a run.
constexpr int kLongestRun = 16;

float Channel(Uint8 a, Uint8 b, float t) {
    return static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
}

bool Near(Uint8 value, Uint8 a, Uint8 b, float t) {
    return std::fabs(static_cast<float>(value) - Channel(a, b, t)) <= kColorTolerance;
}

SDL_FPoint Middle(const TrailSection& x) {
    return {(x.at[1].x + x.at[2].x) * 0.5f, (x.at[1].y + x.at[2].y) * 0.5f};
}

// The straight quads from section a to section b, set up once for all the sections between.
class StraightQuads {
public:
    StraightQuads(const TrailSection& a, const TrailSection& b)
        : _a(a),
          _b(b),
          _ma(Middle(a)),
          _dx(Middle(b).x - _ma.x),
          _dy(Middle(b).y - _ma.y),
          _length2(_dx * _dx + _dy * _dy) {}

    // Section s on the quads: each vertex where the line between a's and b's crosses it, the
    // color their blend there.
    bool Hold(const TrailSection& s) const {
        if (!(_length2 > 0.0f)) {
            return false;
        }
        // Where s stands between a and b, from its edge's middle along the middle of a to b.
        const SDL_FPoint ms = Middle(s);
        const float t = ((ms.x - _ma.x) * _dx + (ms.y - _ma.y) * _dy) / _length2;
        if (!(t > 0.0f && t < 1.0f)) {
            return false;  // the path turns back or stands still here
        }
        for (int k = 0; k < 4; ++k) {
            const float x = _a.at[k].x + (_b.at[k].x - _a.at[k].x) * t;
            const float y = _a.at[k].y + (_b.at[k].y - _a.at[k].y) * t;
            if (!(std::fabs(s.at[k].x - x) <= kPlaceTolerance &&
                  std::fabs(s.at[k].y - y) <= kPlaceTolerance)) {
                return false;
            }
        }
        const SDL_Color &ca = _a.color, &cb = _b.color;
        return Near(s.color.r, ca.r, cb.r, t) && Near(s.color.g, ca.g, cb.g, t) &&
               Near(s.color.b, ca.b, cb.b, t) && Near(s.color.a, ca.a, cb.a, t);
    }

private:
    const TrailSection& _a;
    const TrailSection& _b;
    SDL_FPoint _ma;
    float _dx;
    float _dy;
    float _length2;
};

// Newest first: a run that was straight up to `to` and bends at its new end fails there.
bool RunIsStraight(const std::vector<TrailSection>& sections, int from, int to) {
    const StraightQuads quads(sections[static_cast<size_t>(from)],
                              sections[static_cast<size_t>(to)]);
    for (int i = to - 1; i > from; --i) {
        if (!quads.Hold(sections[static_cast<size_t>(i)])) {
            return false;
        }
    }
    return true;
}
}  // namespace

void KeepTrailSections(const std::vector<TrailSection>& sections, std::vector<int>& kept) {
    kept.clear();
    const int n = static_cast<int>(sections.size());
    if (n == 0) {
        return;
    }
    int from = 0;
    kept.push_back(from);
    while (from < n - 1) {
        int to = from + 1;
        while (to + 1 < n && to + 1 - from <= kLongestRun &&
               RunIsStraight(sections, from, to + 1)) {
            ++to;
        }
        kept.push_back(to);
        from = to;
    }
}
