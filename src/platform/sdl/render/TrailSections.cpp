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

// Section s on the straight quads from a to b: each vertex where the line between a's and b's
// crosses it, the color their blend there.
bool Between(const TrailSection& a, const TrailSection& s, const TrailSection& b) {
    // Where s stands between a and b, from its edge's middle along the middle of a to b.
    const auto middle = [](const TrailSection& x) {
        return SDL_FPoint{(x.at[1].x + x.at[2].x) * 0.5f, (x.at[1].y + x.at[2].y) * 0.5f};
    };
    const SDL_FPoint ma = middle(a), ms = middle(s), mb = middle(b);
    const float dx = mb.x - ma.x, dy = mb.y - ma.y;
    const float length2 = dx * dx + dy * dy;
    if (!(length2 > 0.0f)) {
        return false;
    }
    const float t = ((ms.x - ma.x) * dx + (ms.y - ma.y) * dy) / length2;
    if (!(t > 0.0f && t < 1.0f)) {
        return false;  // the path turns back or stands still here
    }
    for (int k = 0; k < 4; ++k) {
        const float x = a.at[k].x + (b.at[k].x - a.at[k].x) * t;
        const float y = a.at[k].y + (b.at[k].y - a.at[k].y) * t;
        if (!(std::fabs(s.at[k].x - x) <= kPlaceTolerance &&
              std::fabs(s.at[k].y - y) <= kPlaceTolerance)) {
            return false;
        }
    }
    return Near(s.color.r, a.color.r, b.color.r, t) && Near(s.color.g, a.color.g, b.color.g, t) &&
           Near(s.color.b, a.color.b, b.color.b, t) && Near(s.color.a, a.color.a, b.color.a, t);
}

bool RunIsStraight(const std::vector<TrailSection>& sections, int from, int to) {
    for (int i = from + 1; i < to; ++i) {
        if (!Between(sections[static_cast<size_t>(from)], sections[static_cast<size_t>(i)],
                     sections[static_cast<size_t>(to)])) {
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
