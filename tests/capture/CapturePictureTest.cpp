// The capture scene as the software renderer draws it: opaque discs in their chain colors over
// bands that are strongest at their own edges.
#include <SDL.h>

#include <cmath>
#include <cstdint>

#include "capture/CaptureRig.h"
#include "look/ColorSet.h"
#include "platform/sdl/render/Screenshot.h"

namespace {
// A quarter of the 1080 x 1920 logical screen: 8 pixels per field unit, the origin at the
// centre; the view is 33.75 units wide.
constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr float kPixelsPerUnit = kHeight / 60.0f;
constexpr int kTolerance = 3;

struct Rgb {
    int r, g, b;
};

Rgb Bytes(Color c) {
    return {static_cast<int>(std::lround(c.r * 255.0f)),
            static_cast<int>(std::lround(c.g * 255.0f)),
            static_cast<int>(std::lround(c.b * 255.0f))};
}

class Picture {
public:
    Picture()
        : _surface(
              SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture() { SDL_FreeSurface(_surface); }

    bool Render() { return RenderSceneToSurface(_surface); }
    Rgb AtWorld(float x, float y) const {
        const int px = static_cast<int>(kWidth / 2.0f + x * kPixelsPerUnit);
        const int py = static_cast<int>(kHeight / 2.0f - y * kPixelsPerUnit);
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(_surface->pixels) + py * _surface->pitch);
        const uint32_t p = row[px];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF)};
    }

private:
    SDL_Surface* _surface;
};

void ExpectNear(Rgb actual, Rgb expected, const char* where) {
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
    Picture picture;
    ASSERT_TRUE(picture.Render());
    ExpectNear(picture.AtWorld(0.0f, -27.0f), Bytes(ColorSet::_Color_Player()), "player head");
    ExpectNear(picture.AtWorld(15.0f, -28.0f), Bytes(ColorSet::_Color_PickUp()), "up head");
    ExpectNear(picture.AtWorld(-15.0f, 29.0f), Bytes(ColorSet::_Color_PickUp()), "down head");
}

// Pick-up green at the top and bottom edges, enemy pink at the sides, each fading inward.
TEST_F(CapturePictureTest, BandsAreStrongestAtTheirOwnEdges) {
    Picture picture;
    ASSERT_TRUE(picture.Render());
    const Rgb centre = picture.AtWorld(0.0f, 0.0f);
    const Rgb top = picture.AtWorld(0.0f, 29.5f);
    const Rgb bottom = picture.AtWorld(8.0f, -29.5f);
    const Rgb left = picture.AtWorld(-15.0f, 5.0f);
    const Rgb right = picture.AtWorld(15.0f, 5.0f);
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
    Picture picture;
    ASSERT_TRUE(picture.Render());
    ExpectNear(picture.AtWorld(0.0f, 0.0f), Bytes(ColorSet::_Color_Background()), "centre");
    ExpectNear(picture.AtWorld(0.0f, 29.5f), Bytes(ColorSet::_Color_Background()), "top");
}
