/*
 * Plays clips through the SDL sound backend in two situations: with no usable driver, where plays
 * are only timed, and with SDL's dummy driver, where they are really mixed. Two clocks are
 * involved. Delays and muted plays follow TimeControl, which the tests move by hand, while a mixed
 * clip ends in real time, so that test has to sleep. The driver is chosen through the environment
 * and must be set before the device is opened.
 */
#include "platform/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/time.h"

namespace {
constexpr int64_t kTicks = TimeControl::kTicksPerSecond;

AudioClip Tone(float seconds) {
    // At 44100 samples a second, 0.1 s gives about 4410 samples, all of the same value.
    const auto count = static_cast<size_t>(seconds * 44100.0f);
    return AudioClip("tone", 44100, std::vector<int16_t>(count, 1000));
}

// The loop's clock moves on by seconds.
void Advance(double seconds) {
    const auto ticks = static_cast<int64_t>(seconds * kTicks);
    TimeControl::BeginFrame(ticks, ticks);
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeControl::Reset();
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Warning) {
                warnings.emplace_back(message);
            }
        });
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        // The variable belongs to the whole process, so a driver name left here would reach the
        // tests that run later.
        unsetenv("SDL_AUDIODRIVER");
    }
    // Opens with the named SDL audio driver: "dummy" mixes without sound hardware.
    bool OpenWith(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return audio.Open();
    }

    std::vector<std::string> warnings;
    SdlAudio audio;
};

TEST_F(SdlAudioTest, WithoutADeviceItWarnsOnceAndOnlyTimesThePlays) {
    EXPECT_FALSE(OpenWith("no-such-driver"));
    EXPECT_FALSE(audio.Open());
    ASSERT_EQ(warnings.size(), 1u);
    // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(warnings[0].rfind("No sound device; the game runs muted", 0), 0u) << warnings[0];

    AudioClip clip = Tone(0.1f);
    AudioSource source;
    source.clip = &clip;
    source.pitch = 2.0f;  // lasts 0.05 s
    // The play ends at 0.5 + 0.1 / 2 = 0.55 s. The steps below look at 0.3 (still delayed), 0.54
    // (sounding) and 0.56 (over).
    audio.Play(source, 0.5f);
    Advance(0.3);
    EXPECT_TRUE(audio.IsPlaying(source)) << "waiting for its delay";
    Advance(0.24);
    EXPECT_TRUE(audio.IsPlaying(source));
    Advance(0.02);
    EXPECT_FALSE(audio.IsPlaying(source));

    source.loop = true;
    audio.Play(source, 0.0f);
    Advance(100.0);
    EXPECT_TRUE(audio.IsPlaying(source));
    audio.Stop(source);
    EXPECT_FALSE(audio.IsPlaying(source));
    // The source is a local and dies before the fixture's audio, so the backend has to let go of
    // it first.
    audio.Forget(source);
}

TEST_F(SdlAudioTest, EverySourceGetsItsOwnChannel) {
    ASSERT_TRUE(OpenWith("dummy"));
    // Five seconds is long enough that no clip should end by itself before the checks below.
    AudioClip clip = Tone(5.0f);
    std::vector<AudioSource> sources(40);  // more than the mixer's first channels
    for (AudioSource& source : sources) {
        source.clip = &clip;
        audio.Play(source, 0.0f);
    }
    audio.Stop(sources[3]);
    for (size_t i = 0; i < sources.size(); ++i) {
        EXPECT_EQ(audio.IsPlaying(sources[i]), i != 3) << i;
    }
    for (AudioSource& source : sources) {
        audio.Forget(source);
    }
    EXPECT_FALSE(audio.IsPlaying(sources[0]));
}

TEST_F(SdlAudioTest, ADelayedPlayStartsOnTheLoopsClockAndThenEnds) {
    ASSERT_TRUE(OpenWith("dummy"));
    AudioClip clip = Tone(0.01f);
    AudioSource source;
    source.clip = &clip;
    audio.Play(source, 0.5f);
    // Real time passes here but TimeControl stands still, so Update must leave the play waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    audio.Update();
    EXPECT_TRUE(audio.IsPlaying(source)) << "the loop's clock has not reached the delay";
    Advance(0.5);
    audio.Update();  // starts now
    bool ended = false;
    // The mixer finishes in its own time, so this polls every 10 ms, up to 200 times or about 2 s,
    // instead of trusting one fixed sleep.
    for (int i = 0; i < 200 && !ended; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ended = !audio.IsPlaying(source);
    }
    EXPECT_TRUE(ended) << "a 10 ms clip still playing after 2 s";
    audio.Forget(source);
}

TEST_F(SdlAudioTest, APitchThatIsNotPositiveIsSkippedWithOneWarning) {
    ASSERT_TRUE(OpenWith("dummy"));
    AudioClip clip = Tone(1.0f);
    AudioSource source;
    source.clip = &clip;
    for (float pitch : {0.0f, -1.0f}) {
        source.pitch = pitch;
        audio.Play(source, 0.0f);
        EXPECT_FALSE(audio.IsPlaying(source)) << pitch;
    }
    // Two bad pitches were played, so the second one must have been skipped silently.
    EXPECT_EQ(warnings.size(), 1u);
}
}  // namespace
