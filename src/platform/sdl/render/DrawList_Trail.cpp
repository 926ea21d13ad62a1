// Trails as strips: the sampled points, oldest first, then the object's current position as
// the head. A point's age over the trail's time sets its width (startWidth at the head,
// endWidth when it expires) and its color (startColor to endColor, times the material).
#include "platform/sdl/render/DrawList.h"

namespace {
constexpr float kSamePoint = 1e-4f;

Vector2 Planar(Vector3 v) {
    return {v.x, v.y};
}
}  // namespace

bool DrawList::BuildTrail(const TrailRenderer& trail, float now, DrawItem& item) {
    if (trail.time <= 0.0f) {
        return false;
    }
    _trailPath.clear();
    _trailAge.clear();
    auto add = [this](Vector3 p, float age) {
        // A point on top of the previous one has no direction; the newer one wins.
        if (!_trailPath.empty() && Vector3::Distance(_trailPath.back(), p) < kSamePoint) {
            _trailPath.back() = p;
            _trailAge.back() = age;
            return;
        }
        _trailPath.push_back(p);
        _trailAge.push_back(age);
    };
    for (int i = 0; i < trail.pointCount(); ++i) {
        const TrailRenderer::Point& p = trail.point(i);
        const float age = now - p.birth;
        if (age < trail.time) {
            add(p.position, age > 0.0f ? age : 0.0f);
        }
    }
    add(trail.currentPosition(), 0.0f);
    const size_t n = _trailPath.size();
    if (n < 2) {
        return false;
    }

    item.firstStrip = static_cast<int>(_strips.size());
    for (size_t i = 0; i < n; ++i) {
        Vector2 along = Planar(_trailPath[i + 1 < n ? i + 1 : i] - _trailPath[i > 0 ? i - 1 : i]);
        if (along.magnitude() < kSamePoint) {  // the path turns straight back here
            along = Planar(_trailPath[i] - _trailPath[i - 1]);
        }
        const float length = along.magnitude();
        const Vector2 normal{-along.y / length, along.x / length};
        const float fraction = Mathf::Clamp01(_trailAge[i] / trail.time);
        const float half = Mathf::Lerp(trail.startWidth, trail.endWidth, fraction) * 0.5f;
        const Vector2 centre = Planar(_trailPath[i]);
        const Color tint = trail.startColor + (trail.endColor - trail.startColor) * fraction;
        _strips.push_back(
            {centre + normal * half, centre - normal * half, Multiply(item.color, tint)});
    }
    item.stripCount = static_cast<int>(n);
    return true;
}
