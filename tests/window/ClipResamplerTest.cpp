/*
 * Resamples one short ramp at different pitches, rates and channel counts and compares the 16-bit
 * results exactly. Input that cannot be played must leave the output empty, and tiny pitches must
 * stop at a lower limit.
 */
#include "platform/sdl/ClipResampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// Equal steps of 1000 keep interpolated values whole: halfway between 0 and 1000 is 500.
const std::vector<int16_t> kRamp = {0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000};

std::vector<int16_t> Resample(int sourceRate, float pitch, int targetRate, int channels) {
    std::vector<int16_t> out;
    ClipResampler::Resample(kRamp.data(), kRamp.size(), sourceRate, pitch, targetRate, channels,
                            out);
    return out;
}

TEST(ClipResamplerTest, PitchOneAtTheDeviceRateCopiesIntoEveryChannel) {
    const std::vector<int16_t> out = Resample(44100, 1.0f, 44100, 2);
    ASSERT_EQ(out.size(), kRamp.size() * 2);
    for (size_t i = 0; i < kRamp.size(); ++i) {
        EXPECT_EQ(out[2 * i], kRamp[i]);
        EXPECT_EQ(out[2 * i + 1], kRamp[i]);
    }
}

TEST(ClipResamplerTest, PitchAndRateChangeTheLength) {
    struct Case {
        int sourceRate;
        float pitch;
        int targetRate;
        std::vector<int16_t> expected;
    };
    // The step through the source is sourceRate * pitch / targetRate. Over the ramp's eight
    // intervals, step 2 gives 8 / 2 + 1 = 5 samples, step 0.5 gives 17 and step 1 gives 9.
    const Case cases[] = {
        {44100, 2.0f, 44100, {0, 2000, 4000, 6000, 8000}},  // an octave up: half as long
        {22050,
         1.0f,
         44100,
         {0, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500, 6000, 6500, 7000,
          7500, 8000}},  // interpolated midpoints
        {44100, 0.5f, 22050, {0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000}},  // cancels
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Resample(c.sourceRate, c.pitch, c.targetRate, 1), c.expected)
            << c.sourceRate << " " << c.pitch << " " << c.targetRate;
    }
}

TEST(ClipResamplerTest, NothingToPlayGivesNoSamples) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN needs its own case because every ordered comparison with it is false, so a plain "pitch
    // <= 0" would let it through.
    for (float pitch : {0.0f, -1.0f, nan, inf}) {
        EXPECT_TRUE(Resample(44100, pitch, 44100, 2).empty()) << pitch;
    }
    EXPECT_TRUE(Resample(0, 1.0f, 44100, 2).empty());
    // Filled beforehand to show that old samples are cleared, not kept.
    std::vector<int16_t> out = {1, 2, 3};
    ClipResampler::Resample(nullptr, 0, 44100, 1.0f, 44100, 2, out);
    EXPECT_TRUE(out.empty());
}

TEST(ClipResamplerTest, ExtremePitchesAreClamped) {
    const std::vector<int16_t> slow = Resample(44100, 1e-6f, 44100, 1);
    const std::vector<int16_t> slowest = Resample(44100, ClipResampler::kMinPitch, 44100, 1);
    EXPECT_EQ(slow.size(), slowest.size());
    // Sixteen output samples for each of the eight intervals, plus the last source sample: 129.
    EXPECT_EQ(slow.size(), 8u * 16u + 1u);
}
}  // namespace
