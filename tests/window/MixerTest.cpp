/*
 * Checks the software mixer that adds playing voices into 16-bit output. A voice number comes from
 * AddVoice, Start gives it samples, and each Mix call carries on from where the last one stopped.
 * The clips are owned by the tests and outlive the mixing.
 */
#include "platform/sdl/Mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<int16_t> Mix(Mixer& mixer, size_t frames) {
    // Filled with a value that is not silence, so samples the mixer fails to write show up in the
    // comparison.
    std::vector<int16_t> out(frames * static_cast<size_t>(mixer.channels()), 12345);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(MixerTest, VoicesAreReusedInOrderAndGrowPastTheFirstOnes) {
    Mixer mixer(2, 3);
    EXPECT_EQ(mixer.AddVoice(), 0);
    EXPECT_EQ(mixer.AddVoice(), 1);
    EXPECT_EQ(mixer.AddVoice(), 2);
    EXPECT_EQ(mixer.AddVoice(), 3) << "a fourth sound gets a voice of its own";
    mixer.RemoveVoice(1);
    EXPECT_EQ(mixer.AddVoice(), 1) << "the first free voice first";
    EXPECT_EQ(mixer.voiceCount(), 4);
}

TEST(MixerTest, SilenceWithNothingPlaying) {
    Mixer mixer(2, 2);
    mixer.AddVoice();
    EXPECT_EQ(Mix(mixer, 4), std::vector<int16_t>(8, 0));
}

TEST(MixerTest, AVoicePlaysItsSamplesOnceScaledByItsGain) {
    struct Case {
        float gain;
        std::vector<int16_t> expected;  // mono frames
    };
    const std::vector<int16_t> clip = {1000, -2000, 3000};
    const Case cases[] = {
        {1.0f, {1000, -2000, 3000, 0, 0}}, {0.5f, {500, -1000, 1500, 0, 0}},
        {0.0f, {0, 0, 0, 0, 0}},           {7.0f, {1000, -2000, 3000, 0, 0}},  // clamped to 1
        {-1.0f, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Mixer mixer(1, 1);
        const int voice = mixer.AddVoice();
        mixer.SetGain(voice, c.gain);
        mixer.Start(voice, clip.data(), clip.size(), false);
        EXPECT_TRUE(mixer.Playing(voice));
        EXPECT_EQ(Mix(mixer, 5), c.expected) << c.gain;
        // Five frames were mixed from a three-sample clip, so the voice ran out inside that call.
        EXPECT_FALSE(mixer.Playing(voice)) << "it ended";
    }
}

TEST(MixerTest, VoicesAddUpAndTheSumIsClippedToSixteenBits) {
    const std::vector<int16_t> loud = {30000, -30000, 100};
    Mixer mixer(1, 2);
    const int a = mixer.AddVoice();
    const int b = mixer.AddVoice();
    mixer.Start(a, loud.data(), loud.size(), false);
    mixer.Start(b, loud.data(), loud.size(), false);
    // The sums are 60000, -60000 and 200; the first two are held at the 16-bit limits instead of
    // wrapping round to the opposite sign.
    EXPECT_EQ(Mix(mixer, 3), (std::vector<int16_t>{32767, -32768, 200}));
}

TEST(MixerTest, ALoopWrapsAcrossCallsAndAHaltStopsIt) {
    const std::vector<int16_t> stereo = {1, 2, 3, 4, 5};  // two whole frames and a stray sample
    Mixer mixer(2, 1);
    const int voice = mixer.AddVoice();
    mixer.Start(voice, stereo.data(), stereo.size(), true);
    // The stray fifth sample is left out, or left and right would swap on the second pass. Three
    // frames stop after the first frame of the repeat, so the next call begins with 3, 4.
    EXPECT_EQ(Mix(mixer, 3), (std::vector<int16_t>{1, 2, 3, 4, 1, 2}));
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t>{3, 4, 1, 2}));
    mixer.Halt(voice);
    EXPECT_FALSE(mixer.Playing(voice));
    EXPECT_EQ(Mix(mixer, 1), (std::vector<int16_t>{0, 0}));
}

TEST(MixerTest, CallsOnAVoiceThatIsNotThereDoNothing) {
    Mixer mixer(1, 1);
    const std::vector<int16_t> clip = {5};
    // Voice 0 is also missing here: a mixer built with room for one voice has none in use until
    // AddVoice hands it out.
    for (int voice : {-1, 0, 7}) {
        mixer.Start(voice, clip.data(), clip.size(), false);
        mixer.SetGain(voice, 1.0f);
        mixer.Halt(voice);
        mixer.RemoveVoice(voice);
        EXPECT_FALSE(mixer.Playing(voice)) << voice;
    }
    const int voice = mixer.AddVoice();
    mixer.Start(voice, nullptr, 10, false);
    EXPECT_FALSE(mixer.Playing(voice)) << "no samples";
}
}  // namespace
