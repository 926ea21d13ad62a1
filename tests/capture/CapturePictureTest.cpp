// The capture scene as the software renderer draws it: opaque discs in their chain colors over
// bands that are strongest at their own edges.
#include "capture/CaptureRig.h"
#include "look/ColorSet.h"
#include "platform/render/Picture.h"

namespace {
// A quarter of the 1080 x 1920 logical screen: 8 pixels per field unit, the origin at the
// centre; the view is 33.75 units wide.
constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr float kPixelsPerUnit = kHeight / 60.0f;
constexpr int kTolerance = 3;

// A picture of a quarter of the logical screen, read at field points.
struct FieldPicture : Picture {
    FieldPicture() : Picture(kWidth, kHeight) {}
    Rgba AtWorld(float x, float y) const { return AtCentred({x, y}, kPixelsPerUnit); }
};

void ExpectNear(Rgba actual, Rgba expected, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, kTolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, kTolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, kTolerance) << where;
}

class CapturePictureTest : public CaptureTest {
protected:
    void SetUp() override {
        CaptureTest::SetUp();
        RunFrames(1);
    }
};
}  // namespace

TEST_F(CapturePictureTest, DiscsShowTheirChainColors) {
    FieldPicture picture;
    ASSERT_TRUE(picture.Render());
    ExpectNear(picture.AtWorld(0.0f, -27.0f), Bytes(ColorSet::_Color_Player()), "player head");
    ExpectNear(picture.AtWorld(15.0f, -28.0f), Bytes(ColorSet::_Color_PickUp()), "up head");
    ExpectNear(picture.AtWorld(-15.0f, 29.0f), Bytes(ColorSet::_Color_PickUp()), "down head");
}

// Pick-up green at the top and bottom edges, enemy pink at the sides, each fading inward.
TEST_F(CapturePictureTest, BandsAreStrongestAtTheirOwnEdges) {
    FieldPicture picture;
    ASSERT_TRUE(picture.Render());
    const Rgba centre = picture.AtWorld(0.0f, 0.0f);
    const Rgba top = picture.AtWorld(0.0f, 29.5f);
    const Rgba bottom = picture.AtWorld(8.0f, -29.5f);
    const Rgba left = picture.AtWorld(-15.0f, 5.0f);
    const Rgba right = picture.AtWorld(15.0f, 5.0f);
    // Over the washes of the other three bands, each edge gains its own band's color.
    EXPECT_GT(top.g, centre.g + 15);
    EXPECT_GT(bottom.g, centre.g + 15);
    EXPECT_GT(left.r, centre.r + 10);
    EXPECT_GT(right.r, centre.r + 10);
    EXPECT_LE(left.g, centre.g);
    EXPECT_LE(right.g, centre.g);
}

TEST_F(CapturePictureTest, ThinnedBandsLeaveTheBackground) {
    Press(KeyCode::J, 40);
    FieldPicture picture;
    ASSERT_TRUE(picture.Render());
    ExpectNear(picture.AtWorld(0.0f, 0.0f), Bytes(ColorSet::_Color_Background()), "centre");
    ExpectNear(picture.AtWorld(0.0f, 29.5f), Bytes(ColorSet::_Color_Background()), "top");
}
