// Clicks: a press and release on the same enabled, shown hit area that never travels the
// camera's threshold; the top-most hit area under a press takes it.
#include <gtest/gtest.h>

#include "engine/ui/UIFixture.h"

namespace {
// A wide button: 800 x 400 units is 400 x 200 pixels on the test screen.
constexpr Vector2 kSize{800.0f, 400.0f};

// One gesture for the parameterised test below; an empty offsets list is a tap that never moves.
struct DragCase {
    const char* name;
    float threshold;               // pixels, touch and mouse alike
    std::vector<Vector2> offsets;  // pixels from the press, the last one is the release
    bool clicks;
};

class UIClickTest : public UITest, public ::testing::WithParamInterface<DragCase> {};

// The button reaches 200 pixels left and right of its centre and 100 up and down, and the press
// lands on the centre. Offsets shorter than that stay on it, so there the threshold alone decides
// the outcome.
TEST_P(UIClickTest, ClickFollowsTravelAndRelease) {
    const DragCase& c = GetParam();
    camera->touchClickThreshold = c.threshold;
    CountedButton& b = AddButton("Button", {0.0f, 0.0f}, kSize, 0);
    const Vector2 start = ScreenOf(b);
    std::vector<Vector2> path;
    for (Vector2 offset : c.offsets) {
        // Offsets count from the press, not from the previous point, so {150, 0} then {0, 0} goes
        // out and comes back.
        path.push_back(start + offset);
    }
    Drag(start, path);
    EXPECT_EQ(b.clicks, c.clicks ? 1 : 0);
    // Holds for the refused clicks too: the release ends the press whether or not it counted.
    EXPECT_FALSE(b.button->isPressed());
}

// 127 clicks and 128 does not, so reaching the threshold already counts as travel. The 1920 cases
// take the threshold out of play: {250, 0} fails because it lies past the 200 pixel half width,
// while {180, 0} is still on the button.
INSTANTIATE_TEST_SUITE_P(
    Drags, UIClickTest,
    ::testing::Values(
        DragCase{"StillTap", 128.0f, {}, true},
        DragCase{"SmallMoveStaysOn", 128.0f, {{60.0f, 0.0f}, {100.0f, 20.0f}}, true},
        DragCase{"JustBelowThreshold", 128.0f, {{127.0f, 0.0f}}, true},
        DragCase{"AtThreshold", 128.0f, {{128.0f, 0.0f}}, false},
        DragCase{"TravelledAndCameBack", 128.0f, {{150.0f, 0.0f}, {0.0f, 0.0f}}, false},
        DragCase{"ReleasedOffTheButton", 1920.0f, {{150.0f, 0.0f}, {250.0f, 0.0f}}, false},
        DragCase{
            "LongDragWithTutorialThreshold", 1920.0f, {{-180.0f, 90.0f}, {180.0f, 0.0f}}, true}),
    [](const auto& drag) { return std::string(drag.param.name); });

// In units, Low spans x -400 to 400 and High -300 to 500, so the centre of Low lies under both.
TEST_F(UITest, TopMostHitAreaTakesThePress) {
    CountedButton& low = AddButton("Low", {0.0f, 0.0f}, kSize, 5);
    CountedButton& high = AddButton("High", {100.0f, 0.0f}, kSize, 7);
    Tap(ScreenOf(low));
    EXPECT_EQ(high.clicks, 1);
    EXPECT_EQ(low.clicks, 0);

    high.sprite->depth = 5;  // a tie goes to the later one, which is drawn on top
    Tap(ScreenOf(low));
    EXPECT_EQ(high.clicks, 2);

    // Outside the top one, the one below is reached.
    Tap(ScreenOf(low) - Vector2{180.0f, 0.0f});
    // 180 pixels are 360 units: x -360 is still on Low but left of High's edge at -300.
    EXPECT_EQ(low.clicks, 1);
}

TEST_F(UITest, SwitchedOffOrHiddenButtonsTakeNoTouch) {
    CountedButton& below = AddButton("Below", {0.0f, 0.0f}, kSize, 0);
    CountedButton& above = AddButton("Above", {0.0f, 0.0f}, kSize, 1);

    above.hitArea->enabled = false;
    Tap(ScreenOf(above));
    EXPECT_EQ(above.clicks, 0);
    EXPECT_EQ(below.clicks, 1) << "a switched-off hit area lets the touch through";

    // Switched on again so that the hidden parent is the only thing left to keep the touch away.
    above.hitArea->enabled = true;
    GameObject* screenObject = GameObject::Create("Screen", &root->transform());
    above.object->transform().SetParent(&screenObject->transform());
    // Only the parent is made inactive; the button's own flag is left alone.
    screenObject->SetActive(false);
    Tap(ScreenOf(above));
    EXPECT_EQ(above.clicks, 0);
    EXPECT_EQ(below.clicks, 2) << "a button under a hidden parent is not there";
}

// Four ways to lose a press, run one after another on the same button. The count is never reset,
// so a click leaking from an earlier part also fails the later checks.
TEST_F(UITest, ChangesDuringThePressCancelTheClick) {
    CountedButton& b = AddButton("Button", {0.0f, 0.0f}, kSize, 0);
    const Vector2 at = ScreenOf(b);

    Frame({At(at, TouchPhase::Began)});
    b.hitArea->enabled = false;
    Frame({At(at, TouchPhase::Ended)});
    EXPECT_EQ(b.clicks, 0);

    b.hitArea->enabled = true;
    Frame({At(at, TouchPhase::Began)});
    b.object->SetActive(false);
    Frame({At(at, TouchPhase::Ended)});
    // Shown again before the checks: the scale must be back at one, not left at the size of a held
    // button.
    b.object->SetActive(true);
    EXPECT_EQ(b.clicks, 0);
    EXPECT_EQ(b.object->transform().localScale, Vector3::one());

    Frame({At(at, TouchPhase::Began)});
    Frame({At(at, TouchPhase::Canceled)});
    EXPECT_EQ(b.clicks, 0);

    Frame({At(at, TouchPhase::Began)});
    Frame({});  // the host lost the touch without an end
    // The frame without touches already dropped the press, so this end has nothing to complete.
    Frame({At(at, TouchPhase::Ended)});
    EXPECT_EQ(b.clicks, 0);
}

TEST_F(UITest, HeldButtonShrinksUntilReleased) {
    CountedButton& b = AddButton("Button", {0.0f, 0.0f}, kSize, 0);
    // A scale other than one shows that the shrink multiplies the button's own scale: 2 becomes
    // 1.88, not 0.94.
    b.object->transform().localScale = {2.0f, 2.0f, 1.0f};
    const Vector2 at = ScreenOf(b);
    Frame({At(at, TouchPhase::Began)});
    EXPECT_TRUE(b.button->isPressed());
    EXPECT_FLOAT_EQ(b.object->transform().localScale.x, 2.0f * 0.94f);
    // A second held frame must not shrink it again, which would give 2 * 0.94 * 0.94 = 1.7672.
    Frame({At(at, TouchPhase::Stationary)});
    EXPECT_FLOAT_EQ(b.object->transform().localScale.x, 2.0f * 0.94f);
    Frame({At(at, TouchPhase::Ended)});
    EXPECT_EQ(b.object->transform().localScale, (Vector3{2.0f, 2.0f, 1.0f}));
    EXPECT_EQ(b.clicks, 1);
}

// Each finger id keeps its own press. Finger 2 lets go 300 pixels, or 600 units, right of its
// button's centre, far past the 200 unit half width, and that must not spoil finger 1's click.
TEST_F(UITest, TwoFingersClickTheirOwnButtons) {
    CountedButton& left = AddButton("Left", {-300.0f, 0.0f}, {400.0f, 400.0f}, 0);
    CountedButton& right = AddButton("Right", {300.0f, 0.0f}, {400.0f, 400.0f}, 0);
    Frame({At(ScreenOf(left), TouchPhase::Began, 1), At(ScreenOf(right), TouchPhase::Began, 2)});
    Frame({At(ScreenOf(left), TouchPhase::Ended, 1),
           At(ScreenOf(right) + Vector2{300.0f, 0.0f}, TouchPhase::Ended, 2)});
    EXPECT_EQ(left.clicks, 1);
    EXPECT_EQ(right.clicks, 0);
}

TEST_F(UITest, HandlersRunInOrderAndMayReplaceTheList) {
    CountedButton& b = AddButton("Button", {0.0f, 0.0f}, kSize, 0);
    std::vector<int> order;
    b.button->onClick = {[&] { order.push_back(1); },
                         [&] {
                             order.push_back(2);
                             // The list is emptied while it is being run, and this handler still
                             // uses its captures afterwards, so the running handlers must outlive
                             // the clear. The handler added here waits for the next click: the
                             // first tap gives 1, 2 and the second gives 3.
                             b.button->onClick.clear();
                             b.button->onClick.push_back([&] { order.push_back(3); });
                         }};
    Tap(ScreenOf(b));
    Tap(ScreenOf(b));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(UITest, HitTestFollowsTheRootScaleAndTheScreen) {
    CountedButton& b = AddButton("Button", {400.0f, 0.0f}, {200.0f, 200.0f}, 0);
    // 1920 units fill 960 pixels: the button's centre is 200 pixels right of the middle.
    EXPECT_EQ(ScreenOf(b), (Vector2{520.0f, 480.0f}));
    // Halving the root brings the centre from 400 to 200 units, which is pixel 420, and the half
    // width from 100 to 50 units, or 25 pixels. The old centre at 520 is then well outside.
    root->transform().localScale = {0.5f, 0.5f, 0.5f};  // as the aspect fitter shrinks it
    EXPECT_EQ(UIInput::HitTest(UICamera::ScreenToUI({420.0f, 480.0f})), b.hitArea);
    EXPECT_EQ(UIInput::HitTest(UICamera::ScreenToUI({520.0f, 480.0f})), nullptr);
}

TEST_F(UITest, MouseClicksWhereThereIsNoTouchScreen) {
    InputControl::SetTouchSupported(false);
    camera->mouseClickThreshold = 10.0f;
    camera->touchClickThreshold = 1920.0f;  // must not be the one used
    CountedButton& b = AddButton("Button", {0.0f, 0.0f}, kSize, 0);
    const Vector2 at = ScreenOf(b);
    // One mouse frame: position and button are set after BeginFrame and before Process, so that
    // Process works on this frame's state.
    auto mouse = [](Vector2 position, bool down) {
        InputControl::BeginFrame();
        InputControl::SetMousePosition(position);
        InputControl::SetMouseButton(0, down);
        UIInput::Process();
    };
    mouse(at, true);
    mouse(at + Vector2{5.0f, 0.0f}, true);
    mouse(at + Vector2{5.0f, 0.0f}, false);
    EXPECT_EQ(b.clicks, 1);
    mouse(at, true);
    // 20 pixels pass the mouse threshold of 10, so coming back to the start does not save the
    // click. Under the touch threshold of 1920 it would have counted.
    mouse(at + Vector2{20.0f, 0.0f}, true);
    mouse(at, false);
    EXPECT_EQ(b.clicks, 1);
}

// The button and its hit area stay enabled here; switching off the camera alone is enough to stop
// the click.
TEST_F(UITest, WithoutAUICameraNothingIsTouched) {
    CountedButton& b = AddButton("Button", {0.0f, 0.0f}, kSize, 0);
    camera->enabled = false;
    Tap(ScreenOf(b));
    EXPECT_EQ(b.clicks, 0);
}
}  // namespace
