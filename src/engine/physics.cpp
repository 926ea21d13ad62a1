#include "engine/physics.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {
struct Proxy {
    float minX;
    float maxX;
    float x;
    float y;
    float radius;
    SphereCollider* collider;
};

struct World {
    std::vector<SphereCollider*> colliders;
    std::vector<Proxy> proxies;
    std::vector<uint64_t> previous;  // overlapping pairs of the last step, sorted
    std::vector<uint64_t> current;
    std::vector<uint64_t> began;
    int nextIndex = 0;
};

World& State() {
    static World world;
    return world;
}

uint64_t PairKey(const SphereCollider* a, const SphereCollider* b) {
    const auto ia = static_cast<uint32_t>(a->creationIndex());
    const auto ib = static_cast<uint32_t>(b->creationIndex());
    return ia < ib ? (uint64_t{ia} << 32) | ib : (uint64_t{ib} << 32) | ia;
}

void GatherProxies(World& w) {
    w.proxies.clear();
    for (SphereCollider* c : w.colliders) {
        if (!c->takesPart()) {
            continue;
        }
        const Transform& t = c->transform();
        const Vector3 centre = t.TransformPoint(c->center);
        const float radius = c->radius * t.lossyScaleXY();
        w.proxies.push_back({centre.x - radius, centre.x + radius, centre.x, centre.y, radius, c});
    }
    // Nearly sorted from step to step, so insertion sort is close to linear.
    for (size_t i = 1; i < w.proxies.size(); ++i) {
        Proxy p = w.proxies[i];
        size_t j = i;
        while (j > 0 && w.proxies[j - 1].minX > p.minX) {
            w.proxies[j] = w.proxies[j - 1];
            --j;
        }
        w.proxies[j] = p;
    }
}

void FindOverlaps(World& w) {
    w.current.clear();
    const size_t n = w.proxies.size();
    for (size_t i = 0; i < n; ++i) {
        const Proxy& a = w.proxies[i];
        for (size_t j = i + 1; j < n && w.proxies[j].minX < a.maxX; ++j) {
            const Proxy& b = w.proxies[j];
            const float dx = a.x - b.x;
            const float dy = a.y - b.y;
            const float reach = a.radius + b.radius;
            if (dx * dx + dy * dy < reach * reach) {
                w.current.push_back(PairKey(a.collider, b.collider));
            }
        }
    }
    std::sort(w.current.begin(), w.current.end());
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
    std::erase(w.colliders, this);
    const auto index = static_cast<uint32_t>(_creationIndex);
    std::erase_if(w.previous, [index](uint64_t key) {
        return static_cast<uint32_t>(key >> 32) == index || static_cast<uint32_t>(key) == index;
    });
}

void Physics::RunContactPass() {
    World& w = State();
    GatherProxies(w);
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
