// The finished application icon at the installed sizes: two player-blue balls with white
// numbers on the game's background, well inside the frame line, and clear corners.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "game/Ball.h"
#include "look/ColorSet.h"
#include "tools/icon/IconImage.h"
#include "tools/icon/IconScene.h"

namespace {
struct Point {
    int x, y;
};

class IconPicture : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        image = scene.DrawIcon(GetParam());
        ASSERT_EQ(image.width(), GetParam());
        ASSERT_EQ(image.height(), GetParam());
    }

    // World point to pixel: the view is kViewWidth units across, centred, y up.
    Point PixelOf(float x, float y) const {
        const float perUnit = static_cast<float>(GetParam()) / IconScene::kViewWidth;
        const float half = static_cast<float>(GetParam()) * 0.5f;
        return {static_cast<int>(half + x * perUnit), static_cast<int>(half - y * perUnit)};
    }
    static bool Near(const IconPixel& p, Color c, int tolerance) {
        return std::abs(p.r - static_cast<int>(std::lround(c.r * 255.0f))) <= tolerance &&
               std::abs(p.g - static_cast<int>(std::lround(c.g * 255.0f))) <= tolerance &&
               std::abs(p.b - static_cast<int>(std::lround(c.b * 255.0f))) <= tolerance &&
               p.a == 255;
    }
    static bool Bluish(const IconPixel& p) { return p.a > 0 && p.b > p.r + 60; }

    // White label pixels within a fraction of the radius around a ball's centre.
    int WhiteAround(const Ball* ball, float fraction) const {
        const Vector3 centre = ball->_transform->localPosition;
        const float reach = fraction * ball->_transform_Model->localScale.x * 0.5f;
        const Point low = PixelOf(centre.x - reach, centre.y + reach);
        const Point high = PixelOf(centre.x + reach, centre.y - reach);
        int white = 0;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const IconPixel& p = image.at(x, y);
                white += p.r > 220 && p.g > 220 && p.b > 220 ? 1 : 0;
            }
        }
        return white;
    }

    IconScene scene;
    IconImage image;
};

TEST_P(IconPicture, BothBallsShowThePlayerColorAndTheirNumbers) {
    for (const Ball* ball : {scene.target(), scene.merging()}) {
        SCOPED_TRACE(ball->_Power());
        const Vector3 centre = ball->_transform->localPosition;
        const float radius = ball->_transform_Model->localScale.x * 0.5f;
        for (float side : {-0.8f, 0.8f}) {
            const Point p = PixelOf(centre.x + side * radius, centre.y);
            EXPECT_TRUE(Near(image.at(p.x, p.y), ColorSet::_Color_Player(), 3));
        }
        EXPECT_GT(WhiteAround(ball, 0.45f), 0);
    }
    // The "3" is the larger disc, as a merge target mid-swell.
    EXPECT_GT(scene.target()->_transform_Model->localScale.x,
              scene.merging()->_transform_Model->localScale.x * 1.2f);
}

TEST_P(IconPicture, TheBallsStayWellInsideTheFrameOnTheGamesBackground) {
    const int size = GetParam();
    const int band = size / 9;  // past the frame line on every side
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool inBand = x < band || y < band || x >= size - band || y >= size - band;
            if (inBand && Bluish(image.at(x, y))) {
                FAIL() << "ball color at " << x << "," << y << " near the edge";
            }
        }
    }
    const Point farCorner = PixelOf(2.2f, -2.2f);  // lower right, away from balls and shadows
    EXPECT_TRUE(Near(image.at(farCorner.x, farCorner.y), ColorSet::_Color_Background(), 1));
    EXPECT_EQ(image.at(0, 0).a, 0);
    EXPECT_EQ(image.at(size - 1, size - 1).a, 0);
}

INSTANTIATE_TEST_SUITE_P(InstalledSizes, IconPicture, ::testing::Values(64, 128, 256, 512));
}  // namespace
