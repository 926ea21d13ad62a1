/*
 * Drives the latch frame by frame: a press and release within one frame still read as down until
 * the next BeginFrame.
 */
#include "platform/sdl/ButtonLatch.h"

#include <gtest/gtest.h>

namespace {
TEST(ButtonLatchTest, AQuickClickShowsDownForOneFrame) {
    ButtonLatch latch;
    latch.BeginFrame();
    latch.Press(0);
    latch.Release(0);
    EXPECT_TRUE(latch.Down(0));
    latch.BeginFrame();
    EXPECT_FALSE(latch.Down(0));
}

TEST(ButtonLatchTest, AHeldButtonStaysDownUntilReleased) {
    ButtonLatch latch;
    latch.BeginFrame();
    latch.Press(1);
    latch.BeginFrame();
    EXPECT_TRUE(latch.Down(1));
    latch.Release(1);
    // The press belongs to an earlier frame, so the release shows at once.
    EXPECT_FALSE(latch.Down(1));
    EXPECT_FALSE(latch.Down(7));  // no such button
}
}  // namespace
