#include "platform/sdl/WindowSize.h"

#include <gtest/gtest.h>

namespace {
struct SizeCase {
    SDL_Point given;
    SDL_Point expected;
};

TEST(WindowSizeTest, AWindowSqueezedBelowTheMinimumGrowsBackOnlyWhereItFallsShort) {
    const SizeCase cases[] = {
        {{1, 1}, {270, 480}},        // a point, as a bare X server allows
        {{1200, 100}, {1200, 480}},  // wide but too low
        {{100, 1200}, {270, 1200}},  // tall but too narrow
        {{270, 480}, {270, 480}},    // the minimum itself
        {{608, 1080}, {608, 1080}},
    };
    for (const SizeCase& c : cases) {
        const SDL_Point size = WindowSize::AtLeastMinimum(c.given);
        EXPECT_EQ(size.x, c.expected.x) << c.given.x << "x" << c.given.y;
        EXPECT_EQ(size.y, c.expected.y) << c.given.x << "x" << c.given.y;
    }
}

TEST(WindowSizeTest, TheFirstWindowIsPortraitAndNeverBelowTheMinimum) {
    const SDL_Point onFullHd = WindowSize::Initial(1080);
    EXPECT_EQ(onFullHd.y, 918);  // 85 % of the usable height
    EXPECT_EQ(onFullHd.x, 516);  // in the 9:16 shape
    const SDL_Point onTiny = WindowSize::Initial(200);
    EXPECT_EQ(onTiny.y, WindowSize::kMinimumHeight);
    EXPECT_EQ(onTiny.x, WindowSize::kMinimumWidth);
}
}  // namespace
