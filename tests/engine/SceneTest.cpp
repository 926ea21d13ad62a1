// The scene graph and the renderers' material sharing.
#include <gtest/gtest.h>

#include "engine/render.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace {
class Marker : public Component {
public:
    int id = 0;
};

class SceneTest : public ::testing::Test {
protected:
    void TearDown() override { Scene::Clear(); }
};

TEST_F(SceneTest, ParentingMovesOwnershipAndComposesPositions) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    parent->transform().localPosition = Vector3(1.0f, 2.0f, 0.0f);
    child->transform().localPosition = Vector3(0.5f, -1.0f, -0.3f);
    EXPECT_EQ(child->transform().position(), Vector3(1.5f, 1.0f, -0.3f));
    EXPECT_EQ(Scene::Roots().size(), 1u);
    EXPECT_EQ(parent->transform().Find("Child"), &child->transform());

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
    EXPECT_EQ(child->transform().position(), Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(child->transform().localToWorldMatrix().GetScale().x, 2.0f);
}

TEST_F(SceneTest, AnInactiveParentHidesItsWholeSubtree) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(SceneTest, FindObjectOfTypeSearchesEveryRootAndChild) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", &a->transform());
    b->AddComponent<Marker>()->id = 7;
    ASSERT_NE(Scene::FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(Scene::FindObjectOfType<Marker>()->id, 7);
    GameObject::Destroy(b);
    EXPECT_EQ(Scene::FindObjectOfType<Marker>(), nullptr);
}

TEST_F(SceneTest, PrefabsBuildAFreshHierarchyEachTime) {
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
    for (int i = 0; i < 5; ++i) {
        object->transform().localPosition = Vector3(static_cast<float>(i), 0.0f, 0.0f);
        trail->Sample(0.25f * static_cast<float>(i));
    }
    EXPECT_EQ(trail->pointCount(), 4);  // the point born at 0 has lived its second
    EXPECT_FLOAT_EQ(trail->point(0).position.x, 1.0f);
    trail->SetTime(0.0f);
    EXPECT_EQ(trail->pointCount(), 0);
}

TEST_F(SceneTest, ScreenToWorldUsesTheBottomLeftOrigin) {
    GameObject* object = GameObject::Create("Camera");
    object->transform().localPosition = Vector3(0.0f, 0.0f, -10.0f);
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = 10.0f;
    RenderTexture target(100, 200, 16);  // fixes the pixel size without a system backend
    camera->targetTexture = &target;
    EXPECT_EQ(camera->ScreenToWorldPoint(Vector3(50.0f, 100.0f, 0.0f)),
              Vector3(0.0f, 0.0f, -10.0f));
    EXPECT_EQ(camera->ScreenToWorldPoint(Vector3(0.0f, 0.0f, 10.0f)), Vector3(-5.0f, -10.0f, 0.0f));
    EXPECT_EQ(camera->WorldToScreenPoint(Vector3(5.0f, 10.0f, 0.0f)),
              Vector3(100.0f, 200.0f, 10.0f));
}
}  // namespace
