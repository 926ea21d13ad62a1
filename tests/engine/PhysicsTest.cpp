// The contact pass: begin-contacts once per overlap, both sides, in creation order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics.h"
#include "engine/scene.h"

namespace {
// Places sphere triggers in a scene, runs the contact pass by hand and checks which enter
// callbacks fire and in what order. Each callback writes to g_log, where "a>b" means that a was
// told of b. The pass remembers overlaps from one run to the next, so several tests run it
// repeatedly while moving or disabling a trigger in between.
std::vector<std::string> g_log;

class PhysicsTest : public ::testing::Test {
protected:
    void TearDown() override {
        Scene::Clear();
        g_log.clear();
    }
    SphereCollider* Trigger(const std::string& name, Vector3 position, float radius = 1.0f) {
        GameObject* object = GameObject::Create(name);
        object->transform().localPosition = position;
        auto* collider = object->AddComponent<SphereCollider>();
        collider->radius = radius;
        // The name is captured by value because the callback outlives this call.
        collider->onTriggerEnter = [name](SphereCollider& other) {
            g_log.push_back(name + ">" + other.gameObject().name);
        };
        return collider;
    }
};

// With radii of 1 the reach is 2: at 1.5 they overlap, at 3 they are apart, and at (1, 1), about
// 1.41 away, they overlap again and report anew.
TEST_F(PhysicsTest, BothTriggersLearnOfAContactOnceWhileTheyOverlap) {
    Trigger("a", {0.0f, 0.0f});
    SphereCollider* b = Trigger("b", {1.5f, 0.0f});
    Physics::RunContactPass();
    Physics::RunContactPass();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a>b", "b>a"}));

    b->transform().localPosition = {3.0f, 0.0f, 0.0f};  // apart
    Physics::RunContactPass();
    b->transform().localPosition = {1.0f, 1.0f, 0.0f};  // together again
    Physics::RunContactPass();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a>b", "b>a", "a>b", "b>a"}));
}

// The distance of 2 equals the sum of the radii, so the overlap test has to be strict.
TEST_F(PhysicsTest, TouchingCirclesDoNotOverlap) {
    Trigger("a", {0.0f, 0.0f});
    Trigger("b", {2.0f, 0.0f});
    Physics::RunContactPass();
    EXPECT_TRUE(g_log.empty());
}

// Both pairs are 0.5 apart. The a-d pair comes first because a was created first, although b and c
// lie further left.
TEST_F(PhysicsTest, ContactsArriveInCreationOrderWhateverThePositions) {
    Trigger("a", {10.0f, 0.0f});
    Trigger("b", {0.0f, 0.0f});
    Trigger("c", {0.5f, 0.0f});
    Trigger("d", {10.5f, 0.0f});
    Physics::RunContactPass();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a>d", "d>a", "b>c", "c>b"}));
}

TEST_F(PhysicsTest, AContactIsSkippedWhenAnEarlierCallbackSwitchedATriggerOff) {
    SphereCollider* a = Trigger("a", {0.0f, 0.0f});
    SphereCollider* b = Trigger("b", {0.5f, 0.0f});
    Trigger("c", {-0.5f, 0.0f});
    // Replaces the logging callback that Trigger installed, so it has to write its own entry.
    a->onTriggerEnter = [b](SphereCollider& other) {
        g_log.push_back("a>" + other.gameObject().name);
        b->gameObject().SetActive(false);  // a takes b's object off the field
    };
    Physics::RunContactPass();
    // a-b: a hears of b and hides it, so b hears nothing; a-c goes on; b-c is skipped.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a>b", "a>c", "c>a"}));
}

TEST_F(PhysicsTest, ADisabledTriggerForgetsItsOverlapsAndReportsAgainWhenBack) {
    Trigger("a", {0.0f, 0.0f});
    SphereCollider* b = Trigger("b", {0.5f, 0.0f});
    Physics::RunContactPass();
    b->enabled = false;
    // This pass, run while b is disabled, drops the remembered pair, which makes the overlap new
    // when b returns.
    Physics::RunContactPass();
    EXPECT_EQ(Physics::overlapCount(), 0);
    b->enabled = true;
    Physics::RunContactPass();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a>b", "b>a", "a>b", "b>a"}));
}

// Without the parent's scale the reach would be 0.5 + 1.0 = 1.5, short of the 1.9 between them.
// Two entries are one contact heard by both sides.
TEST_F(PhysicsTest, RadiusFollowsTheWorldScaleOfTheHierarchy) {
    GameObject* parent = GameObject::Create("field");
    parent->transform().localScale = {2.0f, 2.0f, 1.0f};
    SphereCollider* a = Trigger("a", {0.0f, 0.0f}, 0.5f);
    a->transform().SetParent(&parent->transform());
    Trigger("b", {1.9f, 0.0f}, 1.0f);  // reach 1.0 + 1.0 with the parent's scale
    Physics::RunContactPass();
    EXPECT_EQ(g_log.size(), 2u);
}
}  // namespace
