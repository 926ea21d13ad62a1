// The screen fader driven frame by frame through the host's clocks: the alpha timeline in
// real time (also with the game paused at time scale 0), the callback order, fades replacing
// each other, and a callback that starts the next fade.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/startstate.h"
#include "engine/time.h"
#include "engine/ui.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/system.h"
#include "ui/SceneChanger.h"

namespace {

constexpr float kNear = 1e-5f;

int64_t Ticks(double seconds) {
    return std::llround(seconds * static_cast<double>(TimeControl::kTicksPerSecond));
}

class SceneChangerTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartState::Restore();
        System::Install(&screen);
        GameObject* root = GameObject::Create("SceneChanger");
        fader = root->AddComponent<SceneChanger>();
        GameObject* black = GameObject::Create("BlackScreen", &root->transform());
        fader->_blackScreen = black->AddComponent<UISprite>();
        fader->_blackScreen->color = Color(0.2f, 0.4f, 0.6f, 0.5f);  // recolored by Initialize
        fader->Initialize();
    }
    void TearDown() override { StartState::Restore(); }

    // One frame of `realSeconds`, scaled by `timeScale` as the host does, then the fader's step.
    void Step(double realSeconds = 1.0 / 60.0) {
        TimeControl::BeginFrame(Ticks(realSeconds), Ticks(realSeconds * timeScale));
        fader->MoveNext();
    }
    // Steps until the fade ends; the number of steps taken.
    int StepToEnd(double realSeconds = 1.0 / 60.0) {
        int steps = 0;
        while (fader->_OnChanging() && steps < 1000) {
            Step(realSeconds);
            ++steps;
        }
        return steps;
    }
    float Alpha() const { return fader->_blackScreen->alpha; }
    bool Shown() const { return fader->_blackScreen->gameObject().activeSelf(); }
    Action<> Note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }

    HeadlessSystem screen{{.screenWidth = 1080, .screenHeight = 1920, .dataDirectory = "./"}};
    SceneChanger* fader = nullptr;
    double timeScale = 1.0;
    std::vector<std::string> log;
};

TEST_F(SceneChangerTest, InitializeColorsBlackAndLeavesTheScreenAsItIs) {
    EXPECT_EQ(fader->_blackScreen->color, Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(fader->_OnChanging());
    EXPECT_FLOAT_EQ(fader->_directDuration, 0.3f);
}

// Frames of 0.125 s: the timer counts 0.125, 0.25, 0.375 and runs out on the fourth step.
// The alpha trails the timer by one step and lands exactly on the end value at the end.
TEST_F(SceneChangerTest, FadesFollowRealTimeEvenWhenTheGameIsPaused) {
    struct Case {
        const char* name;
        bool fadeIn;
        double timeScale;
        std::vector<float> alphas;  // after each step
        bool shownAtEnd;
    };
    const float third = 1.0f - 0.125f / 0.3f;
    const std::vector<Case> cases = {
        {"in", true, 1.0, {1.0f, 1.0f, third, 0.0f}, false},
        {"in paused", true, 0.0, {1.0f, 1.0f, third, 0.0f}, false},
        {"out paused", false, 0.0, {0.0f, 0.0f, 1.0f - third, 1.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        timeScale = c.timeScale;
        if (c.fadeIn) {
            fader->FadeIn(Note("end"));
        } else {
            fader->_blackScreen->gameObject().SetActive(false);
            fader->FadeOut(Note("end"));
        }
        for (size_t i = 0; i < c.alphas.size(); ++i) {
            const bool last = i + 1 == c.alphas.size();
            EXPECT_TRUE(fader->_OnChanging()) << "before step " << i + 1;
            EXPECT_TRUE(log.empty()) << "before step " << i + 1;
            Step(0.125);
            EXPECT_NEAR(Alpha(), c.alphas[i], kNear) << "step " << i + 1;
            if (!last) {
                EXPECT_TRUE(Shown()) << "step " << i + 1;
            }
        }
        EXPECT_FALSE(fader->_OnChanging());
        EXPECT_EQ(Shown(), c.shownAtEnd);
        EXPECT_EQ(log, std::vector<std::string>{"end"});
        log.clear();
    }
}

// The first step shows the black screen at the start alpha, before any time has passed.
TEST_F(SceneChangerTest, TheFirstStepShowsTheBlackScreenAtTheStartAlpha) {
    fader->_blackScreen->gameObject().SetActive(false);
    fader->_blackScreen->alpha = 0.7f;
    fader->FadeOut(nullptr);
    EXPECT_FALSE(Shown());  // the factory only captures its arguments
    Step(0.0);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

// At 60 frames a second a fade lasts 0.3 s of real time, to within one frame.
TEST_F(SceneChangerTest, AFadeLastsItsDurationAtSixtyFrames) {
    timeScale = 0.0;
    fader->FadeIn(nullptr);
    Step();  // the starting step counts no time
    const int counted = StepToEnd();
    const double seconds = counted / 60.0;
    EXPECT_GE(seconds, 0.3 - 1e-6);
    EXPECT_LT(seconds, 0.3 + 1.0 / 60.0);
}

TEST_F(SceneChangerTest, FadeOutAndInCallsOutOnBlackThenInOnClearInTwiceTheTime) {
    fader->FadeIn(nullptr);
    Step();
    const int single = StepToEnd();

    bool outSeen = false;
    fader->FadeOutAndIn(
        [&] {
            outSeen = true;
            log.push_back("out");
            EXPECT_TRUE(Shown());
            EXPECT_FLOAT_EQ(Alpha(), 1.0f);
        },
        [&] {
            log.push_back("in");
            EXPECT_FALSE(Shown());
            EXPECT_FLOAT_EQ(Alpha(), 0.0f);
        });
    Step();
    int steps = 0;
    int outStep = -1;
    while (fader->_OnChanging() && steps < 1000) {
        Step();
        ++steps;
        if (outSeen && outStep < 0) {
            outStep = steps;
            // The fade-in starts in the step that reached black: still black, still changing.
            EXPECT_TRUE(fader->_OnChanging());
            EXPECT_FLOAT_EQ(Alpha(), 1.0f);
        }
    }
    EXPECT_EQ(log, (std::vector<std::string>{"out", "in"}));
    EXPECT_EQ(outStep, single);
    // Each fade spends a starting step that counts no time; with the fade-in's, the whole
    // takes exactly the steps of two fades.
    EXPECT_EQ(1 + steps, 2 * (1 + single));
}

// A fade started over a running one replaces it: the dropped fade's end callback never runs.
TEST_F(SceneChangerTest, AFadeStartedOverAnotherDropsItsCallback) {
    struct Case {
        const char* name;
        void (*first)(SceneChanger&, Action<>);
        void (*second)(SceneChanger&, Action<>);
        bool shownAtEnd;
    };
    const auto out = [](SceneChanger& f, Action<> a) { f.FadeOut(std::move(a)); };
    const auto in = [](SceneChanger& f, Action<> a) { f.FadeIn(std::move(a)); };
    const auto outAndIn = [](SceneChanger& f, Action<> a) { f.FadeOutAndIn(std::move(a), {}); };
    const std::vector<Case> cases = {
        {"in over out", out, in, false},
        {"out over in", in, out, true},
        {"in over out-and-in", outAndIn, in, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.first(*fader, Note("first"));
        Step();
        Step();
        c.second(*fader, Note("second"));
        StepToEnd();
        EXPECT_EQ(log, std::vector<std::string>{"second"});
        EXPECT_EQ(Shown(), c.shownAtEnd);
        EXPECT_FALSE(fader->_OnChanging());
        log.clear();
    }
}

// The fade is cleared before its callback, so the callback can start the next fade (the
// restart path: black, then straight back in).
TEST_F(SceneChangerTest, AnEndCallbackMayStartTheNextFade) {
    fader->FadeOut([&] {
        log.push_back("black");
        fader->FadeIn(Note("clear"));
    });
    Step();
    StepToEnd();
    EXPECT_EQ(log, (std::vector<std::string>{"black", "clear"}));
    EXPECT_FALSE(Shown());
}

TEST_F(SceneChangerTest, InitializeDropsARunningFade) {
    fader->FadeOut(Note("out"));
    Step();
    fader->Initialize();
    EXPECT_FALSE(fader->_OnChanging());
    Step();
    Step();
    EXPECT_TRUE(log.empty());
}

// The black screen spans the whole screen, in interface units (1920 down), whatever its shape,
// and follows a window resize while the screen stays black.
TEST_F(SceneChangerTest, TheBlackScreenCoversTheScreenAsItChanges) {
    const auto covers = [this](float unitsAcross) {
        EXPECT_GE(static_cast<float>(fader->_blackScreen->width), unitsAcross);
        EXPECT_LE(static_cast<float>(fader->_blackScreen->width), unitsAcross + 64.0f);
        EXPECT_GE(fader->_blackScreen->height, 1920);
        EXPECT_LE(fader->_blackScreen->height, 1920 + 64);
        EXPECT_EQ(fader->_blackScreen->pivot, UIPivot::Center);
    };
    covers(1080.0f);
    fader->FadeOut(nullptr);
    Step();
    StepToEnd();
    screen.SetScreenSize(2560, 1080);  // a wide window, long after the fade
    Step();
    covers(1920.0f * 2560.0f / 1080.0f);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

// A scene without a black screen still runs its fades and callbacks.
TEST_F(SceneChangerTest, WithoutABlackScreenFadesStillEnd) {
    fader->_blackScreen = nullptr;
    fader->Initialize();
    fader->FadeOutAndIn(Note("out"), Note("in"));
    Step();
    StepToEnd();
    EXPECT_EQ(log, (std::vector<std::string>{"out", "in"}));
}

}  // namespace
