#include "engine/physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {
// A trigger as this step's pass sees it: its world circle, its creation index and the column
// of the field it stands in.
struct Circle {
    float x;
    float y;
    float radius;
    uint32_t index;
    int32_t column;
    SphereCollider* collider;
};

struct World {
    std::vector<SphereCollider*> colliders;  // every trigger, in creation order
    // The triggers on objects active in the hierarchy: after each pass, those it swept in the
    // order it swept them, so that the next pass finds them nearly in order again.
    std::vector<SphereCollider*> onField;
    std::vector<Circle> circles;            // the step's circles that the sweep places
    std::vector<Circle> unplaced;           // and those it cannot (see Gather)
    std::vector<SphereCollider*> notSwept;  // disabled or unplaced, in onField order
    std::vector<SphereCollider*> sweptOrder;
    std::vector<uint64_t> previous;  // overlapping pairs of the last step, sorted
    std::vector<uint64_t> current;
    std::vector<uint64_t> began;
    int nextIndex = 0;
};

World& State() {
    static World world;
    return world;
}

uint64_t PairKey(uint32_t ia, uint32_t ib) {
    return ia < ib ? (uint64_t{ia} << 32) | ib : (uint64_t{ib} << 32) | ia;
}

// The one test of overlap, in single precision as the game has always made it.
bool Overlap(const Circle& a, const Circle& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float reach = a.radius + b.radius;
    return dx * dx + dy * dy < reach * reach;
}

// Up to this radius the square of a reach cannot overflow. Rounding is monotone, so circles
// that pass the test above are then less than their rounded reach apart along each axis, and
// no reach is wider than twice the largest radius: that bound is what lets the sweep skip
// pairs. A circle with a larger radius, or one that is not a number, or a centre that is not
// finite, is tested against every other circle instead.
constexpr float kPlaceableRadius = 1e18f;

void Gather(World& w) {
    w.circles.clear();
    w.unplaced.clear();
    w.notSwept.clear();
    // The triggers and their objects lie all over the heap; on a crowded field the walk waits
    // on memory more than it computes, so it asks for the next ones' lines a few triggers ahead.
    constexpr size_t kTriggersAhead = 8;
    constexpr size_t kObjectsAhead = 4;
    const size_t n = w.onField.size();
    for (size_t i = 0; i < n; ++i) {
        SphereCollider* c = w.onField[i];
        if (i + kTriggersAhead < n) {
            __builtin_prefetch(w.onField[i + kTriggersAhead]);
        }
        if (i + kObjectsAhead < n) {
            __builtin_prefetch(&w.onField[i + kObjectsAhead]->transform());
        }
        if (!c->enabled) {
            w.notSwept.push_back(c);
            continue;
        }
        const Transform& t = c->transform();
        const Vector3 centre = t.TransformPoint(c->center);
        const Circle circle{centre.x,
                            centre.y,
                            c->radius * t.lossyScaleXY(),
                            static_cast<uint32_t>(c->creationIndex()),
                            0,
                            c};
        if (std::isfinite(circle.x) && std::isfinite(circle.y) &&
            std::fabs(circle.radius) <= kPlaceableRadius) {
            w.circles.push_back(circle);
        } else {
            w.unplaced.push_back(circle);
            w.notSwept.push_back(c);
        }
    }
}

// Broad phase: the field is cut into columns a little wider than the largest reach, so that
// two circles that overlap stand in the same column or in neighbouring ones, and the circles
// are sorted by column, then by y. Each circle is tested against the later ones of its column
// and those of the next column that lie within a column's width of it in y. So a lane of balls
// on one x (a vertical track) is swept along y, and a lane on one y (a horizontal track) is
// cut across by the columns: the pass grows with the circles and the pairs that touch, however
// they stand. The step's pairs are sorted afterwards, so the order in which they are found
// does not matter.
constexpr double kColumnLimit = 1 << 30;  // columns farther out share the outermost; still exact

double ColumnWidth(const std::vector<Circle>& circles) {
    float largest = 0.0f;
    for (const Circle& c : circles) {
        largest = std::max(largest, std::fabs(c.radius));
    }
    // The margin covers the rounding of the division into columns; the floor keeps a field of
    // points from dividing by zero.
    return 2.0 * static_cast<double>(largest) * (1.0 + 1.0 / 512.0) + 0x1p-60;
}

int32_t ColumnOf(float x, double width) {
    const double column = std::floor(static_cast<double>(x) / width);
    return static_cast<int32_t>(std::clamp(column, -kColumnLimit, kColumnLimit));
}

bool SweepsBefore(const Circle& a, const Circle& b) {
    return a.column != b.column ? a.column < b.column : a.y < b.y;
}

// The circles come in the last pass's order, so an insertion sort is close to linear; when the
// order has changed a lot (a wider column, a field laid out afresh) it gives way to a full sort.
void SortForSweep(std::vector<Circle>& circles) {
    size_t movesLeft = 8 * circles.size() + 64;
    for (size_t i = 1; i < circles.size(); ++i) {
        if (!SweepsBefore(circles[i], circles[i - 1])) {
            continue;
        }
        const Circle moving = circles[i];
        size_t j = i;
        while (j > 0 && SweepsBefore(moving, circles[j - 1])) {
            circles[j] = circles[j - 1];
            --j;
            if (--movesLeft == 0) {
                circles[j] = moving;
                std::sort(circles.begin(), circles.end(), SweepsBefore);
                return;
            }
        }
        circles[j] = moving;
    }
}

// How far b stands above a in y, in double precision: never more than the width when the true
// distance is less, as rounding is monotone and the width is a double.
double Above(const Circle& a, const Circle& b) {
    return static_cast<double>(b.y) - static_cast<double>(a.y);
}

void Sweep(World& w, double width) {
    const std::vector<Circle>& c = w.circles;
    const size_t n = c.size();
    size_t next = 0;  // the first circle of the next column that may reach the current one
    for (size_t i = 0; i < n; ++i) {
        const Circle& a = c[i];
        for (size_t j = i + 1; j < n && c[j].column == a.column && Above(a, c[j]) <= width; ++j) {
            if (Overlap(a, c[j])) {
                w.current.push_back(PairKey(a.index, c[j].index));
            }
        }
        const int32_t right = a.column + 1;
        while (next < n &&
               (c[next].column < right || (c[next].column == right && Above(c[next], a) > width))) {
            ++next;
        }
        for (size_t j = next; j < n && c[j].column == right && Above(a, c[j]) <= width; ++j) {
            if (Overlap(a, c[j])) {
                w.current.push_back(PairKey(a.index, c[j].index));
            }
        }
    }
}

void FindUnplacedOverlaps(World& w) {
    for (size_t i = 0; i < w.unplaced.size(); ++i) {
        const Circle& a = w.unplaced[i];
        for (const Circle& b : w.circles) {
            if (Overlap(a, b)) {
                w.current.push_back(PairKey(a.index, b.index));
            }
        }
        for (size_t j = i + 1; j < w.unplaced.size(); ++j) {
            if (Overlap(a, w.unplaced[j])) {
                w.current.push_back(PairKey(a.index, w.unplaced[j].index));
            }
        }
    }
}

void FindOverlaps(World& w) {
    w.current.clear();
    const double width = ColumnWidth(w.circles);
    for (Circle& c : w.circles) {
        c.column = ColumnOf(c.x, width);
    }
    SortForSweep(w.circles);
    Sweep(w, width);
    FindUnplacedOverlaps(w);
    std::sort(w.current.begin(), w.current.end());
    // The swept triggers first, in the order swept, for the next pass.
    w.sweptOrder.clear();
    for (const Circle& c : w.circles) {
        w.sweptOrder.push_back(c.collider);
    }
    w.sweptOrder.insert(w.sweptOrder.end(), w.notSwept.begin(), w.notSwept.end());
}

SphereCollider* ByIndex(const World& w, uint32_t index) {
    // Colliders are kept in creation order, so the index is found by binary search.
    auto it = std::lower_bound(w.colliders.begin(), w.colliders.end(), index,
                               [](const SphereCollider* c, uint32_t i) {
                                   return static_cast<uint32_t>(c->creationIndex()) < i;
                               });
    return it != w.colliders.end() && static_cast<uint32_t>((*it)->creationIndex()) == index
               ? *it
               : nullptr;
}

void Deliver(SphereCollider* receiver, SphereCollider* other) {
    if (receiver->takesPart() && other->takesPart() && receiver->onTriggerEnter) {
        receiver->onTriggerEnter(*other);
    }
}
}  // namespace

SphereCollider::SphereCollider() : _creationIndex(State().nextIndex++) {
    State().colliders.push_back(this);
}

SphereCollider::~SphereCollider() {
    World& w = State();
    LeaveField();
    std::erase(w.colliders, this);
    const auto index = static_cast<uint32_t>(_creationIndex);
    std::erase_if(w.previous, [index](uint64_t key) {
        return static_cast<uint32_t>(key >> 32) == index || static_cast<uint32_t>(key) == index;
    });
}

void SphereCollider::OnActiveInHierarchyChanged(bool active) {
    if (!active) {
        LeaveField();
    } else if (_onFieldAt < 0) {
        std::vector<SphereCollider*>& onField = State().onField;
        _onFieldAt = static_cast<int>(onField.size());
        onField.push_back(this);
    }
}

void SphereCollider::LeaveField() {
    if (_onFieldAt < 0) {
        return;
    }
    std::vector<SphereCollider*>& onField = State().onField;
    SphereCollider* last = onField.back();
    onField[static_cast<size_t>(_onFieldAt)] = last;
    last->_onFieldAt = _onFieldAt;
    onField.pop_back();
    _onFieldAt = -1;
}

void Physics::RunContactPass() {
    World& w = State();
    Gather(w);
    FindOverlaps(w);
    std::swap(w.onField, w.sweptOrder);
    for (size_t i = 0; i < w.onField.size(); ++i) {
        w.onField[i]->_onFieldAt = static_cast<int>(i);
    }
    w.began.clear();
    std::set_difference(w.current.begin(), w.current.end(), w.previous.begin(), w.previous.end(),
                        std::back_inserter(w.began));
    std::swap(w.previous, w.current);
    for (uint64_t key : w.began) {
        SphereCollider* older = ByIndex(w, static_cast<uint32_t>(key >> 32));
        SphereCollider* younger = ByIndex(w, static_cast<uint32_t>(key));
        if (older == nullptr || younger == nullptr) {
            continue;
        }
        if (older->takesPart() && younger->takesPart()) {
            Deliver(older, younger);
            Deliver(younger, older);
        }
    }
    // A trigger switched off by a callback forgets its overlaps at once.
    std::erase_if(w.previous, [&w](uint64_t key) {
        const SphereCollider* a = ByIndex(w, static_cast<uint32_t>(key >> 32));
        const SphereCollider* b = ByIndex(w, static_cast<uint32_t>(key));
        return a == nullptr || b == nullptr || !a->takesPart() || !b->takesPart();
    });
}

int Physics::overlapCount() {
    return static_cast<int>(State().previous.size());
}
