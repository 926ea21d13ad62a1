// The scene graph and the renderers' material sharing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace {
// Exercises the scene graph, from parenting, activity and lookup to prefabs, and then the
// renderers, trails and camera that hang on its objects. Each test builds a small tree through
// GameObject::Create, changes it and reads back positions, counts or flags. The changes must show
// at once, since no frame loop runs here, and trail tests pass the time in by hand. Marker is a
// bare component for the type search to find, while ActivityLog keeps the activity changes it is
// told of.
class Marker : public Component {
public:
    int id = 0;
};

class SceneTest : public ::testing::Test {
protected:
    // The scene is shared by all tests, and counts such as the number of roots hold only if each
    // one starts with it empty.
    void TearDown() override { Scene::Clear(); }
};

TEST_F(SceneTest, ParentingMovesOwnershipAndComposesPositions) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    parent->transform().localPosition = Vector3(1.0f, 2.0f, 0.0f);
    child->transform().localPosition = Vector3(0.5f, -1.0f, -0.3f);
    // The parent's scale is 1, so the positions simply add: (1, 2, 0) + (0.5, -1, -0.3) = (1.5, 1,
    // -0.3).
    EXPECT_EQ(child->transform().position(), Vector3(1.5f, 1.0f, -0.3f));
    EXPECT_EQ(Scene::Roots().size(), 1u);
    EXPECT_EQ(parent->transform().Find("Child"), &child->transform());

    // Passing true keeps the world position, so the child stays at (1.5, 1, -0.3) and its local
    // position has to take up the parent's offset. It also becomes a root, which raises the count
    // to two.
    child->transform().SetParent(nullptr, true);
    EXPECT_EQ(Scene::Roots().size(), 2u);
    EXPECT_EQ(child->transform().position(), Vector3(1.5f, 1.0f, -0.3f));
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(SceneTest, ScaleOfAParentScalesItsChildren) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    parent->transform().localScale = Vector3(2.0f, 2.0f, 1.0f);
    child->transform().localPosition = Vector3(1.0f, 0.0f, 0.0f);
    // The parent's scale stretches the child's offset as well as its size: 1 * 2 = 2 along x.
    EXPECT_EQ(child->transform().position(), Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(child->transform().localToWorldMatrix().GetScale().x, 2.0f);
}

TEST_F(SceneTest, AnInactiveParentHidesItsWholeSubtree) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    parent->SetActive(false);
    // Switching the parent off leaves the child's own flag alone; only its state in the hierarchy
    // changes.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

// Hears of its object coming on and going off, as the host's registries do.
class ActivityLog : public Component {
public:
    std::vector<bool> heard;

protected:
    void OnActiveInHierarchyChanged(bool active) override { heard.push_back(active); }
};

TEST_F(SceneTest, ActivityInTheHierarchyFollowsEverySwitchAndMove) {
    GameObject* root = GameObject::Create("Root");
    GameObject* parent = GameObject::Create("Parent", &root->transform());
    GameObject* child = GameObject::Create("Child", &parent->transform());
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    auto* log = child->AddComponent<ActivityLog>();
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool active;
    };
    // The cases run in order, each starting from the tree the one before left, so moving or
    // removing one changes what the later ones test.
    const std::vector<Case> cases = {
        {"the root goes off", [&] { root->SetActive(false); }, false},
        {"the child goes off under an inactive root", [&] { child->SetActive(false); }, false},
        {"the root comes back, the child is still off", [&] { root->SetActive(true); }, false},
        {"the child comes back", [&] { child->SetActive(true); }, true},
        {"switching on what is on changes nothing", [&] { parent->SetActive(true); }, true},
        {"the parent moves under an inactive root",
         [&] {
             elsewhere->SetActive(false);
             parent->transform().SetParent(&elsewhere->transform());
         },
         false},
        {"the child moves out to be a root", [&] { child->transform().SetParent(nullptr); }, true},
        {"the child moves back under the inactive one",
         [&] { child->transform().SetParent(&parent->transform()); }, false},
        {"the inactive root comes on", [&] { elsewhere->SetActive(true); }, true},
    };
    std::vector<bool> heard{true};  // added to an active object
    for (const Case& c : cases) {
        const bool before = child->activeInHierarchy();
        c.apply();
        EXPECT_EQ(child->activeInHierarchy(), c.active) << c.change;
        // The expected list grows only when the child's state in the hierarchy flips, so a notice
        // sent without a change would show as an extra entry. Over the nine cases it becomes true,
        // false, true, false, true, false, true.
        if (c.active != before) {
            heard.push_back(c.active);
        }
        EXPECT_EQ(log->heard, heard) << c.change;
    }
    GameObject* hidden = GameObject::Create("Hidden", &child->transform());
    hidden->SetActive(false);
    EXPECT_TRUE(hidden->AddComponent<ActivityLog>()->heard.empty());  // nothing to hear yet
}

TEST_F(SceneTest, AnObjectCountsItsChildrenWhoseOwnFlagIsOn) {
    GameObject* pool = GameObject::Create("Pool");
    GameObject* other = GameObject::Create("Other");
    GameObject* a = GameObject::Create("A", &pool->transform());
    GameObject* b = GameObject::Create("B", &pool->transform());
    // Reads both parents together, pool first, so a move that updates only one of them is caught.
    const auto counts = [&] {
        return std::vector<int>{pool->transform().activeChildCount(),
                                other->transform().activeChildCount()};
    };
    EXPECT_EQ(counts(), (std::vector<int>{2, 0}));
    a->SetActive(false);
    // Repeated on purpose: switching off what is already off must not lower the count a second
    // time.
    a->SetActive(false);
    EXPECT_EQ(counts(), (std::vector<int>{1, 0}));
    pool->SetActive(false);  // the children's own flags are what count
    EXPECT_EQ(counts(), (std::vector<int>{1, 0}));
    // Each child takes its own flag along: b arrives switched on and counts, while a arrives
    // switched off and does not. The pool, itself inactive, drops to zero.
    b->transform().SetParent(&other->transform());
    a->transform().SetParent(&other->transform());
    EXPECT_EQ(counts(), (std::vector<int>{0, 1}));
    a->SetActive(true);
    EXPECT_EQ(counts(), (std::vector<int>{0, 2}));
    // Destroying a child that is switched on must take it out of its parent's count at once.
    GameObject::Destroy(b);
    EXPECT_EQ(counts(), (std::vector<int>{0, 1}));
}

TEST_F(SceneTest, FindObjectOfTypeSearchesEveryRootAndChild) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", &a->transform());
    // The marker sits on a child, so the search has to go below the roots to find it.
    b->AddComponent<Marker>()->id = 7;
    ASSERT_NE(Scene::FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(Scene::FindObjectOfType<Marker>()->id, 7);
    GameObject::Destroy(b);
    // The component is gone from the search as soon as its object is destroyed, with no frame
    // needed in between.
    EXPECT_EQ(Scene::FindObjectOfType<Marker>(), nullptr);
}

TEST_F(SceneTest, PrefabsBuildAFreshHierarchyEachTime) {
    // A prefab is a function that builds its objects under the given parent and returns the top
    // one, so each Instantiate runs it again and shares nothing with the earlier copy.
    const Prefab ball = [](Transform* parent) {
        GameObject* root = GameObject::Create("Ball", parent);
        GameObject::Create("Label", &root->transform());
        return root;
    };
    GameObject* pool = GameObject::Create("Pool");
    GameObject* first = Instantiate(ball, &pool->transform());
    GameObject* second = Instantiate(ball, &pool->transform());
    EXPECT_NE(first, second);
    EXPECT_EQ(pool->transform().childCount(), 2);
    // The label hangs under its own ball, so it counts there and not among the pool's children.
    EXPECT_EQ(second->transform().childCount(), 1);
}

TEST_F(SceneTest, ARendererCopiesItsSharedMaterialOnlyWhenAsked) {
    Material shared(Shader::Disc, "Player");
    shared.color = Color(0.1f, 0.2f, 0.3f, 1.0f);
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* ra = a->AddComponent<MeshRenderer>();
    auto* rb = b->AddComponent<MeshRenderer>();
    ra->SetSharedMaterial(&shared);
    rb->SetSharedMaterial(&shared);

    // Asking for material() gives this renderer its own copy, which keeps the shader. The change
    // of colour therefore reaches neither the shared material nor the other renderer, which still
    // draws with it.
    ra->material()->color = Color(1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(shared.color, Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(rb->drawnMaterial()->color, shared.color);
    EXPECT_EQ(ra->drawnMaterial()->color, Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(ra->drawnMaterial()->shader, Shader::Disc);

    ra->SetSharedMaterial(&shared);  // a new assignment drops the own copy
    EXPECT_FALSE(ra->hasOwnMaterial());
    EXPECT_EQ(ra->drawnMaterial(), &shared);
}

TEST_F(SceneTest, TrailPointsExpireAfterTheirTime) {
    GameObject* object = GameObject::Create("Ball");
    auto* trail = object->AddComponent<TrailRenderer>();
    trail->time = 1.0f;
    // Samples at 0, 0.25, 0.5, 0.75 and 1 s, with x going from 0 to 4. At 1 s the first point is
    // exactly as old as the trail's time and is dropped, so the oldest one left is at x = 1.
    for (int i = 0; i < 5; ++i) {
        object->transform().localPosition = Vector3(static_cast<float>(i), 0.0f, 0.0f);
        trail->Sample(0.25f * static_cast<float>(i));
    }
    EXPECT_EQ(trail->pointCount(), 4);  // the point born at 0 has lived its second
    EXPECT_FLOAT_EQ(trail->point(0).position.x, 1.0f);
    // A shorter time set through SetTime applies at once, without waiting for the next sample.
    trail->SetTime(0.0f);
    EXPECT_EQ(trail->pointCount(), 0);
}

// The host samples only trails on active objects and those still holding points: a trail
// switched off keeps ageing until its last point has gone, and samples again once back on.
TEST_F(SceneTest, ATrailSwitchedOffStillLetsItsPointsExpire) {
    GameObject* object = GameObject::Create("Ball");
    auto* trail = object->AddComponent<TrailRenderer>();
    trail->time = 1.0f;
    // The object never moves in this test, so any minimum distance above zero could keep the
    // second point from being added.
    trail->minVertexDistance = 0.0f;
    RenderRegistry::SampleTrails(0.0f);
    RenderRegistry::SampleTrails(0.5f);
    object->SetActive(false);
    RenderRegistry::SampleTrails(0.75f);
    EXPECT_EQ(trail->pointCount(), 2);  // nothing new while off
    // The points were born at 0 and 0.5 with one second to live, so the first goes at 1.0 and the
    // second at 1.5, both while the object is off.
    RenderRegistry::SampleTrails(1.0f);
    EXPECT_EQ(trail->pointCount(), 1);
    RenderRegistry::SampleTrails(1.5f);
    EXPECT_EQ(trail->pointCount(), 0);
    object->SetActive(true);
    RenderRegistry::SampleTrails(2.0f);
    EXPECT_EQ(trail->pointCount(), 1);
    // The birth time shows that this is a new point from the sample just taken and not an old one
    // kept through the pause.
    EXPECT_FLOAT_EQ(trail->point(0).birth, 2.0f);
}

TEST_F(SceneTest, ScreenToWorldUsesTheBottomLeftOrigin) {
    GameObject* object = GameObject::Create("Camera");
    object->transform().localPosition = Vector3(0.0f, 0.0f, -10.0f);
    auto* camera = object->AddComponent<Camera>();
    // Half the height of the view in world units: 20 units over 200 pixels is 0.1 unit a pixel, so
    // the 100 pixels across cover 10 units.
    camera->orthographicSize = 10.0f;
    RenderTexture target(100, 200, 16);  // fixes the pixel size without a system backend
    camera->targetTexture = &target;
    // The middle pixel maps to the camera's own x and y. The z passed in is the distance in front
    // of the camera, so 0 gives the camera's z of -10, and 10 in the next check gives 0.
    EXPECT_EQ(camera->ScreenToWorldPoint(Vector3(50.0f, 100.0f, 0.0f)),
              Vector3(0.0f, 0.0f, -10.0f));
    EXPECT_EQ(camera->ScreenToWorldPoint(Vector3(0.0f, 0.0f, 10.0f)), Vector3(-5.0f, -10.0f, 0.0f));
    // The way back: 5 units right and 10 up from the centre is the top right corner, and z comes
    // out as the distance of 10 from the camera.
    EXPECT_EQ(camera->WorldToScreenPoint(Vector3(5.0f, 10.0f, 0.0f)),
              Vector3(100.0f, 200.0f, 10.0f));
}
}  // namespace
