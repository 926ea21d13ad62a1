// A software-rendered picture of the toolkit's pieces over a world camera's clear: a pill
// button with its caption, a round icon button (disc, ring, icon glyph), a label and a
// translucent panel. Checked at telling pixels; with PLIMBO_UI_PICTURE=FILE.png in the
// environment the picture is also written out to be looked at.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <functional>

#include "engine/ui/UIFixture.h"
#include "platform/font.h"
#include "platform/render/RenderFixture.h"
#include "platform/sdl/render/UITextMeasure.h"

namespace {
const Color kBackground(0.0627f, 0.0627f, 0.0627f);
const Color kOrange(1.0f, 0.55f, 0.1f);
const Color kFrame(0.9686f, 0.9686f, 0.9686f);
const Color kBase(0.25f, 0.25f, 0.3f);
constexpr const char* kSpeakerIcon = "\xee\x81\x90";  // U+E050, "volume up"

bool Near(Rgba p, Color c, int tolerance) {
    auto channel = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(p.r - channel(c.r)) <= tolerance && std::abs(p.g - channel(c.g)) <= tolerance &&
           std::abs(p.b - channel(c.b)) <= tolerance;
}

class UIPictureTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        latin = Font::Find("Comfortaa:bold");
        icons = Font::Find("Material Icons");
        ASSERT_NE(latin, nullptr) << "fonts-comfortaa is not installed";
        ASSERT_NE(icons, nullptr) << "fonts-material-design-icons-iconfont is not installed";
        InstallUITextMeasure();
        GameObject* world = GameObject::Create("World camera");
        world->transform().localPosition = {0.0f, 0.0f, -10.0f};
        world->AddComponent<Camera>()->backgroundColor = kBackground;
    }
    void TearDown() override {
        UILabel::SetTextMeasure({});
        UITest::TearDown();
    }

    GameObject* Child(const char* name, Vector2 position, Transform* parent = nullptr) {
        GameObject* object =
            GameObject::Create(name, parent != nullptr ? parent : &root->transform());
        object->transform().localPosition = {position.x, position.y, 0.0f};
        return object;
    }
    UISprite* Shape(GameObject* object, UISprite::Shape shape, int w, int h, Color color,
                    int depth) {
        auto* sprite = object->AddComponent<UISprite>();
        sprite->shape = shape;
        sprite->width = w;
        sprite->height = h;
        sprite->color = color;
        sprite->depth = depth;
        return sprite;
    }
    UILabel* Label(GameObject* object, const char* text, int size, Color color, int depth) {
        auto* label = object->AddComponent<UILabel>();
        label->text = text;
        label->font = latin;
        label->fontStyle = FontStyle::Bold;
        label->fontSize = size;
        label->color = color;
        label->depth = depth;
        return label;
    }
    // Pixels of the picture (x, y in [x0, x1) x [y0, y1)) that pass the test.
    static int Count(const Picture& picture, int x0, int y0, int x1, int y1,
                     const std::function<bool(Rgba)>& test) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                n += test(picture.At(x, y)) ? 1 : 0;
            }
        }
        return n;
    }

    Font* latin = nullptr;
    Font* icons = nullptr;
};

TEST_F(UIPictureTest, ButtonsAndLabelLookAsAuthored) {
    // Pixels: x = 320 + units / 2, y = 480 - units / 2.
    GameObject* play = Child("Play", {0.0f, 300.0f});
    Shape(play, UISprite::Shape::Pill, 480, 150, kOrange, 0);
    Label(Child("Caption", {0.0f, 0.0f}, &play->transform()), "PLAY", 56, Color::white(), 1);

    GameObject* sound = Child("Sound", {-300.0f, -200.0f});
    Shape(sound, UISprite::Shape::Pill, 112, 112, kBase, 0);
    UISprite* ring = Shape(sound, UISprite::Shape::Ring, 112, 112, kFrame, 1);
    ring->thickness = 6.0f;
    ring->radius = 56.0f;
    UISprite* icon = Shape(sound, UISprite::Shape::Glyph, 56, 56, kFrame, 2);
    icon->font = icons;
    icon->glyph = kSpeakerIcon;

    UILabel* score = Label(Child("Score", {-592.0f, 812.0f}), "SCORE : 0.00", 46, kFrame, 0);
    score->pivot = UIPivot::Left;

    GameObject* panel = Child("Panel", {200.0f, -520.0f});
    UISprite* body = Shape(panel, UISprite::Shape::RoundedRect, 600, 300, Color::white(), 0);
    body->radius = 36.0f;
    body->alpha = 0.5f;

    Picture picture(640, 960);
    ASSERT_TRUE(picture.Render());
    if (const char* path = std::getenv("PLIMBO_UI_PICTURE")) {
        IMG_SavePNG(picture.surface(), path);
    }

    // The pill: orange across, round at the ends, a white caption in the middle.
    EXPECT_TRUE(Near(picture.At(230, 330), kOrange, 3));
    EXPECT_TRUE(Near(picture.At(320 - 118, 330), kOrange, 3)) << "inside the round end";
    EXPECT_TRUE(Near(picture.At(320 - 118, 330 - 35), kBackground, 3)) << "outside the end";
    EXPECT_GT(Count(picture, 290, 315, 350, 345,
                    [](Rgba p) { return p.r > 240 && p.g > 240 && p.b > 240; }),
              40);
    // The round button: the ring at 50..56 units from the centre (170, 580), the base inside,
    // the icon in the frame color in the middle.
    EXPECT_TRUE(Near(picture.At(196, 580), kFrame, 24));
    EXPECT_TRUE(Near(picture.At(190, 580), kBase, 3));
    EXPECT_TRUE(Near(picture.At(170 + 31, 580), kBackground, 3));
    EXPECT_TRUE(Near(picture.At(170 - 26, 580 - 26), kBackground, 3)) << "the ring is round";
    EXPECT_GT(Count(picture, 156, 566, 184, 594, [](Rgba p) { return p.r > 200; }), 60);
    // The label: bright glyphs starting at its left edge, x 24.
    EXPECT_GT(Count(picture, 24, 60, 200, 84, [](Rgba p) { return p.r > 200; }), 100);
    EXPECT_EQ(Count(picture, 0, 60, 22, 84, [](Rgba p) { return p.r > 200; }), 0);
    // The panel: half white over the background; its corners are round.
    const Color half = kBackground * 0.5f + Color::white() * 0.5f;
    EXPECT_TRUE(Near(picture.At(420, 740), half, 3));
    EXPECT_TRUE(Near(picture.At(271, 666), kBackground, 3));
}
// Three lines, the middle one blank: each line in its own band 75 units (a pitch of 1.25
// font sizes) apart, centred across, nothing drawn for the break or the blank line.
TEST_F(UIPictureTest, LinesDrawInBandsOneBelowTheOther) {
    Label(Child("Lines", {0.0f, 0.0f}), "MMMM\n\nII", 60, Color::white(), 0);

    Picture picture(640, 960);
    ASSERT_TRUE(picture.Render());
    auto bright = [](Rgba p) { return p.r > 200; };
    // Pixels: the bands' middles at y = 480 - 37.5, 480 and 480 + 37.5.
    const int first = Count(picture, 0, 430, 640, 456, bright);
    EXPECT_GT(first, 200);
    EXPECT_EQ(Count(picture, 0, 466, 640, 494, bright), 0) << "the blank line stays blank";
    const int last = Count(picture, 0, 505, 640, 531, bright);
    EXPECT_GT(last, 40);
    EXPECT_LT(last, first) << "two narrow letters under four wide ones";
    // Both lines centred: as much ink left of the middle as right of it.
    for (int y0 : {430, 505}) {
        const int left = Count(picture, 0, y0, 320, y0 + 26, bright);
        const int right = Count(picture, 320, y0, 640, y0 + 26, bright);
        EXPECT_NEAR(left, right, (left + right) / 5) << y0;
    }
}
}  // namespace
