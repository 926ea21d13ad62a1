// The contact pass against the plain answer: on many generated scenes, step after step, the
// begin-contacts delivered and their order are exactly those that testing every pair of
// taking-part triggers gives. The scenes stand triggers in vertical and horizontal lanes
// (one x or one y for many), on one point, touching to the last bit, scattered over small and
// vast fields, under scaled and switched-off parents, disabled, and with sizes and positions
// no game makes (zero, negative, huge and not-a-number radii, infinite positions).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics.h"
#include "engine/scene.h"

namespace {
using Contact = std::pair<int, int>;  // receiver, other (creation indices)
// Filled by the triggers' onTriggerEnter handlers in the order they are called, and cleared before
// each compared pass so that it holds one step only.
std::vector<Contact> g_delivered;

// An object counts as active only if it and every ancestor are switched on, so one inactive parent
// takes its whole subtree out of the pass.
bool ReallyActive(const GameObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeSelf()) {
            return false;
        }
    }
    return true;
}

// Every pair tested, as the pass's own rule states it, in single precision.
class AllPairs {
public:
    // The contacts the next pass should deliver, in order; remembers this step's overlaps.
    std::vector<Contact> Step(const std::vector<SphereCollider*>& triggers) {
        std::vector<const SphereCollider*> part;
        for (const SphereCollider* c : triggers) {
            if (c->enabled && ReallyActive(c->gameObject())) {
                part.push_back(c);
            }
        }
        // The set sorts pairs by lower index, then higher, so the expected order does not depend
        // on the order of `triggers`.
        std::set<Contact> now;
        for (size_t i = 0; i < part.size(); ++i) {
            for (size_t j = i + 1; j < part.size(); ++j) {
                if (Overlap(*part[i], *part[j])) {
                    const int a = part[i]->creationIndex();
                    const int b = part[j]->creationIndex();
                    now.insert({std::min(a, b), std::max(a, b)});
                }
            }
        }
        std::vector<Contact> expected;
        for (const Contact& pair : now) {
            // Only a pair absent from the last step begins a contact, and it is told to both
            // sides, lower index first: a new overlap of 7 and 3 gives (3, 7), then (7, 3). A pair
            // that parts, or has a side switched off for a step, begins again when it next
            // overlaps.
            if (_previous.count(pair) == 0) {
                expected.push_back(pair);
                expected.push_back({pair.second, pair.first});
            }
        }
        _previous = now;
        return expected;
    }
    int overlaps() const { return static_cast<int>(_previous.size()); }
    // Drops the remembered pairs of a destroyed trigger, whichever side it was on, so that none of
    // them can hold back a later contact.
    void Forget(int index) {
        std::erase_if(_previous,
                      [index](const Contact& c) { return c.first == index || c.second == index; });
    }

private:
    // Strictly less, so touching is no overlap: radii 1 and 1 at distance 2 give 4 < 4. Squaring
    // makes a negative reach act like a positive one, and a not-a-number on either side makes the
    // test false. The float arithmetic is part of the rule: two radii of 1e19 square to infinity,
    // and two of 1e-30 square to 0 and miss each other even on one point.
    static bool Overlap(const SphereCollider& a, const SphereCollider& b) {
        const Vector3 pa = a.transform().TransformPoint(a.center);
        const Vector3 pb = b.transform().TransformPoint(b.center);
        const float ra = a.radius * a.transform().lossyScaleXY();
        const float rb = b.radius * b.transform().lossyScaleXY();
        const float dx = pa.x - pb.x;
        const float dy = pa.y - pb.y;
        const float reach = ra + rb;
        return dx * dx + dy * dy < reach * reach;
    }
    std::set<Contact> _previous;
};

// The test casts a plain index to Layout and also looks the name up with it, so the names must
// keep the order and number of these values.
enum class Layout { VerticalLanes, HorizontalLanes, OnePoint, Touching, Scatter, Vast, Wild };
const char* const kLayoutNames[] = {
    "vertical lanes", "horizontal lanes", "one point", "touching", "scatter", "vast", "wild"};

// Draws everything random in a scene from one seeded generator. Adding, removing or reordering a
// draw therefore changes all that follows it under the same seed.
class SceneMaker {
public:
    SceneMaker(uint32_t seed, Layout layout) : _rng(seed), _layout(layout) {}

    float Uniform(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(_rng);
    }
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_rng); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(_rng); }
    template <class T, size_t N>
    T Pick(const T (&options)[N]) {
        return options[static_cast<size_t>(Int(0, static_cast<int>(N) - 1))];
    }

    float Radius() {
        if (_layout == Layout::Wild && Chance(0.3)) {
            constexpr float inf = std::numeric_limits<float>::infinity();
            // Values at the edges of float arithmetic: 1e-44 is subnormal, and the square of 1e30
            // overflows to infinity.
            const float odd[] = {0.0f, -1.0f, 1e-30f, 1e-44f, 1e19f, 1e30f, inf, std::nanf("")};
            return Pick(odd);
        }
        const float usual[] = {0.5f, 1.0f, 1.0f, 1.3f, 1.7f, 2.6f};
        return Chance(0.8) ? Pick(usual) : Uniform(0.0f, 3.0f);
    }

    // Steps of a chain's travel, so that lanes hold coincident and exactly touching balls.
    float AlongLane(float span) { return static_cast<float>(Int(-100, 100)) * 0.24000047f * span; }

    Vector3 Position(const std::vector<SphereCollider*>& made, float radius) {
        const float lanes[] = {-6.0f, 0.0f, 6.0f};
        switch (_layout) {
            case Layout::VerticalLanes:
                return {Pick(lanes), AlongLane(1.0f), 0.0f};
            case Layout::HorizontalLanes:
                return {AlongLane(1.0f), Pick(lanes), 0.0f};
            case Layout::OnePoint:
                return Chance(0.7) ? Vector3(1.5f, -2.25f, 0.0f)
                                   : Vector3(Uniform(-3.0f, 3.0f), Uniform(-3.0f, 3.0f), 0.0f);
            case Layout::Touching:
                return Touching(made, radius);
            case Layout::Scatter:
                return {Uniform(-20.0f, 20.0f), Uniform(-20.0f, 20.0f), 0.0f};
            case Layout::Vast:
                // Beyond about 2.1 million neighbouring floats lie 0.25 apart, so rounding is
                // coarse beside the usual radii. Half of the triggers share the line y = 0, which
                // lets them crowd in one coordinate.
                return {Uniform(-3e6f, 3e6f), Chance(0.5) ? 0.0f : Uniform(-3e6f, 3e6f), 0.0f};
            case Layout::Wild:
                return Wild();
        }
        return {};
    }

    // Beside an earlier trigger at exactly the sum of the radii, or a bit nearer or farther.
    Vector3 Touching(const std::vector<SphereCollider*>& made, float radius) {
        if (made.empty()) {
            return {Uniform(-5.0f, 5.0f), Uniform(-5.0f, 5.0f), 0.0f};
        }
        // Uses local positions and unscaled radii, so the gap is exact for pairs that no centre
        // offset or parent changes.
        const SphereCollider* other = made[static_cast<size_t>(Int(0, int(made.size()) - 1))];
        const Vector3 at = other->transform().localPosition;
        float gap = other->radius + radius;
        // Zero keeps the exact sum; otherwise the gap moves one or two representable floats down
        // or up, to either side of the strict comparison.
        const int ulps = Int(-2, 2);
        for (int i = 0; i < std::abs(ulps); ++i) {
            gap = std::nextafter(gap, ulps < 0 ? 0.0f : 1e9f);
        }
        switch (Int(0, 2)) {
            case 0:
                return {at.x + gap, at.y, 0.0f};
            case 1:
                return {at.x, at.y - gap, 0.0f};
            default:
                // A 3-4-5 direction keeps the distance up to rounding: a gap of 2 gives offsets
                // 1.2 and 1.6, and 1.44 + 2.56 = 4.
                return {at.x + gap * 0.6f, at.y + gap * 0.8f, 0.0f};
        }
    }

    Vector3 Wild() {
        constexpr float inf = std::numeric_limits<float>::infinity();
        if (Chance(0.15)) {
            const float odd[] = {inf, -inf, std::nanf(""), 1e30f, -1e30f, 3e38f, 1e-40f};
            return {Pick(odd), Chance(0.5) ? Pick(odd) : 0.0f, 0.0f};
        }
        return {Uniform(-8.0f, 8.0f), Uniform(-8.0f, 8.0f), 0.0f};
    }

private:
    std::mt19937 _rng;
    Layout _layout;
};

class ContactPassTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves the test before its own clean-up, so the scene is cleared here as
    // well.
    void TearDown() override {
        Scene::Clear();
        g_delivered.clear();
    }

    SphereCollider* Trigger(SceneMaker& maker) {
        GameObject* object = GameObject::Create("Trigger");
        auto* c = object->AddComponent<SphereCollider>();
        c->radius = maker.Radius();
        if (maker.Chance(0.1)) {
            c->center = Vector3(maker.Uniform(-1.0f, 1.0f), maker.Uniform(-1.0f, 1.0f), 0.0f);
        }
        // The new trigger is not yet in `_triggers`, so Touching cannot choose it as its own
        // neighbour.
        object->transform().localPosition = maker.Position(_triggers, c->radius);
        if (!_parents.empty() && maker.Chance(0.3)) {
            object->transform().SetParent(&_parents[size_t(maker.Int(0, 1))]->transform());
        }
        // Taken by value, so the handler needs neither the component's pointer nor the fixture.
        const int index = c->creationIndex();
        c->onTriggerEnter = [index](SphereCollider& other) {
            g_delivered.push_back({index, other.creationIndex()});
        };
        _triggers.push_back(c);
        return c;
    }

    // Makes exactly two parents, the first unscaled; Trigger and Stir pick between indices 0 and 1
    // and rely on both being there.
    void MakeParents(SceneMaker& maker) {
        for (int i = 0; i < 2; ++i) {
            GameObject* parent = GameObject::Create("Field");
            const float scale = i == 0 ? 1.0f : maker.Pick({0.5f, 2.0f, 3.0f});
            parent->transform().localScale = Vector3(scale, scale, 1.0f);
            parent->transform().localPosition = Vector3(maker.Uniform(-2.0f, 2.0f), 0.0f, 0.0f);
            _parents.push_back(parent);
        }
    }

    // Between steps: moves, switches, moves between parents, new triggers and lost ones.
    void Stir(SceneMaker& maker) {
        for (SphereCollider* c : _triggers) {
            Transform& t = c->transform();
            if (maker.Chance(0.4)) {
                // The first two steps are the lanes' own spacing, so triggers moved along a lane
                // can land on others or touch them again.
                const float step = maker.Pick({0.24000047f, -0.24000047f, 0.5f, 2.0f});
                (maker.Chance(0.5) ? t.localPosition.x : t.localPosition.y) += step;
            }
            if (maker.Chance(0.1)) {
                c->gameObject().SetActive(!c->gameObject().activeSelf());
            }
            if (maker.Chance(0.1)) {
                c->enabled = !c->enabled;
            }
            if (maker.Chance(0.05)) {
                // -1 takes the trigger out from under its parent; 0 and 1 choose one of the two.
                const int to = maker.Int(-1, 1);
                t.SetParent(to < 0 ? nullptr : &_parents[size_t(to)]->transform());
            }
        }
        if (maker.Chance(0.2)) {
            GameObject* parent = _parents[size_t(maker.Int(0, 1))];
            parent->SetActive(!parent->activeSelf());
        }
        for (int i = maker.Int(0, 3); i > 0; --i) {
            Trigger(maker);
        }
        if (!_triggers.empty() && maker.Chance(0.3)) {
            const auto at = size_t(maker.Int(0, int(_triggers.size()) - 1));
            // The index is read while the trigger still exists, and the pointer leaves the list so
            // that no later step follows it.
            _reference.Forget(_triggers[at]->creationIndex());
            GameObject::Destroy(&_triggers[at]->gameObject());
            _triggers.erase(_triggers.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }

    std::vector<SphereCollider*> _triggers;
    std::vector<GameObject*> _parents;
    AllPairs _reference;
};

TEST_F(ContactPassTest, FindsExactlyWhatTestingEveryPairFindsInTheSameOrder) {
    constexpr int kScenesPerLayout = 30;
    constexpr int kSteps = 6;
    int contacts = 0;
    for (size_t layout = 0; layout < std::size(kLayoutNames); ++layout) {
        for (int scene = 0; scene < kScenesPerLayout; ++scene) {
            // Unique per scene while a layout has at most 1000 of them: layout 2, scene 14 gives
            // 2014. The failure message prints it.
            const auto seed = static_cast<uint32_t>(layout * 1000 + static_cast<size_t>(scene));
            SceneMaker maker(seed, static_cast<Layout>(layout));
            MakeParents(maker);
            // Scenes 14 and 29 of each layout are crowded, with 400 triggers and so 79,800
            // possible pairs.
            const int count = scene % 15 == 14 ? 400 : maker.Int(0, 100);
            for (int i = 0; i < count; ++i) {
                Trigger(maker);
            }
            for (int step = 0; step < kSteps; ++step) {
                // The reference and the pass must each advance once per step, from the same scene,
                // because both compare with the overlaps they remember.
                const std::vector<Contact> expected = _reference.Step(_triggers);
                g_delivered.clear();
                Physics::RunContactPass();
                ASSERT_EQ(g_delivered, expected) << kLayoutNames[layout] << ", scene " << scene
                                                 << " (seed " << seed << "), step " << step;
                // Also catches a wrong set of lasting overlaps, which deliver nothing and so would
                // not show in the contacts.
                ASSERT_EQ(Physics::overlapCount(), _reference.overlaps())
                    << kLayoutNames[layout] << ", scene " << scene << ", step " << step;
                contacts += static_cast<int>(expected.size());
                Stir(maker);
            }
            Scene::Clear();
            // These pointers refer to the cleared scene, and the reference must start the next one
            // with no overlaps.
            _triggers.clear();
            _parents.clear();
            _reference = AllPairs();
            Physics::RunContactPass();  // the emptied field forgets the last overlaps
        }
    }
    // Guards against agreement over nothing. Each new overlap counts twice, so this asks for more
    // than 5000 of them.
    EXPECT_GT(contacts, 10000);  // the scenes do meet
}
}  // namespace
