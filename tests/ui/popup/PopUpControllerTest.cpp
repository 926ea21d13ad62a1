// The pop-up controller on the authored layer: the open and close timelines frame by frame,
// refused requests, the dimmer's strength, a reset in the middle of an animation, the immediate
// open, and the touch shield while a panel moves.
#include <gtest/gtest.h>

#include <algorithm>

#include "PopUpFixture.h"
#include "engine/math.h"
#include "look/CurveHolder.h"
#include "ui/popup/PopUp_Quit.h"

namespace {
constexpr float kDuration = PopUpController::_directDuration;
constexpr float kMinScale = PopUpController::_directScaleMinRatio;

struct Values {
    float scale;
    Vector3 position;
    float alpha;
};

// What the pop-up and dimmer show after applying ratio r, from the rule: scale and position
// eased by the curve at r clamped, the dimmer linear by 2r (opening) or 2r - 1 (closing).
Values Expected(bool opening, float r, Vector3 closed, Vector3 open, float endAlpha) {
    const float eased = CurveHolder::_AcceleratedRising().Evaluate(Mathf::Clamp01(r));
    const float scaleFrom = opening ? kMinScale : 1.0f;
    const float scaleTo = opening ? 1.0f : kMinScale;
    const Vector3 from = opening ? closed : open;
    const Vector3 to = opening ? open : closed;
    const float alphaFrom = opening ? 0.0f : endAlpha;
    const float alphaTo = opening ? endAlpha : 0.0f;
    const float dimmer = Mathf::Clamp01(opening ? 2.0f * r : 2.0f * r - 1.0f);
    return {scaleFrom + (scaleTo - scaleFrom) * eased, from + (to - from) * eased,
            alphaFrom + (alphaTo - alphaFrom) * dimmer};
}

class PopUpTimeline : public PopUpTest, public testing::WithParamInterface<bool> {
protected:
    void ExpectShows(const PopUp* popUp, const Values& v, int step) {
        const Transform& t = popUp->transform();
        EXPECT_FLOAT_EQ(t.localScale.x, v.scale) << "step " << step;
        EXPECT_FLOAT_EQ(t.localScale.y, v.scale) << "step " << step;
        EXPECT_FLOAT_EQ(t.localPosition.y, v.position.y) << "step " << step;
        EXPECT_FLOAT_EQ(t.localPosition.x, v.position.x) << "step " << step;
        EXPECT_FLOAT_EQ(Dimmer()->alpha, v.alpha) << "step " << step;
    }
};

// Every step of a 0.3 s open or close at 1/60 s real frames: the start values on the first
// step, then the ratio of the step before, and the exact end values in the step the timer ends.
TEST_P(PopUpTimeline, FollowsTheRuleFrameByFrame) {
    const bool opening = GetParam();
    PopUp* quit = controller->_quit;
    const Vector3 closed = quit->_pivot_CloseEndTransform->localPosition;
    const Vector3 open = quit->_pivot_OpenEndTransform->localPosition;
    ASSERT_NE(closed.y, open.y);
    if (!opening) {
        OpenFully(quit);
        guiCloses = 0;
    }
    opening ? PopUpController::Open_Quit() : PopUpController::CloseCurrentPopUp();

    Step();
    ExpectShows(quit, Expected(opening, 0.0f, closed, open, 0.7f), 1);
    EXPECT_FALSE(ButtonsEnabled(quit));
    EXPECT_TRUE(Shown(Dimmer()));

    float elapsed = 0.0f;
    float ratio = 0.0f;
    int step = 1;
    for (;;) {
        Step();
        ++step;
        const float shown = ratio;
        elapsed += Time::unscaledDeltaTime();
        ratio = elapsed / kDuration;
        if (!(elapsed < kDuration)) {
            break;
        }
        ExpectShows(quit, Expected(opening, shown, closed, open, 0.7f), step);
        EXPECT_FALSE(ButtonsEnabled(quit)) << "step " << step;
        EXPECT_TRUE(PopUpController::_thread_Director.IsSet());
        ASSERT_LT(step, 100);
    }
    EXPECT_GE(ratio, 1.0f);
    EXPECT_FALSE(PopUpController::_thread_Director.IsSet());
    EXPECT_EQ(step, 19);  // one uncounted step, then the 18 frames of 1/60 s that make 0.3 s
    if (opening) {
        ExpectShows(quit, {1.0f, open, 0.7f}, step);
        EXPECT_TRUE(ButtonsEnabled(quit));
        EXPECT_EQ(PopUpController::_currentPopUp, quit);
        EXPECT_EQ(unpauses, 0);
    } else {
        EXPECT_FLOAT_EQ(quit->transform().localScale.x, kMinScale);
        EXPECT_FALSE(Shown(quit));
        EXPECT_FALSE(Shown(Dimmer()));
        EXPECT_EQ(Dimmer()->alpha, 0.0f);
        EXPECT_EQ(PopUpController::_currentPopUp, nullptr);
        EXPECT_EQ(unpauses, 1);
        EXPECT_EQ(guiCloses, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(OpenAndClose, PopUpTimeline, testing::Bool(),
                         [](const auto& param) { return param.param ? "Open" : "Close"; });

// The dimmer is full by half-time of the open and holds through the first half of the close.
TEST_F(PopUpTest, DimmerLeadsTheOpenAndTrailsTheClose) {
    PopUpController::Open_Quit();
    int step = 0;
    while (PopUpController::_thread_Director.IsSet()) {
        Step();
        ++step;
        if (step == 12) {  // ratio 10/18 applied: past half-time
            EXPECT_FLOAT_EQ(Dimmer()->alpha, 0.7f);
            EXPECT_LT(controller->_quit->transform().localScale.x, 1.0f);
        }
    }
    PopUpController::CloseCurrentPopUp();
    for (step = 1; step <= 10; ++step) {  // ratios up to 8/18, below half-time
        Step();
        EXPECT_FLOAT_EQ(Dimmer()->alpha, 0.7f) << "step " << step;
    }
    Step();
    Step();
    EXPECT_LT(Dimmer()->alpha, 0.7f);
}

TEST_F(PopUpTest, OpenPausesTheGameAndCloseUnpausesOnlyAtItsEnd) {
    PopUpController::Open_Quit();
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(PopUpController::_IsPopUpOpened());
    StepToEnd();
    PopUpController::CloseCurrentPopUp();
    Step();
    EXPECT_EQ(unpauses, 0);
    EXPECT_TRUE(PopUpController::_IsPopUpOpened());
    StepToEnd();
    EXPECT_EQ(unpauses, 1);
    EXPECT_FALSE(PopUpController::_IsPopUpOpened());
}

// Requests that do not fit the phase are dropped: nothing stacks, nothing closes twice.
TEST_F(PopUpTest, RequestsOutOfPhaseAreDropped) {
    PopUpController::CloseCurrentPopUp();
    EXPECT_FALSE(PopUpController::_thread_Director.IsSet());

    PopUpController::Open_Quit();
    Step();
    PopUpController::CloseCurrentPopUp_ByAndroidBackButton();  // during the open
    controller->Open_Pause();
    EXPECT_EQ(PopUpController::_currentPopUp, controller->_quit);
    EXPECT_EQ(pauses, 1);
    StepToEnd();
    EXPECT_TRUE(Shown(controller->_quit));
    EXPECT_FALSE(Shown(controller->_pause));
    EXPECT_EQ(guiCloses, 0);

    PopUpController::CloseCurrentPopUp_ByAndroidBackButton();
    Step();
    PopUpController::CloseCurrentPopUp_ByAndroidBackButton();  // during the close
    StepToEnd();
    EXPECT_EQ(guiCloses, 1);
    EXPECT_EQ(unpauses, 1);
    EXPECT_FALSE(PopUpController::_thread_Director.IsSet());
}

// The tutorial's dimmer is opaque; the next pop-up starts from the usual strength again.
TEST_F(PopUpTest, TutorialDimsFullyAndTheNextPopUpDimsAsUsual) {
    controller->Open_HowToPlay();
    StepToEnd();
    EXPECT_EQ(Dimmer()->alpha, 1.0f);
    PopUpController_Imp::Callback_PopUpClose();
    StepToEnd();
    EXPECT_TRUE(UserData::_IsTutorialCleared());
    EXPECT_EQ(PopUpController::_endAlpha, 0.7f);

    controller->Open_Pause();
    StepToEnd();
    EXPECT_FLOAT_EQ(Dimmer()->alpha, 0.7f);
}

TEST_F(PopUpTest, ClosingThePauseLeavesTheTutorialUncleared) {
    OpenFully(controller->_pause);
    PopUpController_Imp::Callback_PopUpClose();
    StepToEnd();
    EXPECT_FALSE(UserData::_IsTutorialCleared());
    EXPECT_EQ(guiCloses, 1);
}

// The tutorial rewinds to its first page whenever the layer resets.
TEST_F(PopUpTest, CloseRewindsTheTutorial) {
    controller->Open_HowToPlay();
    StepToEnd();
    controller->_howToPlay->ButtonRespone_TouchScreen();
    EXPECT_EQ(controller->_howToPlay->_currentPhase, 2);
    PopUpController_Imp::Callback_PopUpClose();
    StepToEnd();
    EXPECT_EQ(controller->_howToPlay->_currentPhase, 1);
    EXPECT_EQ(controller->_howToPlay->_label_PhaseNumber->text, "1 / 7");
}

// A change of state in mid-animation: everything hidden at once, the game running, no callback.
TEST_F(PopUpTest, ResetDuringAnAnimationHidesAtOnceWithoutCallbacks) {
    for (bool opening : {true, false}) {
        SCOPED_TRACE(opening ? "opening" : "closing");
        int promoCloses = 0;
        PopUpController::Open_RequestRating([&promoCloses] { ++promoCloses; });
        if (!opening) {
            StepToEnd();
            PopUpController::CloseCurrentPopUp();
        }
        Step();
        Step();
        unpauses = guiCloses = 0;
        PopUpController::Reset();
        EXPECT_FALSE(PopUpController::_IsPopUpOpened());
        EXPECT_FALSE(PopUpController::_thread_Director.IsSet());
        EXPECT_FALSE(Shown(controller->_requestRating));
        EXPECT_FALSE(Shown(Dimmer()));
        EXPECT_EQ(Dimmer()->alpha, 0.0f);
        EXPECT_EQ(unpauses, 1);
        for (int i = 0; i < 30; ++i) {
            Step();
        }
        EXPECT_EQ(promoCloses, 0);
        EXPECT_EQ(guiCloses, 0);
    }
}

TEST_F(PopUpTest, ImmediateOpenIsFullyOpenAfterOneStepAndClosesAnimated) {
    PopUpController_Imp::Open_HowToPlay_Immediately();
    Step();
    PopUp* howToPlay = controller->_howToPlay;
    EXPECT_FALSE(PopUpController::_thread_Director.IsSet());
    EXPECT_EQ(howToPlay->transform().localScale, Vector3::one());
    EXPECT_EQ(Dimmer()->alpha, 1.0f);
    EXPECT_TRUE(ButtonsEnabled(howToPlay));
    PopUpController::CloseCurrentPopUp();
    EXPECT_EQ(StepToEnd(), 19);
}

// While a panel moves its buttons take no touch, and the dimmer takes every touch meant for
// what lies under it; on the last step the buttons answer.
TEST_F(PopUpTest, ButtonsAnswerOnlyOnceOpenAndTheDimmerShieldsTheScreen) {
    GameObject* below = GameObject::Create("MenuButton", &root->transform());
    below->AddComponent<UIHitArea>()->size = {200.0f, 200.0f};
    below->transform().localPosition = {500.0f, 800.0f, 0.0f};
    auto* quit = static_cast<PopUp_Quit*>(controller->_quit);
    UIHitArea* yes = quit->_button_Yes->gameObject().GetComponent<UIHitArea>();
    UIHitArea* shield = Dimmer()->gameObject().GetComponent<UIHitArea>();
    ASSERT_NE(shield, nullptr);

    PopUpController::Open_Quit();
    int step = 0;
    while (PopUpController::_thread_Director.IsSet()) {
        Step();
        ++step;
        const Vector3 at = yes->transform().position();
        UIHitArea* hit = UIInput::HitTest({at.x, at.y});
        if (PopUpController::_thread_Director.IsSet()) {
            EXPECT_EQ(hit, shield) << "step " << step;
        } else {
            EXPECT_EQ(hit, yes);
        }
        EXPECT_EQ(UIInput::HitTest({500.0f, 800.0f}), shield);
    }
}

// The aspect fitter scales the interface root; the panel must still rest on its markers.
TEST_F(PopUpTest, PanelsRestOnTheirMarkersUnderAScaledRoot) {
    root->transform().localScale = Vector3(0.75f, 0.75f, 0.75f);
    PopUp* quit = controller->_quit;
    PopUpController::Open_Quit();
    Step();
    EXPECT_EQ(quit->transform().localPosition, quit->_pivot_CloseEndTransform->localPosition);
    StepToEnd();
    EXPECT_EQ(quit->transform().localPosition, quit->_pivot_OpenEndTransform->localPosition);
}

// The dimmer covers narrow and wide portrait screens alike, shield included.
TEST_F(PopUpTest, DimmerCoversTheWholeScreen) {
    const struct {
        int width, height;
    } screens[] = {{1080, 1920}, {1080, 2400}, {720, 1600}, {1536, 2048}, {1200, 1200}};
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        HeadlessSystem sized({.screenWidth = s.width,
                              .screenHeight = s.height,
                              .dataDirectory = folder.path().string()});
        System::Install(&sized);
        const float fit = std::min(static_cast<float>(s.width) / s.height * 1.5f, 1.0f);
        root->transform().localScale = Vector3(fit, fit, fit);
        controller->Open_Pause();
        Step();
        const float unitsHigh = UIRoot::kHeight;
        const float unitsWide = unitsHigh * s.width / s.height;
        EXPECT_GE(Dimmer()->height * fit, unitsHigh);
        EXPECT_GE(Dimmer()->width * fit, unitsWide);
        const Vector2 shield = Dimmer()->gameObject().GetComponent<UIHitArea>()->size;
        EXPECT_GE(shield.x * fit, unitsWide);
        EXPECT_GE(shield.y * fit, unitsHigh);
        PopUpController::Reset();
        System::Install(&system);
    }
}
}  // namespace
