// The frame loop's order of calls and its fixed-step accounting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/startstate.h"
#include "engine/time.h"

namespace {
// Drives HostLoop frame by frame against a scripted platform and checks what the game sees and in
// which order. FakePlatform supplies frame lengths, events and keys, while Recorder, the routine
// and the platform's render call all append to g_calls, so one list shows the order across them.
// The fixture restores the start state, puts a Recorder on a fresh root and starts the loop before
// each test. The replay tests attach a Tape, which stores each frame's input on one run and
// supplies it to the loop on another.
std::vector<std::string> g_calls;

class FakePlatform : public HostPlatform {
public:
    std::vector<int64_t> deltas;  // ticks of each frame; repeats the last one
    std::vector<HostEvent> pending;
    std::vector<KeyCode> keys;
    bool suspended = false;
    bool draws = true;
    int renders = 0;
    size_t frame = 0;

    // Events are added to what the input already holds, while keys replace it. Both scripts are
    // emptied here, so a press or an event set by a test reaches one frame only.
    void PumpEvents(FrameInput& input) override {
        input.events.insert(input.events.end(), pending.begin(), pending.end());
        pending.clear();
        input.keys = keys;
        keys.clear();
    }
    // Deltas {a, b} give a, b, b and so on, and an empty list gives 0. The index is not reset when
    // a test assigns new deltas, so a later list is read from wherever the count has got to, in
    // practice often its last entry.
    int64_t FrameTicks() override {
        const int64_t d = deltas.empty() ? 0 : deltas[std::min(frame, deltas.size() - 1)];
        ++frame;
        return d;
    }
    bool Suspended() const override { return suspended; }
    bool Draws() const override { return draws; }
    void Render() override {
        ++renders;
        g_calls.push_back("render");
    }
    void EndFrame() override {}
};

class Recorder : public Behaviour {
public:
    int fixedSteps = 0;
    float fixedDelta = 0.0f;
    void Awake() override { g_calls.push_back("awake"); }
    void Start() override { g_calls.push_back("start"); }
    void Update() override { g_calls.push_back("update"); }
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = Time::deltaTime();
        g_calls.push_back("fixed");
    }
    void LateUpdate() override { g_calls.push_back("late"); }
    void OnApplicationFocus(bool f) override { g_calls.push_back(f ? "focus1" : "focus0"); }
    void OnApplicationPause(bool p) override { g_calls.push_back(p ? "pause1" : "pause0"); }
};

// Never finishes by itself: each WaitFrame hands control back to the runner, so the list gains one
// "routine" for each time it is resumed.
Routine RecordEveryFrame() {
    for (;;) {
        g_calls.push_back("routine");
        co_yield WaitFrame{};
    }
}

// A sixtieth of a second in whole ticks, which the tests below expect to be worth exactly one
// fixed step at normal time scale.
constexpr int64_t kFrame = TimeControl::kTicksPerSecond / 60;

class HostLoopTest : public ::testing::Test {
protected:
    // The list is cleared before the root is built, so the awake and start calls stay in it. Tests
    // that look only at a frame's own calls clear it again first.
    void SetUp() override {
        g_calls.clear();
        StartState::Restore();
        GameObject* root = GameObject::Create("Root");
        recorder = root->AddComponent<Recorder>();
        loop.Start();
    }
    void TearDown() override { StartState::Restore(); }
    // Runs one frame for each delta and returns the recorder's running total, not just the steps
    // of this call. A fresh recorder from SetUp makes the two the same.
    int StepsFor(const std::vector<int64_t>& deltas) {
        platform.deltas = deltas;
        for (size_t i = 0; i < deltas.size(); ++i) {
            loop.RunFrame();
        }
        return recorder->fixedSteps;
    }

    // Must stay declared before the loop, which is constructed with a reference to it.
    FakePlatform platform;
    HostLoop loop{platform};
    // Belongs to the root object in the scene, so it is gone once the start state is restored.
    Recorder* recorder = nullptr;
};

TEST_F(HostLoopTest, OneFrameRunsFixedThenUpdateThenRoutinesThenLateThenRender) {
    RoutineRunner::Start(recorder->gameObject(), RecordEveryFrame());
    // Cleared after the routine is started, so that the list holds only what the frame itself
    // does.
    g_calls.clear();
    platform.deltas = {kFrame};
    loop.RunFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"fixed", "update", "routine", "late", "render"}));
}

TEST_F(HostLoopTest, CreationAndStartComeBeforeTheFirstFrame) {
    // SetUp already started the loop.
    ASSERT_GE(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0], "awake");
    EXPECT_EQ(g_calls[1], "start");
}

TEST_F(HostLoopTest, FixedStepCountsForSeriesOfFrameDeltas) {
    struct Case {
        const char* name;
        std::vector<int64_t> deltas;
        int expectedSteps;
    };
    // Each case repeats a single delta, because the platform's index runs on from case to case and
    // later cases read their last entry. The two halves show that a remainder is carried over, the
    // hitch gives 1/3 s * 60 = 20 steps, and three frames of 1/45 s make 1/15 s, or 4 steps.
    const std::vector<Case> cases = {
        {"ten 1/60 frames", std::vector<int64_t>(10, kFrame), 10},
        {"one 1/30 frame", {2 * kFrame}, 2},
        {"two 1/120 frames", {kFrame / 2, kFrame / 2}, 1},
        {"one frame just short of a step", {kFrame - 1}, 0},
        {"a one-second hitch is clamped to 1/3 s", {TimeControl::kTicksPerSecond}, 20},
        {"three 1/45 frames", std::vector<int64_t>(3, TimeControl::kTicksPerSecond / 45), 4},
    };
    for (const Case& c : cases) {
        // The fixture is rebuilt by hand so that each case counts from zero with a new recorder.
        TearDown();
        SetUp();
        EXPECT_EQ(StepsFor(c.deltas), c.expectedSteps) << c.name;
    }
}

// Any drift in the carried remainder would sooner or later lose or add a step and change the
// total. The delta read inside FixedUpdate must also be the step's length.
TEST_F(HostLoopTest, ExactSixtiethFramesRunExactlyOneStepEachForever) {
    const int frames = 20000;
    EXPECT_EQ(StepsFor(std::vector<int64_t>(frames, kFrame)), frames);
    EXPECT_FLOAT_EQ(recorder->fixedDelta, 1.0f / 60.0f);
}

TEST_F(HostLoopTest, NoFixedStepAtTimeScaleZeroButUpdatesGoOn) {
    Time::setTimeScale(0.0f);
    g_calls.clear();
    EXPECT_EQ(StepsFor(std::vector<int64_t>(30, kFrame)), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "update"), 30);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
}

// Each frame adds half a step of game time, so ten frames make five steps.
TEST_F(HostLoopTest, HalfTimeScaleRunsAStepEveryOtherFrame) {
    Time::setTimeScale(0.5f);
    EXPECT_EQ(StepsFor(std::vector<int64_t>(10, kFrame)), 5);
}

// A pause event by itself does not stop the frame: the fixed step still follows it. The suspended
// test uses the platform's own flag instead.
TEST_F(HostLoopTest, FocusAndPauseChangesArriveBeforeTheFrameUpdates) {
    g_calls.clear();
    platform.deltas = {kFrame};
    platform.pending = {{HostEvent::Kind::Focus, false}, {HostEvent::Kind::Pause, true}};
    loop.RunFrame();
    ASSERT_GE(g_calls.size(), 3u);
    EXPECT_EQ(g_calls[0], "focus0");
    EXPECT_EQ(g_calls[1], "pause1");
    EXPECT_EQ(g_calls[2], "fixed");
}

// Five frames leave five renders and nothing else, and game time stays at zero although the
// platform keeps reporting full frames.
TEST_F(HostLoopTest, SuspendedLoopStillPresentsButRunsNoGameUpdates) {
    platform.suspended = true;
    g_calls.clear();
    EXPECT_EQ(StepsFor(std::vector<int64_t>(5, kFrame)), 0);
    EXPECT_EQ(g_calls, std::vector<std::string>(5, "render"));
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
}

TEST_F(HostLoopTest, QuitEndsTheLoopAfterThatFrame) {
    platform.deltas = {kFrame};
    platform.pending = {{HostEvent::Kind::Pause, true}, {HostEvent::Kind::Quit, false}};
    EXPECT_FALSE(loop.RunFrame());
    EXPECT_TRUE(loop.quitting());
    // The first frame emptied the pending events, so this second false comes from the loop
    // remembering the quit.
    EXPECT_FALSE(loop.RunFrame());
    EXPECT_EQ(recorder->fixedSteps, 0);
}

TEST_F(HostLoopTest, GameTimeAfterSixtyFramesIsOneSecond) {
    StepsFor(std::vector<int64_t>(60, kFrame));
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 60);
}
TEST_F(HostLoopTest, TrailsFollowTheirObjectsOnlyWhereAPictureCanBeDrawn) {
    GameObject* object = GameObject::Create("Trail");
    auto* trail = object->AddComponent<TrailRenderer>();
    // Ten seconds outlast the six short frames, so no point expires during the test, and a zero
    // minimum distance keeps spacing from holding a point back.
    trail->time = 10.0f;
    trail->minVertexDistance = 0.0f;
    // The pass without drawing comes first and must leave no points, so the three counted in the
    // second pass are its own.
    for (bool draws : {false, true}) {
        platform.draws = draws;
        for (int i = 0; i < 3; ++i) {
            object->transform().localPosition = {static_cast<float>(i + 1), 0.0f, 0.0f};
            StepsFor({kFrame});
        }
        EXPECT_EQ(trail->pointCount(), draws ? 3 : 0) << draws;
    }
}
}  // namespace

// What the game saw of each frame, as a replay must show it again.
class FrameLog : public Behaviour {
public:
    std::vector<std::string> seen;
    void Update() override {
        std::string line = std::to_string(Time::unscaledDeltaTime() * 60.0f);
        if (Input::GetKeyDown(KeyCode::Space)) {
            line += " space";
        }
        // Reading the clock in each update puts one reading into each frame's input, which the
        // test checks on the tape.
        line += " clock " + std::to_string(WallClock::Now());
        seen.push_back(line);
    }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause1" : "pause0"); }
};

// Serves as both ends of a replay: the loop hands it each frame that ran, and later takes the same
// frames back in order. NextFrame returns false once they are used up, which ends the replaying
// loop.
class Tape : public FrameInputRecorder, public FrameInputSource {
public:
    std::vector<FrameInput> frames;
    size_t next = 0;
    void FrameRan(const FrameInput& input) override { frames.push_back(input); }
    bool NextFrame(FrameInput& input) override {
        if (next == frames.size()) {
            return false;
        }
        input = frames[next++];
        return true;
    }
};

int64_t g_deviceClock = 0;
// Moves on by 7 at each read, so no two readings of a run are alike and a replay that read the
// device again would log other values.
int64_t ReadDeviceClock() {
    return g_deviceClock += 7;
}

TEST_F(HostLoopTest, ARecordedRunPlaysBackAsTheSameFramesToTheGame) {
    WallClock::Install(&ReadDeviceClock);
    FrameLog* live = GameObject::Create("Live")->AddComponent<FrameLog>();
    loop.Start();
    Tape tape;
    loop.SetInputRecorder(&tape);
    platform.deltas = {kFrame, 2 * kFrame, kFrame / 2};
    platform.keys = {KeyCode::Space};
    loop.RunFrame();
    platform.pending = {{HostEvent::Kind::Pause, true}};
    loop.RunFrame();
    platform.pending = {{HostEvent::Kind::Pause, false}};
    loop.RunFrame();
    loop.SetInputRecorder(nullptr);
    ASSERT_EQ(tape.frames.size(), 3u);
    EXPECT_EQ(tape.frames[0].keys, std::vector<KeyCode>{KeyCode::Space});
    EXPECT_EQ(tape.frames[1].ticks, 2 * kFrame);
    EXPECT_EQ(tape.frames[2].clockReadings.size(), 1u);

    const std::vector<std::string> seenLive = live->seen;  // the scene goes with the restore

    // Another run, on a backend whose frames, keys and clock say something else entirely.
    StartState::Restore();
    FrameLog* replayed = GameObject::Create("Replayed")->AddComponent<FrameLog>();
    FakePlatform other;
    other.deltas = {5 * kFrame};
    other.keys = {KeyCode::Escape};
    g_deviceClock = 1'000'000;
    HostLoop replay(other);
    replay.Start();
    replay.SetInputSource(&tape);
    // Stops when the tape has no frame left. That last call is not counted, so the loop reports
    // three frames.
    while (replay.RunFrame()) {
    }
    EXPECT_EQ(replayed->seen, seenLive);
    EXPECT_EQ(replay.frames(), 3);
    WallClock::Install(nullptr);
}

TEST_F(HostLoopTest, AWindowClosedDuringAReplayEndsIt) {
    Tape tape;
    // Ten frames are on the tape, so the false from the first call can only come from the
    // platform's quit event, which is still heard during a replay.
    tape.frames.resize(10);
    for (FrameInput& f : tape.frames) {
        f.ticks = kFrame;
    }
    loop.SetInputSource(&tape);
    platform.pending = {{HostEvent::Kind::Quit}};
    EXPECT_FALSE(loop.RunFrame());
    EXPECT_EQ(recorder->fixedSteps, 0);
}
