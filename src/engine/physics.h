// Circle triggers on the play field. Once per fixed step, after the root's fixed-step update,
// the host runs the contact pass: every pair of enabled triggers on objects active in the
// hierarchy that starts to overlap is reported once to both triggers' callbacks; a pair is
// reported again only after it has separated. The pass collects the step's contacts first and
// then delivers them in a fixed order; a contact is skipped when either trigger was disabled or
// its object deactivated by an earlier callback of the same delivery. A trigger that is
// disabled or whose object is inactive takes no part and forgets its overlaps.
//
// Order of delivery: the step's new contacts are sorted by the creation index of their older
// trigger, then of the younger one; for each contact the older trigger's callback runs first,
// then the younger one's. Circles overlap when the distance between their world centres (x, y)
// is less than the sum of their world radii. The broad phase sweeps columns as wide as the
// largest circle along y, so a crowded field costs little more than its triggers and the pairs
// that touch, however they stand; the pass walks only the triggers on active objects.
#pragma once

#include <functional>

#include "engine/scene.h"

class SphereCollider;

// Only present so the physics reports a body's trigger contacts; no operation uses it.
class Rigidbody : public Component {
public:
    bool isKinematic = true;
};

class SphereCollider : public Component {
public:
    SphereCollider();
    ~SphereCollider() override;

    bool enabled = true;
    bool isTrigger = true;
    // Radius in the object's local units (scaled by its world scale).
    float radius = 0.5f;
    Vector3 center;

    // Called with the other trigger when a contact begins.
    std::function<void(SphereCollider& other)> onTriggerEnter;

    bool takesPart() const { return enabled && gameObject().activeInHierarchy(); }
    int creationIndex() const { return _creationIndex; }

protected:
    void OnActiveInHierarchyChanged(bool active) override;

private:
    friend struct Physics;  // the pass keeps its list of triggers in the order it swept them
    void LeaveField();

    int _creationIndex;
    int _onFieldAt = -1;  // place in the list of triggers on active objects, or -1
};

struct Physics {
    // Host use: the contact pass of one fixed step.
    static void RunContactPass();
    // The pairs that currently overlap (for tests and the benchmark).
    static int overlapCount();
};
