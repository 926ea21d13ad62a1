#include "platform/physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {
// A trigger as this step's pass sees it: its world circle and its creation index.
struct Circle {
    float x;
    float y;
    float radius;
    uint32_t index;
};

struct Cell {
    int32_t x;
    int32_t y;
    bool operator==(const Cell&) const = default;
};

struct World {
    std::vector<SphereCollider*> colliders;  // every trigger, in creation order
    std::vector<SphereCollider*> onField;    // those on objects active in the hierarchy
    std::vector<Circle> circles;             // the step's circles that the grid places
    std::vector<Circle> unplaced;            // and those it cannot (see Gather)
    std::vector<Cell> cells;                 // of circles, by position
    std::vector<uint32_t> bucketOf;          // of circles, by position
    std::vector<uint32_t> bucketStart;       // where each bucket's circles begin in byBucket
    std::vector<uint32_t> byBucket;          // positions in circles, grouped by bucket
    uint32_t bucketMask = 0;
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

// Up to this radius the square of a reach cannot overflow, so the test above implies that the
// centres lie less than a reach apart, which is what lets the grid skip the pairs of distant
// cells. A circle with a larger radius, or one that is not a number, or a centre that is not
// finite, is tested against every other circle instead.
constexpr float kPlaceableRadius = 1e18f;

void Gather(World& w) {
    w.circles.clear();
    w.unplaced.clear();
    for (const SphereCollider* c : w.onField) {
        if (!c->enabled) {
            continue;
        }
        const Transform& t = c->transform();
        const Vector3 centre = t.TransformPoint(c->center);
        const Circle circle{centre.x, centre.y, c->radius * t.lossyScaleXY(),
                            static_cast<uint32_t>(c->creationIndex())};
        const bool placeable = std::isfinite(circle.x) && std::isfinite(circle.y) &&
                               std::fabs(circle.radius) <= kPlaceableRadius;
        (placeable ? w.circles : w.unplaced).push_back(circle);
    }
}

// Broad phase: a uniform grid whose cells are a little wider than the largest reach, so that
// two circles that overlap lie in the same cell or in neighbouring ones; cells are hashed into
// twice as many buckets as there are circles. Every circle looks into its own cell and four
// of its neighbours (the other four look into its cell), so each pair of neighbouring circles
// is tested once, and the pass grows with the circles and the pairs that touch, wherever they
// stand: chains on a vertical track share one x, on a horizontal one one y. The step's pairs
// are sorted afterwards, so the order in which the grid finds them does not matter.
constexpr double kCellLimit = 1 << 30;  // cells farther out share the outermost; still exact

double CellSize(const std::vector<Circle>& circles) {
    float largest = 0.0f;
    for (const Circle& c : circles) {
        largest = std::max(largest, std::fabs(c.radius));
    }
    // Rounding is monotone, so circles that pass the test above are less than a reach apart
    // along each axis, and no reach is wider than twice the largest radius. The margin covers
    // the rounding of the division into cells; the floor keeps a field of points from
    // dividing by zero.
    return 2.0 * static_cast<double>(largest) * (1.0 + 1.0 / 512.0) + 0x1p-60;
}

int32_t CellOf(float coordinate, double size) {
    const double cell = std::floor(static_cast<double>(coordinate) / size);
    return static_cast<int32_t>(std::clamp(cell, -kCellLimit, kCellLimit));
}

uint32_t BucketOf(Cell cell, uint32_t mask) {
    uint32_t h = static_cast<uint32_t>(cell.x) * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(cell.y) * 0x85EBCA77u;
    h ^= h >> 15;
    return h & mask;
}

void FillBuckets(World& w) {
    const size_t n = w.circles.size();
    const double size = CellSize(w.circles);
    uint32_t buckets = 16;
    while (buckets < 2 * n) {
        buckets *= 2;
    }
    w.bucketMask = buckets - 1;
    w.cells.resize(n);
    w.bucketOf.resize(n);
    w.bucketStart.assign(size_t{buckets} + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        w.cells[i] = {CellOf(w.circles[i].x, size), CellOf(w.circles[i].y, size)};
        w.bucketOf[i] = BucketOf(w.cells[i], w.bucketMask);
        ++w.bucketStart[w.bucketOf[i]];
    }
    // Each bucket's end, then its circles placed from the end down: the ends become starts,
    // and the last entry stays the count.
    for (size_t b = 1; b <= buckets; ++b) {
        w.bucketStart[b] += w.bucketStart[b - 1];
    }
    w.byBucket.resize(n);
    for (size_t i = n; i-- > 0;) {
        w.byBucket[--w.bucketStart[w.bucketOf[i]]] = static_cast<uint32_t>(i);
    }
}

// The own cell first (its later circles only), then the neighbours a circle looks into.
constexpr Cell kLookInto[] = {{0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

void FindGridOverlaps(World& w) {
    const size_t n = w.circles.size();
    for (size_t i = 0; i < n; ++i) {
        const Circle& a = w.circles[i];
        const Cell home = w.cells[i];
        for (const Cell offset : kLookInto) {
            const Cell cell{home.x + offset.x, home.y + offset.y};
            const uint32_t bucket = BucketOf(cell, w.bucketMask);
            const bool own = offset == Cell{0, 0};
            for (uint32_t k = w.bucketStart[bucket]; k < w.bucketStart[bucket + 1]; ++k) {
                const uint32_t j = w.byBucket[k];
                if (w.cells[j] == cell && (!own || j > i) && Overlap(a, w.circles[j])) {
                    w.current.push_back(PairKey(a.index, w.circles[j].index));
                }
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
    if (!w.circles.empty()) {
        FillBuckets(w);
        FindGridOverlaps(w);
    }
    FindUnplacedOverlaps(w);
    std::sort(w.current.begin(), w.current.end());
}

SphereCollider* ByIndex(const World& w, uint32_t index) {
    // Colliders are kept in creation order, so the index is found by binary search.
    auto it = std::lower_bound(w.colliders.begin(), w.colliders.end(), index,
                               [](const SphereCollider* c, uint32_t i) {
                                   return static_cast<uint32_t>(c->creationIndex()) < i;
                               });
    // lower_bound stops at the first index not below the wanted one, which is a different trigger
    // when the wanted one is gone.
    return it != w.colliders.end() && static_cast<uint32_t>((*it)->creationIndex()) == index
               ? *it
               : nullptr;
}

void Deliver(SphereCollider* receiver, SphereCollider* other) {
    // Tested again for each receiver, because the first callback of a pair may have disabled
    // either trigger.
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
