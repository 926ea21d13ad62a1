/*
 * Checks the conversion of a hardware counter into game ticks and the placing of frames on a fixed
 * time grid. The clock is given the counter's rate and starting count; Advance returns the ticks
 * since the previous call, and TicksAt the total at a count, so summed deltas can be held against
 * it. The limiter works on plain tick values passed in, so nothing here has to wait.
 */
#include "platform/sdl/FrameClock.h"

#include <gtest/gtest.h>

#include "platform/sdl/FrameLimiter.h"

namespace {
constexpr int64_t kTicks = TimeControl::kTicksPerSecond;

TEST(FrameClockTest, FirstFrameIsOneSixtiethWhateverCameBefore) {
    FrameClock clock(1'000'000'000, 500);
    EXPECT_EQ(clock.Advance(9'000'000'000), FrameClock::kFrameTicks);
    EXPECT_EQ(clock.Advance(9'000'000'000 + 1'000'000'000 / 60), 19'999'999);
}

// Irregular frames on counters of several rates add up to the exact elapsed time.
TEST(FrameClockTest, DeltasAddUpExactlyOnEveryCounterRate) {
    const uint64_t rates[] = {1'000'000'000, 10'000'000,       3'579'545,
                              1'000,         2'400'000'000ull, 7'999'999'999ull};
    for (uint64_t rate : rates) {
        const uint64_t origin = 123'456'789;
        FrameClock clock(rate, origin);
        uint64_t counts = origin;
        clock.Advance(counts);
        int64_t sum = 0;
        for (int frame = 0; frame < 10'000; ++frame) {
            // The extra 0 to 6 counts make the frames uneven and can leave fractions of a tick. If
            // Advance rounded each delta by itself, the loss would pile up over 10,000 frames.
            counts += rate / 60 + static_cast<uint64_t>(frame % 7);
            sum += clock.Advance(counts);
        }
        EXPECT_EQ(sum, clock.TicksAt(counts)) << rate;
        const uint64_t elapsed = counts - origin;
        const long double exact = static_cast<long double>(elapsed) * kTicks / rate;
        EXPECT_NEAR(static_cast<double>(sum), static_cast<double>(exact), 1.0) << rate;
    }
}

// A month is 2,592,000,000,000,000 counts; multiplied by the tick rate before dividing, that no
// longer fits in 64 bits.
TEST(FrameClockTest, AMonthOfNanosecondsConvertsWithoutOverflow) {
    const uint64_t month = 30ull * 86'400 * 1'000'000'000;
    FrameClock clock(1'000'000'000, 0);
    EXPECT_EQ(clock.TicksAt(month), static_cast<int64_t>(30ll * 86'400 * kTicks));
}

TEST(FrameLimiterTest, FramesKeepAFixedGridAndRestartItWhenFarBehind) {
    const int64_t p = FrameClock::kFrameTicks;
    FrameLimiter limiter(p);
    EXPECT_EQ(limiter.Deadline(1000), 1000);          // the first frame starts the grid
    EXPECT_EQ(limiter.Deadline(1000 + 5), 1000 + p);  // a quick frame waits for its slot
    EXPECT_EQ(limiter.Deadline(1000 + p + p / 2), 1000 + 2 * p);
    EXPECT_EQ(limiter.Deadline(1000 + 3 * p + 10), 1000 + 3 * p);  // a little late: no wait
    // The slot due is 1000 + 4p, already six frames back, so the grid starts again here.
    const int64_t stalled = 1000 + 10 * p;
    EXPECT_EQ(limiter.Deadline(stalled), stalled);  // a stall restarts the grid
    EXPECT_EQ(limiter.Deadline(stalled + 1), stalled + p);
}
}  // namespace
