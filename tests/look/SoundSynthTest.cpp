/*
 * Measures the synthesised sound effects and checks how their samples are converted for storage.
 * Most tests fetch a fresh clip from the effect list and judge its samples by numbers: duration,
 * peak, edges, mean and the rate of zero crossings near both ends. Expected values sit in one
 * table, whose order also has to match the effect list. The WAV test reads header fields back from
 * the bytes and then writes the files to the temporary directory, while the last test feeds
 * hand-made samples to the converters.
 */
#include "look/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <string>

namespace {
enum class Pitch { Rising, Falling };

struct ClipCase {
    std::string_view clipName;
    float minSeconds;
    float maxSeconds;
    Pitch pitch;
};

// Keep this in the order of Effects(): the name test compares the two by index, while the other
// tests look clips up by name.
const ClipCase Cases[] = {
    {SoundSynth::SuccessClip, 0.25f, 0.35f, Pitch::Rising},
    {SoundSynth::PlayerGetClip, 0.06f, 0.10f, Pitch::Rising},
    {SoundSynth::EnemyGetClip, 0.12f, 0.18f, Pitch::Falling},
    {SoundSynth::GameOverClip, 0.50f, 0.62f, Pitch::Falling},
};

PcmClip Synthesise(std::string_view clipName) {
    for (const SoundSynth::Effect& effect : SoundSynth::Effects()) {
        if (effect.clipName == clipName) {
            return effect.synthesise();
        }
    }
    // ADD_FAILURE marks the test as failed but does not end it, so the empty clip below still
    // reaches the caller.
    ADD_FAILURE() << "no effect " << clipName;
    return {};
}

// Covers begin up to but not including end; an empty range gives 0.
float MaxAbs(const std::vector<float>& s, size_t begin, size_t end) {
    float peak = 0.0f;
    for (size_t i = begin; i < end; ++i) {
        peak = std::max(peak, std::fabs(s[i]));
    }
    return peak;
}

// Zero crossings per second over a fifth of the clip: a pitch estimate good enough to tell a
// rise from a fall.
float CrossingRate(const PcmClip& clip, size_t begin, size_t end) {
    int crossings = 0;
    // Starts one past begin because each sample is compared with the one before it. Zero counts as
    // non-negative, so a fall from 0.2 to 0.0 is no crossing, but a fall from 0.0 to -0.2 is.
    for (size_t i = begin + 1; i < end; ++i) {
        crossings += (clip.samples[i - 1] < 0.0f) != (clip.samples[i] < 0.0f);
    }
    // For example, 40 crossings in 4410 samples at 44100 Hz give 400 per second; a sine crosses
    // twice a cycle, so that is a 200 Hz tone.
    return static_cast<float>(crossings) * static_cast<float>(clip.sampleRate) /
           static_cast<float>(end - begin);
}

// Lowest byte first: 0x44, 0xAC, 0, 0 gives 68 + 44032 = 44100. The top byte is cast to unsigned
// before its shift, so a value of 128 or more does not land in the sign bit of an int.
uint32_t ReadLittle32(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<uint32_t>(bytes[at + 3]) << 24;
}
}  // namespace

TEST(SoundSynth, EffectsCarryTheSoundPlayerNames) {
    const auto& effects = SoundSynth::Effects();
    const std::string_view calls[] = {"Play_Success", "Play_PlayerGet", "Play_EnemyGet",
                                      "Play_GameOver"};
    for (size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(effects[i].clipName, Cases[i].clipName);
        EXPECT_EQ(effects[i].callName, calls[i]);
        EXPECT_EQ(effects[i].synthesise().name, effects[i].clipName);
    }
}

TEST(SoundSynth, ClipsHaveTheirLengthLevelAndCleanEdges) {
    const size_t halfMillisecond = PcmClip::DefaultSampleRate / 2000;
    for (const ClipCase& c : Cases) {
        SCOPED_TRACE(std::string(c.clipName));
        const PcmClip clip = Synthesise(c.clipName);
        ASSERT_EQ(clip.sampleRate, 44100);
        EXPECT_GE(clip.DurationSeconds(), c.minSeconds);
        EXPECT_LE(clip.DurationSeconds(), c.maxSeconds);
        // About -6 dBFS, far from clipping.
        EXPECT_NEAR(20.0f * std::log10(clip.Peak()), -6.0f, 0.1f);
        // Ramped in and out: no click at either end.
        const std::vector<float>& s = clip.samples;
        EXPECT_EQ(s.front(), 0.0f);
        EXPECT_EQ(s.back(), 0.0f);
        EXPECT_LT(MaxAbs(s, 0, halfMillisecond), 0.1f * clip.Peak());
        EXPECT_LT(MaxAbs(s, s.size() - halfMillisecond, s.size()), 0.1f * clip.Peak());
        const float mean = std::accumulate(s.begin(), s.end(), 0.0f) / static_cast<float>(s.size());
        EXPECT_LT(std::fabs(mean), 0.01f) << "DC offset";
    }
}

TEST(SoundSynth, SuccessAndPickUpRiseWhileLossAndGameOverFall) {
    for (const ClipCase& c : Cases) {
        SCOPED_TRACE(std::string(c.clipName));
        const PcmClip clip = Synthesise(c.clipName);
        // Only the outer fifths are compared. The factor 1.2 below demands a clear change, so a
        // small error in the estimate cannot pass for a rise or fall.
        const size_t fifth = clip.samples.size() / 5;
        const float early = CrossingRate(clip, 0, fifth);
        const float late = CrossingRate(clip, clip.samples.size() - fifth, clip.samples.size());
        if (c.pitch == Pitch::Rising) {
            EXPECT_GT(late, early * 1.2f);
        } else {
            EXPECT_LT(late, early / 1.2f);
        }
    }
}

// Also leaves the clips where a listener can play them (and inspect them with an audio tool).
TEST(SoundSynth, WavFilesHoldEverySampleAt16Bits) {
    for (const SoundSynth::Effect& effect : SoundSynth::Effects()) {
        const PcmClip clip = effect.synthesise();
        const std::vector<uint8_t> wav = clip.ToWav();
        ASSERT_EQ(wav.size(), 44 + 2 * clip.samples.size());
        EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
        // The RIFF size field leaves out the first 8 bytes, the tag and the field itself. Offsets
        // 24 and 40 hold the sample rate and the byte count of the sample data.
        EXPECT_EQ(ReadLittle32(wav, 4), wav.size() - 8);
        EXPECT_EQ(ReadLittle32(wav, 24), 44100u);
        EXPECT_EQ(ReadLittle32(wav, 40), 2 * clip.samples.size());
        const std::string path = ::testing::TempDir() + std::string(effect.clipName) + ".wav";
        // The unnamed stream is destroyed at the end of this statement, so the file is closed
        // before its path is printed.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()),
                   static_cast<std::streamsize>(wav.size()));
        std::printf("wrote %s (%.3f s)\n", path.c_str(), clip.DurationSeconds());
    }
}

TEST(PcmClip, Int16ConversionClampsInsteadOfWrapping) {
    PcmClip clip;
    clip.name = "_sfx_Test";
    clip.samples = {0.0f, 0.5f, -1.0f, 1.5f, -2.0f};
    // Full scale is 32767 on both sides: 0.5 becomes 16383.5 and rounds to 16384, and -1.0 becomes
    // -32767, not -32768. The last two inputs lie outside the range and stop at its ends.
    const std::vector<int16_t> expected = {0, 16384, -32767, 32767, -32767};
    EXPECT_EQ(clip.ToInt16(), expected);
    const AudioClip audio = clip.ToAudioClip();
    EXPECT_EQ(audio.name, "_sfx_Test");
    EXPECT_EQ(audio.sampleRate, 44100);
    EXPECT_EQ(audio.samples, expected);
}
