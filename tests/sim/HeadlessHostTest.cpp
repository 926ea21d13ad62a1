// The headless host: scripted input lands on the right frames, focus and pause suspend the
// game but not the frame count, quit goes out as the close button would, audio plays for as
// long as its clip lasts on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/HeadlessRig.h"

namespace {
constexpr int kFramesPerSecond = 60;

// Reduces a frame's touches to their phases, in the same order, so that tests can compare whole
// lists.
std::vector<TouchPhase> Phases(const Probe::Frame& frame) {
    std::vector<TouchPhase> phases;
    for (const Touch& t : frame.touches) {
        phases.push_back(t.phase);
    }
    return phases;
}

class HeadlessHostTest : public ::testing::Test {
protected:
    // The touch phases the game saw on each of the next `count` frames.
    std::vector<std::vector<TouchPhase>> PhasesOverFrames(int count) {
        std::vector<std::vector<TouchPhase>> seen;
        for (int i = 0; i < count; ++i) {
            rig.RunFrames(1);
            seen.push_back(Phases(rig.lastFrame()));
        }
        return seen;
    }
    // A new rig for each test, so frame counts and recorded events start from nothing.
    HeadlessRig rig;
};

using Phase = TouchPhase;

// A tap lasts two frames: Began on the first, Ended on the second, gone by the third. The mouse
// follows the finger but counts as down on the Began frame only.
TEST_F(HeadlessHostTest, TapBeginsOnTheNextFrameAndEndsOnTheFrameAfter) {
    rig.host.input().Tap({100.0f, 200.0f});
    rig.RunFrames(1);
    ASSERT_EQ(Phases(rig.lastFrame()), std::vector<Phase>{Phase::Began});
    EXPECT_EQ(rig.lastFrame().touches[0].position, Vector2(100.0f, 200.0f));
    EXPECT_TRUE(rig.lastFrame().mouseDown);
    EXPECT_EQ(rig.lastFrame().mouse, Vector2(100.0f, 200.0f));
    rig.RunFrames(1);
    EXPECT_EQ(Phases(rig.lastFrame()), std::vector<Phase>{Phase::Ended});
    EXPECT_FALSE(rig.lastFrame().mouseDown);
    rig.RunFrames(1);
    EXPECT_TRUE(rig.lastFrame().touches.empty());
}

// A finger with no new phase is still reported, as Stationary. The move from x 10 to x 40 must
// give a delta of 30, measured from the last position the game saw.
TEST_F(HeadlessHostTest, AHeldFingerIsStationaryUntilItsNextPhase) {
    ScriptedInput& input = rig.host.input();
    input.Finger(Phase::Began, {10.0f, 10.0f});
    EXPECT_EQ(PhasesOverFrames(2),
              (std::vector<std::vector<Phase>>{{Phase::Began}, {Phase::Stationary}}));
    input.Finger(Phase::Moved, {40.0f, 10.0f});
    rig.RunFrames(1);
    ASSERT_EQ(Phases(rig.lastFrame()), std::vector<Phase>{Phase::Moved});
    EXPECT_EQ(rig.lastFrame().touches[0].deltaPosition, Vector2(30.0f, 0.0f));
    input.Finger(Phase::Ended, {40.0f, 10.0f});
    EXPECT_EQ(PhasesOverFrames(2), (std::vector<std::vector<Phase>>{{Phase::Ended}, {}}));
}

// Phases of one finger queue up instead of replacing each other: three phases given at once take
// three frames, and the fourth frame has no touch.
TEST_F(HeadlessHostTest, PhasesGivenBeforeAFrameRunsTakeOneFrameEach) {
    ScriptedInput& input = rig.host.input();
    input.Finger(Phase::Began, {10.0f, 10.0f});
    input.Finger(Phase::Moved, {20.0f, 10.0f});
    input.Finger(Phase::Ended, {30.0f, 10.0f});
    EXPECT_EQ(PhasesOverFrames(4), (std::vector<std::vector<Phase>>{
                                       {Phase::Began}, {Phase::Moved}, {Phase::Ended}, {}}));
}

// Unlike successive phases of one finger, two taps do not wait for each other: both begin on the
// same frame under different ids.
TEST_F(HeadlessHostTest, TwoTapsTogetherAreTwoFingers) {
    rig.host.input().Tap({1.0f, 1.0f});
    rig.host.input().Tap({2.0f, 2.0f});
    rig.RunFrames(1);
    // Refers into the probe's list of frames, so it must not be used after another frame has run:
    // adding one may move the list.
    const std::vector<Touch>& touches = rig.lastFrame().touches;
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_NE(touches[0].fingerId, touches[1].fingerId);
    EXPECT_EQ(touches[0].position, Vector2(1.0f, 1.0f));  // the first finger is the first tap
}

TEST_F(HeadlessHostTest, AKeyIsDownOnTheNextFrameOnly) {
    rig.host.input().PressKey(KeyCode::Escape);
    rig.RunFrames(1);
    EXPECT_TRUE(rig.lastFrame().escapeDown);
    rig.RunFrames(1);
    EXPECT_FALSE(rig.lastFrame().escapeDown);
}

// No test code queues a focus change here. The host reports the initial focus by itself, once,
// ahead of the first update.
TEST_F(HeadlessHostTest, TheFirstFrameReportsFocusBeforeTheUpdates) {
    rig.RunFrames(2);
    EXPECT_EQ(rig.probe->events, (std::vector<std::string>{"focus1", "update", "update"}));
}

TEST(HeadlessHostSuspendTest, LostFocusOrPauseStopsTheGameButNotTheFrames) {
    struct Case {
        const char* name;
        // The host method that queues the change, so that focus and pause can share one test body.
        void (HeadlessHost::*change)(bool);
        // The argument that suspends the game: false for focus, true for pause. Its opposite
        // resumes it.
        bool suspend;
        const char* suspendEvent;
        const char* resumeEvent;
    };
    const Case cases[] = {
        {"focus", &HeadlessHost::QueueFocus, false, "focus0", "focus1"},
        {"pause", &HeadlessHost::QueuePause, true, "pause1", "pause0"},
    };
    for (const Case& c : cases) {
        HeadlessRig local;
        local.RunFrames(30);
        (local.host.*c.change)(c.suspend);
        local.RunFrames(30);
        EXPECT_EQ(local.loop.frames(), 60) << c.name;
        // The loop counted 30 + 30 = 60 frames, but game time advanced only for the 30 before the
        // suspension.
        EXPECT_EQ(TimeControl::ScaledTicks(), 30 * VirtualClock::kFrameTicks) << c.name;
        EXPECT_EQ(local.probe->events.back(), c.suspendEvent) << c.name;
        (local.host.*c.change)(!c.suspend);
        local.RunFrames(1);
        // The event before the last one: the resume must be delivered ahead of the update in the
        // same frame. With the 30 earlier updates that makes 31 in all.
        EXPECT_EQ(local.probe->events.end()[-2], c.resumeEvent) << c.name;
        EXPECT_EQ(local.probe->events.back(), "update") << c.name;
        EXPECT_EQ(std::count(local.probe->events.begin(), local.probe->events.end(), "update"), 31)
            << c.name;
    }
}

TEST(HeadlessHostQuitTest, QuitPausesUnlessPausedThenEndsTheLoopWithoutAnUpdate) {
    struct Case {
        const char* name;
        bool pausedBefore;
        bool byTheGame;  // System::Quit rather than the close button
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"close button", false, false, {"pause1"}},
        {"the game's own quit", false, true, {"pause1"}},
        {"close button while paused", true, false, {}},
    };
    for (const Case& c : cases) {
        // Each case needs its own rig, because a loop that is quitting runs no further frames.
        HeadlessRig rig;
        // Queueing false is no change for a game that is not paused, so it adds no event. The
        // frame that follows also uses up the initial focus event, and clearing the list leaves
        // only what the quit causes.
        rig.host.QueuePause(c.pausedBefore);
        rig.RunFrames(1);
        rig.probe->events.clear();
        c.byTheGame ? System::Quit() : rig.host.QueueQuit();
        // Calls the loop directly because RunFrames drops the result, and false is what tells the
        // caller to stop.
        EXPECT_FALSE(rig.loop.RunFrame()) << c.name;
        EXPECT_EQ(rig.probe->events, c.events) << c.name;
        EXPECT_TRUE(rig.loop.quitting()) << c.name;
    }
}

// After the first frame the game has focus and is not paused, so the first two calls change
// nothing. The first pause is real and the second repeats it, which leaves one event, and no
// update follows because the game is now suspended.
TEST_F(HeadlessHostTest, OnlyRealChangesOfFocusAndPauseAreDelivered) {
    rig.RunFrames(1);
    rig.probe->events.clear();
    rig.host.QueueFocus(true);
    rig.host.QueuePause(false);
    rig.host.QueuePause(true);
    rig.host.QueuePause(true);
    rig.RunFrames(1);
    EXPECT_EQ(rig.probe->events, std::vector<std::string>{"pause1"});
}

TEST_F(HeadlessHostTest, LeavingTheForegroundCancelsTheFingersThatAreDown) {
    ScriptedInput& input = rig.host.input();
    input.Finger(Phase::Began, {10.0f, 10.0f});
    rig.RunFrames(1);
    input.Finger(Phase::Moved, {20.0f, 10.0f});  // never happens: the app loses focus first
    rig.host.QueueFocus(false);
    rig.RunFrames(1);
    // Read from the scripted input, not from the probe: the suspended frame has no update, so
    // lastFrame() would still show the frame before it.
    EXPECT_EQ(input.fingers().at(0).phase, Phase::Canceled);
    rig.host.QueueFocus(true);
    rig.RunFrames(1);
    // The cancelled finger does not come back with the focus, and the queued move is gone with it.
    EXPECT_TRUE(rig.lastFrame().touches.empty());
    EXPECT_FALSE(rig.lastFrame().mouseDown);
}

TEST_F(HeadlessHostTest, ScreenshotsGoToTheInstalledRendererAtTheScreenSize) {
    // With no renderer installed the request fails instead of reporting a picture that was not
    // made.
    EXPECT_FALSE(rig.host.Screenshot("none.png"));
    rig.system.SetScreenSize(540, 960);
    std::string asked;
    int width = 0;
    int height = 0;
    // Captures locals by reference, so the host may call it only while this test body is running.
    rig.host.SetScreenshotRenderer([&](const std::string& path, int w, int h) {
        asked = path;
        width = w;
        height = h;
        return true;
    });
    EXPECT_TRUE(rig.host.Screenshot("shot.png"));
    EXPECT_EQ(asked, "shot.png");
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
}

TEST_F(HeadlessHostTest, TheVirtualClockKeepsExactTimeForAnHour) {
    // 3600 × 60 = 216000 frames of 20,000,000 ticks each, or 1,200,000,000 ticks a second. A frame
    // is a whole number of ticks, so the sum has no rounding drift and the seconds can be compared
    // exactly. One fixed step is expected per frame.
    const int frames = 3600 * kFramesPerSecond;
    rig.RunFrames(frames);
    EXPECT_EQ(rig.host.clock().ticks(), int64_t{frames} * 20'000'000);
    EXPECT_EQ(rig.host.clock().seconds(), 3600.0);
    EXPECT_EQ(rig.loop.fixedSteps(), frames);
}

class HeadlessAudioTest : public HeadlessHostTest {
protected:
    // Frames, from the play call, during which the source reports playing (up to a limit).
    int FramesPlaying(AudioSource& source, int limit = 1200) {
        int frames = 0;
        // Asks before running a frame, so a source that is already silent gives 0. The limit ends
        // the count for sources that never stop: 1200 frames are 20 seconds.
        while (frames < limit && source.isPlaying()) {
            rig.RunFrames(1);
            ++frames;
        }
        return frames;
    }
    // Each call adds another source to the probe, so a case does not inherit settings from the one
    // before it.
    AudioSource& Source(float pitch, bool loop) {
        AudioSource* source = rig.probe->gameObject().AddComponent<AudioSource>();
        source->clip = &halfSecond;
        source->pitch = pitch;
        source->loop = loop;
        source->volume = 0.8f;
        return *source;
    }
    // 24000 samples at 48000 a second last 0.5 seconds, or 30 frames.
    AudioClip halfSecond{"Touch", 48000, std::vector<int16_t>(24000)};
};

TEST_F(HeadlessAudioTest, ASourcePlaysForItsDelayPlusTheClipAtItsPitch) {
    struct Case {
        const char* name;
        float pitch;
        float delay;
        bool loop;
        int frames;
    };
    // The clip's 30 frames are divided by the pitch, so pitch 2 gives 15. A delay of 0.25 seconds
    // adds 15 frames in front and the source counts as playing during them: 15 + 30 = 45. The
    // cases of 1200 are stopped by the limit in FramesPlaying.
    const Case cases[] = {
        {"half a second", 1.0f, 0.0f, false, 30},
        {"double pitch halves it", 2.0f, 0.0f, false, 15},
        {"a delay comes first", 1.0f, 0.25f, false, 45},
        {"a loop plays on", 1.0f, 0.0f, true, 1200},
        {"pitch zero never ends", 0.0f, 0.0f, false, 1200},
    };
    for (const Case& c : cases) {
        AudioSource& source = Source(c.pitch, c.loop);
        source.PlayDelayed(c.delay);
        EXPECT_EQ(FramesPlaying(source), c.frames) << c.name;
        // Needed for the loop and the zero pitch, which would otherwise still be playing during
        // the next case.
        source.Stop();
        EXPECT_FALSE(source.isPlaying()) << c.name;
    }
}

TEST_F(HeadlessAudioTest, EveryPlayCallIsRecordedOnce) {
    AudioSource& source = Source(1.5f, false);
    rig.RunFrames(3);
    source.PlayDelayed(0.1f);
    // No frame has run since the call: a play is recorded when it is asked for, and its tick is
    // that moment, not the end of the delay.
    const std::vector<AudioPlayRecord> first = rig.audio.TakeNewPlays();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].clip, "Touch");
    EXPECT_FLOAT_EQ(first[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(first[0].pitch, 1.5f);
    EXPECT_FLOAT_EQ(first[0].delaySeconds, 0.1f);
    EXPECT_EQ(first[0].tick, 3 * VirtualClock::kFrameTicks);
    source.Play();
    // Taking returns just the plays since the last take, while plays() keeps the whole history.
    EXPECT_EQ(rig.audio.TakeNewPlays().size(), 1u);
    EXPECT_EQ(rig.audio.plays().size(), 2u);
}
}  // namespace
