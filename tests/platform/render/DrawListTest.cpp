// What the cameras see and in which order, before any pixel is drawn.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/RenderFixture.h"
#include "platform/sdl/render/DrawList.h"

namespace {
// Draw lists are built from small scenes and checked for what gets in, in which order and with
// what data. A list keeps flat arrays: a pass names a run of items by first index and count, and a
// trail item names a run of strip points the same way. The tests follow these indices back to the
// renderers they created. Build reads the scene as it stands at the call, so it comes after the
// setup and is repeated after a change.
std::vector<const Renderer*> Drawn(const DrawList& list, const DrawPass& pass) {
    std::vector<const Renderer*> out;
    for (int i = pass.firstItem; i < pass.firstItem + pass.itemCount; ++i) {
        out.push_back(list.items()[static_cast<size_t>(i)].renderer);
    }
    return out;
}

class DrawListTest : public RenderTest {
protected:
    DrawList list;
};

// One row for three renderers. They are created in index order, so the index also serves as the
// last tie-breaker.
struct OrderCase {
    const char* name;
    float z[3];
    int sortingOrder[3];
    int expected[3];  // indices of the renderers as created, in drawing order
};

TEST_F(DrawListTest, DrawsBackToFrontThenBySortingOrderThenCreation) {
    // In the last row renderers 1 and 2 share z = 0.3 and come before 0 at z = -0.2, although 0
    // has the lowest sorting order. Between the two, order 3 goes before 4, which gives 2, 1, 0.
    const OrderCase cases[] = {
        {"far first", {0.0f, 1.0f, -1.0f}, {0, 0, 0}, {1, 0, 2}},
        {"equal z: sorting order", {0.5f, 0.5f, 0.5f}, {2, -1, 0}, {1, 2, 0}},
        {"equal z and order: creation", {0.5f, 0.5f, 0.5f}, {0, 0, 0}, {0, 1, 2}},
        {"z beats sorting order", {-0.2f, 0.3f, 0.3f}, {-5, 4, 3}, {2, 1, 0}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows run within one test, so the camera and shapes of the previous row must go
        // first. A second camera would add a pass and break the size check below.
        Scene::Clear();
        AddCamera(Color::black());
        std::vector<const Renderer*> made;
        for (int i = 0; i < 3; ++i) {
            MeshRenderer* r = AddShape(Shader::Disc, Color::white(), {0.0f, 0.0f, c.z[i]}, 10.0f);
            r->sortingOrder = c.sortingOrder[i];
            made.push_back(r);
        }
        list.Build(0.0f);
        ASSERT_EQ(list.passes().size(), 1u);
        EXPECT_EQ(Drawn(list, list.passes()[0]),
                  (std::vector<const Renderer*>{made[c.expected[0]], made[c.expected[1]],
                                                made[c.expected[2]]}));
    }
}

TEST_F(DrawListTest, LeavesOutWhatTheCameraDoesNotSee) {
    Camera* camera = AddCamera(Color::black());
    camera->farClipPlane = 50.0f;
    // Each shape after this one is left out for a reason of its own, so a check that stops working
    // lets an extra renderer into the list.
    MeshRenderer* shown = AddShape(Shader::Disc, Color::white(), {}, 10.0f);
    AddShape(Shader::Disc, Color::white(), {}, 10.0f)->enabled = false;
    AddShape(Shader::Disc, Color::white(), {}, 10.0f)->gameObject().layer = Layer::UI;
    // The camera stands at z = -10, so this shape is 55 units away, past the limit of 50.
    AddShape(Shader::Disc, Color::white(), {0.0f, 0.0f, 45.0f}, 10.0f);   // beyond the far plane
    AddShape(Shader::Disc, Color::white(), {0.0f, 0.0f, -10.0f}, 10.0f);  // on the camera
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    // The shape itself is active, and only its parent is switched off.
    AddShape(Shader::Disc, Color::white(), {}, 10.0f, &hidden->transform());
    AddShape(Shader::Disc, Color::white(), {}, 10.0f)->SetSharedMaterial(nullptr);

    list.Build(0.0f);
    ASSERT_EQ(list.passes().size(), 1u);
    EXPECT_EQ(Drawn(list, list.passes()[0]), (std::vector<const Renderer*>{shown}));
}

TEST_F(DrawListTest, ItemsCarryWorldMatricesOfNestedObjects) {
    AddCamera(Color::black());
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().localPosition = {10.0f, 20.0f, 0.0f};
    parent->transform().localScale = {2.0f, 2.0f, 2.0f};
    MeshRenderer* child =
        AddShape(Shader::Disc, Color::white(), {1.0f, 1.0f, 0.5f}, 3.0f, &parent->transform());
    list.Build(0.0f);
    ASSERT_EQ(list.items().size(), 1u);
    const Matrix4x4 expected = child->transform().localToWorldMatrix();
    const DrawItem& item = list.items()[0];
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(item.world.m[c][r], expected.m[c][r]);
        }
    }
    // The item's z is the world z: 0 + 2 * 0.5 = 1.0. Sorting by the local 0.5 would misplace
    // nested objects.
    EXPECT_EQ(item.z, 1.0f);
}

// The cameras are created out of depth order, and the disabled one has a depth between the other
// two, so neither creation order nor a missed flag can pass.
TEST_F(DrawListTest, CamerasDrawInIncreasingDepth) {
    Camera* top = AddCamera(Color::black(), 5.0f);
    Camera* bottom = AddCamera(Color::black(), -1.0f);
    Camera* off = AddCamera(Color::black(), 0.0f);
    off->enabled = false;
    list.Build(0.0f);
    ASSERT_EQ(list.passes().size(), 2u);
    EXPECT_EQ(list.passes()[0].camera, bottom);
    EXPECT_EQ(list.passes()[1].camera, top);
}

// The game's filter: the main camera draws into a render texture that a grayscale quad in
// front of the filter camera shows.
class GrayFilterListTest : public DrawListTest {
protected:
    // The render texture links the two cameras: it is the main camera's target and the quad's
    // _MainTex. The filter camera sees the Filter layer alone, which holds just the quad.
    void Build(float amount) {
        main = AddCamera(Color(0.2f, 0.4f, 0.6f), 0.0f);
        main->targetTexture = &texture;
        disc = AddShape(Shader::Disc, Color(1.0f, 0.0f, 0.0f), {}, 10.0f);
        filter = AddCamera(Color::black(), 1.0f);
        filter->cullingMask = Layer::Bit(Layer::Filter);
        MeshRenderer* quad = AddShape(Shader::Grayscale, Color::white(), {}, 200.0f);
        quad->gameObject().layer = Layer::Filter;
        quad->material()->SetTexture("_MainTex", &texture);
        quad->material()->SetFloat("_LuminosityAmount", amount);
        list.Build(0.0f);
    }
    // The camera and the material are given this texture's address, so it lives in the fixture
    // rather than in Build.
    RenderTexture texture{200, 200, 16};
    Camera* main = nullptr;
    Camera* filter = nullptr;
    MeshRenderer* disc = nullptr;
};

TEST_F(GrayFilterListTest, DrawsTheFilteredCameraInPlaceOfTheQuad) {
    Build(0.75f);
    ASSERT_EQ(list.passes().size(), 2u);
    const DrawPass& first = list.passes()[0];
    const DrawPass& second = list.passes()[1];
    // The filter camera's pass comes first despite its greater depth, 1 against 0. The main
    // camera's pass then stands where the quad would have been drawn and carries the quad's amount
    // as its gray value.
    EXPECT_EQ(first.camera, filter);
    EXPECT_EQ(first.itemCount, 0);  // the quad itself is not drawn
    EXPECT_EQ(first.gray, 0.0f);
    EXPECT_EQ(second.camera, main);
    EXPECT_TRUE(second.clear);
    EXPECT_EQ(second.gray, 0.75f);
    EXPECT_EQ(Drawn(list, second), (std::vector<const Renderer*>{disc}));
}

TEST_F(GrayFilterListTest, ACameraDrawingIntoATextureNobodyShowsIsNotDrawn) {
    Build(1.0f);
    // With the filter camera off, no camera sees the quad and so nothing shows the texture.
    // Building again must also drop the two passes of the first build.
    filter->gameObject().SetActive(false);
    list.Build(0.0f);
    EXPECT_TRUE(list.passes().empty());
}

TEST_F(DrawListTest, TrailNarrowsAndFadesFromHeadToTail) {
    AddCamera(Color::black());
    TrailRenderer* trail =
        AddMovedTrail({-80.0f, 0.0f, 0.0f}, {80.0f, 0.0f, 0.0f}, 9, 0.1f, Color(1.0f, 0.5f, 0.0f));
    trail->startWidth = 20.0f;
    trail->endWidth = 2.0f;
    trail->startColor = Color::white();
    trail->endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    list.Build(Time::time());
    ASSERT_EQ(list.items().size(), 1u);
    const DrawItem& item = list.items()[0];
    ASSERT_EQ(item.kind, DrawItem::Kind::Trail);
    ASSERT_EQ(item.stripCount, 9);  // the last sample lies under the head
    // The width starts at 0, so even the tail must have some width. The alpha starts below 0
    // because the tail may be fully transparent and still has to pass the strict comparison.
    float previousWidth = 0.0f, previousAlpha = -1.0f;
    for (int i = 0; i < item.stripCount; ++i) {  // oldest first
        const StripPoint& s = list.strips()[static_cast<size_t>(item.firstStrip + i)];
        const float width = (s.left - s.right).magnitude();
        EXPECT_GT(width, previousWidth);
        EXPECT_GT(s.color.a, previousAlpha);
        // The trail's own colors are white, so the green of 0.5 comes from the material color
        // multiplied in.
        EXPECT_FLOAT_EQ(s.color.g, 0.5f);
        previousWidth = width;
        previousAlpha = s.color.a;
    }
    // Index 8 is the last of the nine points, the head, and it takes startWidth and startColor:
    // "start" means the newest end. The trail moves along x, so its edges lie above and below the
    // head and share its x of 80.
    const StripPoint& head = list.strips()[static_cast<size_t>(item.firstStrip + 8)];
    EXPECT_FLOAT_EQ((head.left - head.right).magnitude(), 20.0f);
    EXPECT_FLOAT_EQ(head.color.a, 1.0f);
    EXPECT_FLOAT_EQ(head.left.x, 80.0f);
}

TEST_F(DrawListTest, TrailWithTimeZeroDrawsNothing) {
    AddCamera(Color::black());
    TrailRenderer* trail =
        AddMovedTrail({0.0f, 0.0f, 0.0f}, {50.0f, 0.0f, 0.0f}, 5, 0.1f, Color::white());
    trail->SetTime(0.0f);
    list.Build(Time::time());
    // No item is made at all, rather than one with an empty strip.
    EXPECT_TRUE(list.items().empty());
}

TEST(GrayBlend, KeepsAlphaAndReachesTheLuminance) {
    const Color c(0.8f, 0.4f, 0.2f, 0.5f);
    const float y = Gray::Luminance(c);
    EXPECT_EQ(Gray::Blend(c, 0.0f), c);
    const Color full = Gray::Blend(c, 1.0f);
    EXPECT_FLOAT_EQ(full.r, y);
    EXPECT_FLOAT_EQ(full.g, y);
    EXPECT_FLOAT_EQ(full.b, y);
    EXPECT_EQ(full.a, 0.5f);
    // Two blends of one half leave 0.5 * 0.5 = 0.25 of the original color, so together they equal
    // one blend of 0.75.
    EXPECT_FLOAT_EQ(Gray::Combine(0.5f, 0.5f), 0.75f);
}
}  // namespace
