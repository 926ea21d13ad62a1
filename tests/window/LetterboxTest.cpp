/*
 * Checks the mapping from window points, y down, to the 1080 by 1920 logical screen, y up. Update
 * must come first, since ToLogical uses the viewport and sizes it was given.
 */
#include "platform/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace {
TEST(LetterboxTest, MapsWindowPointsToBottomLeftLogicalPixels) {
    Letterbox box;
    box.Update({656, 0, 608, 1080}, 1920, 1080, 1920, 1080);             // bars left and right
    EXPECT_EQ(box.ToLogical(656.0f, 0.0f), Vector2(0.0f, 1920.0f));      // top-left corner
    EXPECT_EQ(box.ToLogical(1264.0f, 1080.0f), Vector2(1080.0f, 0.0f));  // bottom-right
    EXPECT_EQ(box.ToLogical(960.0f, 540.0f), Vector2(540.0f, 960.0f));   // centre
    EXPECT_FALSE(Letterbox::OnScreen(box.ToLogical(100.0f, 540.0f)));    // on the left bar
    EXPECT_TRUE(Letterbox::OnScreen(box.ToLogical(700.0f, 540.0f)));
}

TEST(LetterboxTest, HiDpiWindowPointsAreScaledToPixelsFirst) {
    Letterbox box;
    box.Update({0, 0, 2160, 3840}, 2160, 3840, 1080, 1920);  // two drawable pixels per point
    // The point becomes pixel (1080, 960): half the width gives x 540, and a quarter of the way
    // down gives y 1920 - 480 = 1440.
    EXPECT_EQ(box.ToLogical(540.0f, 480.0f), Vector2(540.0f, 1440.0f));
}

TEST(LetterboxTest, ClampKeepsPointsOnTheScreen) {
    EXPECT_EQ(Letterbox::Clamp({-5.0f, 2000.0f}), Vector2(0.0f, 1920.0f));
    EXPECT_EQ(Letterbox::Clamp({500.0f, 600.0f}), Vector2(500.0f, 600.0f));
}
}  // namespace
