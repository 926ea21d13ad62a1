// Sheets over the whole screen are folded into the colors below them instead of being blended
// over the picture: which sprites count as such a sheet, that the fold is the blend, and that
// the picture comes out as if the sheet had been drawn.
#include "platform/sdl/render/ScreenCovers.h"

#include <gtest/gtest.h>

#include "engine/ui/UIFixture.h"
#include "platform/render/RenderFixture.h"

namespace {
// The fixture's screen is 640 x 960 pixels: 1280 x 1920 interface units.
constexpr float kHalfWidth = 640.0f;
// Half sizes, because a sheet at the origin is centred on the screen: to cover it, the sheet must
// reach from -640 to 640 across and from -960 to 960 up.
constexpr float kHalfHeight = 960.0f;

class ScreenCoversTest : public UITest {
protected:
    // Each sheet hangs directly under the UI root and stays there until the test ends, so in the
    // draw list and picture tests all the sheets made so far take part, ordered by their depth.
    UISprite* Sheet(Vector2 size, Color color, int depth, UISprite::Shape shape = {}) {
        GameObject* object = GameObject::Create("Sheet", &root->transform());
        auto* sprite = object->AddComponent<UISprite>();
        sprite->shape = shape;
        sprite->width = static_cast<int>(size.x);
        sprite->height = static_cast<int>(size.y);
        sprite->color = color;
        sprite->depth = depth;
        return sprite;
    }
    // Uses only the sprite's own placement and leaves out its parents, so the sizes in the cases
    // compare directly with the half sizes above.
    static Matrix4x4 WorldOf(const UISprite& sprite) {
        const Transform& t = sprite.transform();
        return Matrix4x4::TRS(t.localPosition, t.localEulerAngles, t.localScale);
    }
};

TEST_F(ScreenCoversTest, OnlyAFilledUnturnedSheetOverTheWholeScreenCovers) {
    struct Case {
        const char* what;
        Vector2 size;
        UISprite::Shape shape;
        float radius;
        Vector3 position;
        float turn;
        bool covers;
    };
    // A 1279-unit sheet reaches only 639.5 of the needed 640. At 1400 wide the side edges lie at
    // 700, so corners of radius 40 begin at 660, past the screen's edge, and cut nothing visible.
    // The pill, the ring and the turned sheet are refused whatever their size: even turned by 30
    // degrees, a 4000-unit square would still reach past the screen's corners.
    const Case cases[] = {
        {"exactly the screen", {1280, 1920}, UISprite::Shape::RoundedRect, 0, {}, 0, true},
        {"far past it", {4000, 4000}, UISprite::Shape::RoundedRect, 0, {}, 0, true},
        {"one unit short", {1279, 1920}, UISprite::Shape::RoundedRect, 0, {}, 0, false},
        {"moved off one edge", {1280, 1920}, UISprite::Shape::RoundedRect, 0, {1, 0, 0}, 0, false},
        {"corners rounded on the screen",
         {1280, 1920},
         UISprite::Shape::RoundedRect,
         40,
         {},
         0,
         false},
        {"corners rounded off the screen",
         {1400, 1920},
         UISprite::Shape::RoundedRect,
         40,
         {},
         0,
         true},
        {"a pill", {4000, 4000}, UISprite::Shape::Pill, 0, {}, 0, false},
        {"a ring", {4000, 4000}, UISprite::Shape::Ring, 0, {}, 0, false},
        {"turned", {4000, 4000}, UISprite::Shape::RoundedRect, 0, {}, 30, false},
    };
    for (const Case& c : cases) {
        UISprite* sprite = Sheet(c.size, Color(0, 0, 0, 0.5f), 0, c.shape);
        sprite->radius = c.radius;
        sprite->transform().localPosition = c.position;
        sprite->transform().localEulerAngles = {0, 0, c.turn};
        EXPECT_EQ(ScreenCovers::Covers(*sprite, WorldOf(*sprite), kHalfWidth, kHalfHeight),
                  c.covers)
            << c.what;
    }
}

TEST(ColorFoldTest, AFoldIsTheBlendOfItsSheetsInOrder) {
    const Color below(0.8f, 0.4f, 0.1f, 0.7f);
    const Color veil(0.0f, 0.0f, 0.0f, 0.35f);
    const Color dimmer(0.2f, 0.3f, 0.4f, 0.5f);
    // The reference blend, written out by hand: each channel moves toward the sheet by the sheet's
    // alpha, while the alpha of the color below passes through.
    auto blend = [](Color c, Color sheet) {
        return Color(c.r + (sheet.r - c.r) * sheet.a, c.g + (sheet.g - c.g) * sheet.a,
                     c.b + (sheet.b - c.b) * sheet.a, c.a);
    };
    const Color once = ColorFold::Sheet(veil).Apply(below);
    const Color expectedOnce = blend(below, veil);
    // Then adds a sheet lying above the ones already folded, and the order matters. Red goes 0.8
    // to 0.52 under the veil and to 0.36 under the dimmer; the other way round it would end at
    // 0.325.
    const Color twice = ColorFold::Sheet(veil).Then(ColorFold::Sheet(dimmer)).Apply(below);
    const Color expectedTwice = blend(blend(below, veil), dimmer);
    for (auto [got, want] : {std::pair{once, expectedOnce}, std::pair{twice, expectedTwice}}) {
        EXPECT_NEAR(got.r, want.r, 1e-6f);
        EXPECT_NEAR(got.g, want.g, 1e-6f);
        EXPECT_NEAR(got.b, want.b, 1e-6f);
        EXPECT_EQ(got.a, below.a) << "a sheet changes what a color blends toward, not how much";
    }
    // A fully opaque sheet keeps nothing of what is below it, so things under it need not be
    // drawn. With the veil's alpha of 0.35, 0.65 of the color below remains.
    EXPECT_TRUE(ColorFold::Sheet(Color(0, 0, 0, 1)).hides());
    EXPECT_FALSE(ColorFold::Sheet(veil).hides());
}

TEST_F(ScreenCoversTest, EachItemIsFoldedByTheCoversAfterIt) {
    UISprite* low = Sheet({100, 100}, Color(1, 1, 1, 1), 0);
    Sheet({2000, 2000}, Color(0, 0, 0, 0.5f), 1);
    UISprite* middle = Sheet({100, 100}, Color(1, 1, 1, 1), 2);
    Sheet({2000, 2000}, Color(0, 0, 0, 0.5f), 3);
    UISprite* top = Sheet({100, 100}, Color(1, 1, 1, 1), 4);
    UIDrawList list;
    list.Build();
    ScreenCovers covers;
    // Find works on the built list, and the indexes given to IsCover and After are positions in
    // that same list, so Build has to come first.
    covers.Find(list.items(), kHalfWidth, kHalfHeight);
    ASSERT_EQ(list.items().size(), 5u);
    // Two half-transparent covers lie over the lowest sprite, which keeps 0.5 * 0.5 = 0.25; the
    // middle one has a single cover above it and the top one none. The -1 entries stand at the
    // covers themselves and are not compared.
    const float keep[] = {0.25f, -1, 0.5f, -1, 1.0f};
    const UISprite* shapes[] = {low, nullptr, middle, nullptr, top};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(covers.IsCover(i), shapes[i] == nullptr) << i;
        if (shapes[i] != nullptr) {
            EXPECT_FLOAT_EQ(covers.After(i).keep, keep[i]) << i;
        }
    }
    // The world lies below the whole interface, so it is folded by both covers, like the lowest
    // sprite.
    EXPECT_FLOAT_EQ(covers.World().keep, 0.25f);
}

class ScreenCoverPictureTest : public ScreenCoversTest {
protected:
    void SetUp() override {
        // The base goes first because it restores the static state and installs the screen; the
        // world camera is then added beside the UI root to give the picture a clear color.
        ScreenCoversTest::SetUp();
        GameObject* world = GameObject::Create("World camera");
        world->transform().localPosition = {0.0f, 0.0f, -10.0f};
        world->AddComponent<Camera>()->backgroundColor = Color(0.2f, 0.6f, 1.0f);
    }
};

TEST_F(ScreenCoverPictureTest, TheWorldAndTheInterfaceBelowAVeilShowAsBlended) {
    Sheet({200, 200}, Color(1.0f, 1.0f, 1.0f, 1.0f), 0)->transform().localPosition = {300, 0, 0};
    Sheet({4000, 4000}, Color(0.0f, 0.0f, 0.0f, 0.5f), 1);
    Sheet({200, 200}, Color(1.0f, 0.0f, 0.0f, 1.0f), 2)->transform().localPosition = {-300, 0, 0};
    Picture picture(640, 960);
    ASSERT_TRUE(picture.Render());
    // The clear is 51, 153, 255 in bytes, and half of it under the black veil is 26, 77, 128. This
    // point lies above both small sprites, so only the clear and the veil meet there.
    EXPECT_LE(Distance(picture.At(320, 100), {26, 77, 128, 255}), 3) << "the clear, veiled";
    // An offset of 300 units is 150 pixels, hence the points at 320 + 150 and 320 - 150.
    EXPECT_LE(Distance(picture.At(320 + 150, 480), {128, 128, 128, 255}), 3) << "a sprite, veiled";
    EXPECT_LE(Distance(picture.At(320 - 150, 480), {255, 0, 0, 255}), 3) << "above the veil";
}

TEST_F(ScreenCoverPictureTest, AnOpaqueCoverShowsAloneWithWhatIsAboveIt) {
    Sheet({200, 200}, Color(1.0f, 1.0f, 1.0f, 1.0f), 0);
    Sheet({4000, 4000}, Color(0.0f, 0.0f, 0.0f, 1.0f), 1);
    Sheet({200, 200}, Color(0.0f, 1.0f, 0.0f, 1.0f), 2)->transform().localPosition = {-300, 0, 0};
    Picture picture(640, 960);
    ASSERT_TRUE(picture.Render());
    // The white sprite lies at this point and the bare clear at the next; both must come out
    // black, since the cover leaves nothing of either.
    EXPECT_LE(Distance(picture.At(320, 480), {0, 0, 0, 255}), 1);
    EXPECT_LE(Distance(picture.At(320, 100), {0, 0, 0, 255}), 1);
    EXPECT_LE(Distance(picture.At(320 - 150, 480), {0, 255, 0, 255}), 3);
}
}  // namespace
