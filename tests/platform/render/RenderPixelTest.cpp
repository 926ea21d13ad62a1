// Pictures drawn by the software renderer, checked pixel by pixel with a small tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/font.h"
#include "platform/render/RenderFixture.h"

namespace {
// In steps of a 0 to 255 channel: room for rounding where a float color falls between two values,
// as 0.7 x 255 = 178.5 does.
constexpr int kTolerance = 2;

// Compares red, green and blue only; the alpha in an expected color is not checked.
void ExpectNear(Rgba actual, Rgba expected, int tolerance = kTolerance) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

Font* LabelFont() {
    Font* font = Font::Find("Comfortaa:bold");
    return font != nullptr ? font : Font::AnyFont();
}

using RenderPixelTest = RenderTest;

// One world unit is one pixel here and the origin is pixel (100, 100). The disc of size 80
// therefore ends 40 pixels from the middle, between the probes at 30 and 45.
TEST_F(RenderPixelTest, DiscHasItsColorInsideAndASmoothRim) {
    AddCamera(Color::black());
    AddShape(Shader::Disc, Color(0.8f, 0.4f, 0.2f), {}, 80.0f);  // radius 40
    Picture picture(200, 200);
    ASSERT_TRUE(picture.Render());
    ExpectNear(picture.AtWorld(0.0f, 0.0f), {204, 102, 51, 255});
    ExpectNear(picture.AtWorld(30.0f, 0.0f), {204, 102, 51, 255});
    ExpectNear(picture.AtWorld(45.0f, 0.0f), {0, 0, 0, 255});

    // Along each of the four axes the rim takes one to three pixels between clear and full.
    const int directions[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : directions) {
        int partial = 0;
        // Six pixels either side of the radius of 40, so a rim that is a little off is still
        // found.
        for (int step = 34; step <= 46; ++step) {
            const Rgba p = picture.At(100 + d[0] * step, 100 + d[1] * step);
            // Full red is 204, so 21 to 183 counts as partly covered; the margin of 20 at each end
            // keeps rounding out of the count.
            partial += (p.r > 20 && p.r < 184) ? 1 : 0;
        }
        EXPECT_GE(partial, 1);
        EXPECT_LE(partial, 3);
    }
}

// Smaller z is nearer. The nearest disc is made first and the farthest shape last, so drawing in
// order of creation would leave blue on top and fail at the first probe.
TEST_F(RenderPixelTest, NearerShapesCoverFartherOnes) {
    AddCamera(Color::black());
    AddShape(Shader::Disc, Color(0.0f, 1.0f, 0.0f), {10.0f, 0.0f, -1.0f},
             60.0f);  // near, made first
    AddShape(Shader::Disc, Color(1.0f, 0.0f, 0.0f), {-10.0f, 0.0f, 0.0f}, 60.0f);
    AddShape(Shader::FlatQuad, Color(0.0f, 0.0f, 1.0f), {0.0f, 0.0f, 3.0f}, 150.0f);  // back
    Picture picture(200, 200);
    ASSERT_TRUE(picture.Render());
    // Along y = 0 green spans x -20 to 40, red -40 to 20 and blue -75 to 75, so all three meet at
    // the origin and only red and blue at -30. At y = 60 the discs, of radius 30, are passed; y =
    // 90 is beyond the quad too.
    ExpectNear(picture.AtWorld(0.0f, 0.0f), {0, 255, 0, 255});
    ExpectNear(picture.AtWorld(-30.0f, 0.0f), {255, 0, 0, 255});
    ExpectNear(picture.AtWorld(0.0f, 60.0f), {0, 0, 255, 255});
    ExpectNear(picture.AtWorld(0.0f, 90.0f), {0, 0, 0, 255});
}

TEST_F(RenderPixelTest, TranslucentShadowDarkensWhatLiesBehind) {
    AddCamera(Color::white());
    AddShape(Shader::Disc, Color(0.0f, 0.0f, 0.0f, 0.3f), {}, 80.0f);
    Picture picture(200, 200);
    ASSERT_TRUE(picture.Render());
    // Black at alpha 0.3 leaves 0.7 of the white: 0.7 x 255 = 178.5.
    ExpectNear(picture.AtWorld(0.0f, 0.0f), {179, 179, 179, 255});
}

TEST_F(RenderPixelTest, LabelGlyphsAreWhite) {
    AddCamera(Color::black());
    AddShape(Shader::Disc, Color(0.1f, 0.3f, 0.8f), {}, 120.0f);
    TextMesh* digits = AddLabel("47", LabelFont(), 70.0f, {0.0f, 0.0f, -0.5f});
    ASSERT_NE(digits->font, nullptr);
    Picture picture(200, 200);
    ASSERT_TRUE(picture.Render());
    int white = 0;
    int stray = 0;  // bright pixels that are not white: a tinted or mis-blended glyph
    for (int y = 60; y < 140; ++y) {
        for (int x = 60; x < 140; ++x) {
            const Rgba p = picture.At(x, y);
            white += (p.r >= 250 && p.g >= 250 && p.b >= 250) ? 1 : 0;
            // The disc's blue is 0.8 x 255 = 204, so white blended over it by whatever amount
            // keeps blue at 204 or more; full red with blue below 200 cannot come from a right
            // blend.
            stray += (p.r >= 250 && p.b < 200) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 300);
    EXPECT_EQ(stray, 0);
    // The number is centred: its ink balances left and right of the middle.
    int left = 0, right = 0;
    for (int y = 60; y < 140; ++y) {
        for (int x = 50; x < 150; ++x) {
            const bool ink = picture.At(x, y).r >= 250;
            (x < 100 ? left : right) += ink ? 1 : 0;
        }
    }
    // The allowance is a fifth of all the ink, since a 4 and a 7 do not carry equal amounts: with
    // 500 pixels the halves may differ by 100.
    EXPECT_NEAR(left, right, (left + right) / 5);
}

TEST_F(RenderPixelTest, TextLinesInOtherScriptsDrawWhite) {
    Font* korean = Font::Find("NanumSquareRound:bold");
    ASSERT_NE(korean, nullptr) << "fonts-nanum is not installed";
    AddCamera(Color::black());
    AddLabel("점수 Score", korean, 40.0f, {});
    Picture picture(200, 200);
    ASSERT_TRUE(picture.Render());
    int white = 0;
    for (int y = 70; y < 130; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Rgba p = picture.At(x, y);
            white += (p.r >= 250 && p.g >= 250 && p.b >= 250) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 200);
}

TEST_F(RenderPixelTest, TrailFadesFromHeadToTail) {
    AddCamera(Color::black());
    TrailRenderer* trail =
        AddMovedTrail({-90.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}, 19, 1.0f / 18.0f, Color::white());
    trail->startWidth = 16.0f;
    trail->endWidth = 4.0f;
    Picture picture(200, 200);
    ASSERT_TRUE(picture.Render());
    // Above any channel value, so the first probe, nearest the head, passes whatever its level.
    int previous = 256;
    for (float x = 85.0f; x >= -85.0f; x -= 10.0f) {
        const int level = picture.AtWorld(x, 0.0f).r;
        EXPECT_LE(level, previous + 1) << "at x " << x;
        previous = level;
    }
    EXPECT_GT(picture.AtWorld(85.0f, 0.0f).r, 220);
    EXPECT_LT(picture.AtWorld(-85.0f, 0.0f).r, 40);
    // The head is wider than the tail.
    EXPECT_GT(picture.AtWorld(80.0f, 6.0f).r, 150);
    // Six units off the line is inside the head's half width of 8 but outside the tail's, which
    // shrinks towards 2.
    EXPECT_EQ(picture.AtWorld(-80.0f, 6.0f).r, 0);
}

// A trail's long edges are anti-aliased (some pixel across each edge is partly covered), and
// where the chain began to move it tapers to a point instead of ending square.
TEST_F(RenderPixelTest, TrailEdgesAreSmoothAndItsStartIsPointed) {
    AddCamera(Color::black());
    // At y = 0.3 the long edges lie at 10.3 and -9.7, off the whole units that pixels follow, so
    // that a smooth edge leaves a partly covered pixel.
    TrailRenderer* trail =
        AddMovedTrail({-60.0f, 0.3f, 0.0f}, {90.0f, 0.3f, 0.0f}, 16, 1.0f / 60.0f, Color::white());
    trail->SetTime(10.0f);  // every point young: no fade, no narrowing
    trail->startWidth = 20.0f;
    trail->endWidth = 20.0f;
    trail->endColor = Color::white();
    Picture picture(200, 200);
    ASSERT_TRUE(picture.Render());
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        EXPECT_GT(picture.AtWorld(0.0f, 0.3f + side * 6.0f).r, 240);
        EXPECT_EQ(picture.AtWorld(0.0f, 0.3f + side * 14.0f).r, 0);
        int partly = 0;
        // The edge is 10 units from the middle line; the probes cross it from 8 to 12, between the
        // full one at 6 and the empty one at 14.
        for (float y = 8.0f; y <= 12.0f; y += 1.0f) {
            const int level = picture.AtWorld(0.0f, 0.3f + side * y).r;
            partly += level > 20 && level < 235 ? 1 : 0;
        }
        EXPECT_GE(partly, 1);
    }
    // Behind the first point: lit along the middle, dark where a square end would be.
    EXPECT_GT(picture.AtWorld(-70.0f, 0.3f).r, 60);
    // The chain starts at x = -60 with a half width of 10. A square end reaching back to -70 would
    // light 7 units to each side as well; a point has narrowed past that.
    EXPECT_EQ(picture.AtWorld(-70.0f, 7.3f).r, 0);
    EXPECT_EQ(picture.AtWorld(-70.0f, -6.7f).r, 0);
    EXPECT_EQ(picture.AtWorld(-85.0f, 0.3f).r, 0);
}

TEST_F(RenderPixelTest, GradientBandIsOpaqueAtTheBottomAndClearAtTheTop) {
    AddCamera(Color::black());
    AddShape(Shader::GradientQuad, Color::white(), {}, 100.0f);
    Picture picture(200, 200);
    ASSERT_TRUE(picture.Render());
    // The quad reaches from y = -50 to 50 and its alpha falls evenly upwards: 0.98 at -48 gives
    // about 250, 0.5 in the middle 128, 0.02 at 48 about 5.
    EXPECT_GT(picture.AtWorld(0.0f, -48.0f).r, 240);
    EXPECT_NEAR(picture.AtWorld(0.0f, 0.0f).r, 128, 8);
    EXPECT_LT(picture.AtWorld(0.0f, 48.0f).r, 15);
}

TEST_F(RenderPixelTest, PictureIsLetterboxedIntoTheOutput) {
    AddCamera(Color::white());
    Picture picture(400, 200);  // a 200 x 200 screen lands in the middle 200 columns
    ASSERT_TRUE(picture.Render());
    ExpectNear(picture.At(50, 100), {0, 0, 0, 255});
    ExpectNear(picture.At(200, 100), {255, 255, 255, 255});
    ExpectNear(picture.At(350, 100), {0, 0, 0, 255});
}

// Values a scene should never hold still draw a picture: the background, and nothing torn.
TEST_F(RenderPixelTest, DegenerateValuesDrawNothingAndDoNotCrash) {
    // NaN makes every ordered comparison false, so it slips through a limit check that only asks
    // whether a value is too small or too large.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    AddCamera(Color(0.0f, 0.0f, 1.0f));
    AddShape(Shader::Disc, Color(nan, 2.0f, -1.0f, nan), {}, 80.0f);
    AddShape(Shader::Disc, Color::white(), {nan, 0.0f, 0.0f}, 80.0f);
    AddShape(Shader::FlatQuad, Color::white(), {}, 0.0f);
    AddLabel("12", LabelFont(), -40.0f, {});
    AddLabel("no size", LabelFont(), nan, {});
    TrailRenderer* still = AddMovedTrail({}, {}, 5, 0.1f, Color::white());  // never moved
    still->startWidth = nan;
    Picture picture(200, 200);
    ASSERT_TRUE(picture.Render());
    ExpectNear(picture.At(5, 5), {0, 0, 255, 255});

    // The first camera and shapes must go, or they would be drawn along with the camera under
    // test.
    Scene::Clear();
    AddCamera(Color(0.0f, 1.0f, 0.0f), 0.0f, 0.0f)->backgroundColor = Color(0.0f, 1.0f, 0.0f);
    AddShape(Shader::Disc, Color::white(), {}, 80.0f);
    ASSERT_TRUE(picture.Render());
    ExpectNear(picture.AtWorld(0.0f, 0.0f), {0, 255, 0, 255});  // a camera of size 0 sees nothing
}

// A colourful scene seen through the game's grayscale filter, against the same scene drawn
// without it.
class GrayFilterPixelTest : public RenderTest {
protected:
    // Opaque and translucent discs, a trail and text share the scene, so the filter is compared
    // over several kinds of drawing. Call this before AddFilter, which needs `main`.
    void BuildScene() {
        main = AddCamera(Color(0.1f, 0.2f, 0.5f));
        AddShape(Shader::Disc, Color(1.0f, 0.2f, 0.1f), {-30.0f, 20.0f, 0.0f}, 70.0f);
        AddShape(Shader::Disc, Color(0.1f, 0.9f, 0.3f), {30.0f, -20.0f, -0.2f}, 70.0f);
        AddShape(Shader::Disc, Color(0.0f, 0.0f, 0.0f, 0.3f), {25.0f, -28.0f, 0.1f}, 70.0f);
        AddMovedTrail({-90.0f, -60.0f, 0.0f}, {60.0f, -60.0f, 0.0f}, 10, 0.05f,
                      Color(1.0f, 0.8f, 0.0f))
            ->startWidth = 12.0f;
        AddLabel("12", LabelFont(), 40.0f, {30.0f, -20.0f, -0.3f});
    }
    // Sends the main camera's picture into the texture and shows it on a quad before a second
    // camera. The quad of size 2 fills that view exactly, since a camera's size is half its
    // height. The redirection stays, so a plain picture has to be taken first.
    void AddFilter(float amount) {
        main->targetTexture = &texture;
        Camera* filter = AddCamera(Color::black(), 1.0f, 1.0f);
        filter->cullingMask = Layer::Bit(Layer::Filter);
        MeshRenderer* quad = AddShape(Shader::Grayscale, Color::white(), {0.0f, 0.0f, 0.0f}, 2.0f);
        quad->gameObject().layer = Layer::Filter;
        quad->material()->SetTexture("_MainTex", &texture);
        quad->material()->SetFloat("_LuminosityAmount", amount);
    }
    // The main camera keeps the address, so the texture has to outlive AddFilter and last until
    // Render.
    RenderTexture texture{200, 200, 16};
    Camera* main = nullptr;
};

TEST_F(GrayFilterPixelTest, AmountZeroLeavesThePictureUnchanged) {
    BuildScene();
    Picture plain(200, 200);
    ASSERT_TRUE(plain.Render());
    AddFilter(0.0f);
    Picture filtered(200, 200);
    ASSERT_TRUE(filtered.Render());
    int different = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Rgba a = plain.At(x, y), b = filtered.At(x, y);
            // Exact equality, with no tolerance: the way through the texture and the filter must
            // not shift a channel even by one.
            different += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
        }
    }
    EXPECT_EQ(different, 0);
}

TEST_F(GrayFilterPixelTest, AmountOneMakesEveryPixelGray) {
    BuildScene();
    AddFilter(1.0f);
    Picture picture(200, 200);
    ASSERT_TRUE(picture.Render());
    int colored = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Rgba p = picture.At(x, y);
            const int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
            colored += spread > 1 ? 1 : 0;
        }
    }
    EXPECT_EQ(colored, 0);
    // Gray, not black: the red disc keeps its brightness.
    EXPECT_NEAR(picture.AtWorld(-30.0f, 20.0f).r, 0.299f * 255 + 0.587f * 51 + 0.114f * 25.5f, 2);
}

TEST_F(GrayFilterPixelTest, HalfAmountBlendsHalfway) {
    BuildScene();
    AddFilter(0.5f);
    Picture picture(200, 200);
    ASSERT_TRUE(picture.Render());
    // The luminance is 0.0299 + 0.1174 + 0.057 = 0.2043. Halfway between each channel and it, red
    // is (0.1 + 0.2043) / 2 x 255, about 39, green about 52 and blue about 90.
    const float y = 0.299f * 0.1f + 0.587f * 0.2f + 0.114f * 0.5f;  // the background
    const Rgba expected{static_cast<int>((0.1f + y) * 0.5f * 255 + 0.5f),
                        static_cast<int>((0.2f + y) * 0.5f * 255 + 0.5f),
                        static_cast<int>((0.5f + y) * 0.5f * 255 + 0.5f), 255};
    ExpectNear(picture.At(2, 2), expected);
}
}  // namespace
