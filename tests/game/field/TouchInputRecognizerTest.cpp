// Gestures from touches and from the mouse: what is announced, when, and what a pause drops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "game/TouchInputRecognizer.h"

namespace {

using Recognizer = TouchInputRecognizer;

// Drives the recogniser's static functions with made-up input and checks what its listeners hear.
// SetUp hangs a recorder on each of the three announcers; a test then feeds frames through Finger,
// TouchFrame or MouseFrame, each of which sets the input state and polls once. Every recorded
// announcement adds one entry to heard and one to swipes, so the same index in both describes the
// same event. The input, pause flag and announcers outlive a test, so they are set before each one
// and put back after it.
class TouchInputRecognizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        InputControl::Reset();
        Recognizer::SetPause(false);
        Recognizer::_AnnounceTouch_Start = Recorder("start");
        Recognizer::_AnnounceTouch_Stay = Recorder("stay");
        Recognizer::_AnnounceTouch_End = Recorder("end");
    }
    void TearDown() override {
        // The recorders hold a pointer to this fixture, so they must not stay in the static
        // announcers once it is gone.
        Recognizer::_AnnounceTouch_Start = nullptr;
        Recognizer::_AnnounceTouch_Stay = nullptr;
        Recognizer::_AnnounceTouch_End = nullptr;
        // Needed because a test may end paused, as the one whose listener pauses does.
        Recognizer::SetPause(false);
        InputControl::Reset();
    }

    Recognizer::Announcer Recorder(std::string phase) {
        // The phase is captured by value since the announcer runs long after this call has
        // returned.
        return [this, phase](const Swipe& swipe) {
            heard.push_back(phase);
            swipes.push_back(swipe);
        };
    }

    // One frame in which the given fingers are down, then a poll.
    static void TouchFrame(std::vector<Touch> touches) {
        InputControl::BeginFrame();
        InputControl::SetTouches(touches);
        Recognizer::Recognize();
    }
    static void Finger(TouchPhase phase, float x, float y) {
        TouchFrame({Touch{0, {x, y}, {}, phase}});
    }

    static void MouseFrame(bool down, float x, float y) {
        InputControl::BeginFrame();
        InputControl::SetMouseButton(0, down);
        InputControl::SetMousePosition({x, y});
        Recognizer::RecognizeMouseInput();
    }

    std::vector<std::string> heard;
    std::vector<Swipe> swipes;
};

TEST_F(TouchInputRecognizerTest, TouchAnnouncesStartStaysAndEnd) {
    Finger(TouchPhase::Began, 100.0f, 200.0f);
    // An ASSERT, because the next lines index swipes and must not run if nothing was recorded.
    ASSERT_EQ(heard, std::vector<std::string>{"start"});
    EXPECT_EQ(swipes[0]._State, Swipe::State::START);
    EXPECT_EQ(swipes[0]._StartPosition, Vector3(100.0f, 200.0f, 0.0f));

    Finger(TouchPhase::Stationary, 100.0f, 200.0f);
    Finger(TouchPhase::Moved, 130.0f, 260.0f);
    Finger(TouchPhase::Ended, 150.0f, 300.0f);
    // Four frames give three announcements: the stationary one is silent, so swipes[1] comes from
    // the move to (130, 260).
    ASSERT_EQ(heard, (std::vector<std::string>{"start", "stay", "end"}));
    EXPECT_EQ(swipes[1]._State, Swipe::State::STAY);
    EXPECT_EQ(swipes[1]._CurrentPosition, Vector3(130.0f, 260.0f, 0.0f));
    EXPECT_EQ(swipes[2]._State, Swipe::State::END);
    // The start is carried through the whole gesture: it is still (100, 200) when the finger lifts
    // at (150, 300).
    EXPECT_EQ(swipes[2]._StartPosition, Vector3(100.0f, 200.0f, 0.0f));
    EXPECT_EQ(swipes[2]._EndPosition, Vector3(150.0f, 300.0f, 0.0f));
    EXPECT_FALSE(Recognizer::_currentSwipe.has_value());

    // With no gesture in progress, movement and release mean nothing.
    Finger(TouchPhase::Moved, 10.0f, 10.0f);
    Finger(TouchPhase::Ended, 10.0f, 10.0f);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(TouchInputRecognizerTest, OnlyTheFirstTouchIsLookedAt) {
    TouchFrame({Touch{0, {1.0f, 1.0f}, {}, TouchPhase::Stationary},
                Touch{1, {5.0f, 5.0f}, {}, TouchPhase::Began}});
    EXPECT_TRUE(heard.empty());
    // First means first in the list, not the lowest finger number: finger 1 now leads and starts a
    // gesture, while the end of finger 0 behind it is ignored.
    TouchFrame({Touch{1, {5.0f, 5.0f}, {}, TouchPhase::Began},
                Touch{0, {1.0f, 1.0f}, {}, TouchPhase::Ended}});
    EXPECT_EQ(heard, std::vector<std::string>{"start"});
    EXPECT_EQ(swipes[0]._StartPosition, Vector3(5.0f, 5.0f, 0.0f));
}

TEST_F(TouchInputRecognizerTest, CancelledTouchLeavesTheGestureUntilTheNextBegins) {
    Finger(TouchPhase::Began, 1.0f, 1.0f);
    Finger(TouchPhase::Canceled, 1.0f, 1.0f);
    ASSERT_TRUE(Recognizer::_currentSwipe.has_value());
    Finger(TouchPhase::Began, 7.0f, 8.0f);
    // The new touch replaces the old gesture without an end, so a listener can hear two starts in
    // a row.
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "start"}));
    EXPECT_EQ(Recognizer::_currentSwipe->_StartPosition, Vector3(7.0f, 8.0f, 0.0f));
}

TEST_F(TouchInputRecognizerTest, TouchBegunWhilePausedIsNeverAnnounced) {
    Recognizer::SetPause(true);
    EXPECT_TRUE(Recognizer::_IsPaused());
    Finger(TouchPhase::Began, 1.0f, 1.0f);
    Recognizer::SetPause(false);
    // The finger is still down after the pause, but without a recorded start its move and release
    // are ignored.
    Finger(TouchPhase::Moved, 2.0f, 2.0f);
    Finger(TouchPhase::Ended, 2.0f, 2.0f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(TouchInputRecognizerTest, PauseDropsTheGestureInProgress) {
    Finger(TouchPhase::Began, 1.0f, 1.0f);
    Recognizer::SetPause(true);
    // Checked before any further poll: SetPause itself drops the gesture.
    EXPECT_FALSE(Recognizer::_currentSwipe.has_value());
    Recognizer::SetPause(false);
    Finger(TouchPhase::Ended, 2.0f, 2.0f);
    // No end follows a start that a pause cut short, so listeners cannot count on pairs.
    EXPECT_EQ(heard, std::vector<std::string>{"start"});
}

// A tap that opens a pop-up pauses the recogniser from inside the announcement.
TEST_F(TouchInputRecognizerTest, ListenerMayPauseWhileItIsAnnounced) {
    Vector3 seen;
    Recognizer::_AnnounceTouch_Start = [&](const Swipe& swipe) {
        Recognizer::SetPause(true);
        // Read after the pause on purpose: the swipe handed to the listener must stay readable
        // although the current gesture has just been dropped.
        seen = swipe._StartPosition;
    };
    Finger(TouchPhase::Began, 40.0f, 50.0f);
    EXPECT_EQ(seen, Vector3(40.0f, 50.0f, 0.0f));
    // The recogniser must not store the gesture again once the listener returns.
    EXPECT_FALSE(Recognizer::_currentSwipe.has_value());
}

TEST_F(TouchInputRecognizerTest, GesturesAreTrackedWithoutListeners) {
    Recognizer::_AnnounceTouch_Start = nullptr;
    Finger(TouchPhase::Began, 3.0f, 4.0f);
    ASSERT_TRUE(Recognizer::_currentSwipe.has_value());
    EXPECT_EQ(Recognizer::_currentSwipe->_StartPosition, Vector3(3.0f, 4.0f, 0.0f));
    Finger(TouchPhase::Ended, 3.0f, 4.0f);
    // Only the start listener was removed, so the end is still heard.
    EXPECT_EQ(heard, std::vector<std::string>{"end"});
}

// On the desktop the mouse already stands in for the first touch; reading it again would
// announce every tap twice.
TEST_F(TouchInputRecognizerTest, RecognizeReadsNoMouse) {
    InputControl::BeginFrame();
    InputControl::SetMouseButton(0, true);
    Recognizer::Recognize();
    EXPECT_TRUE(heard.empty());
}

TEST_F(TouchInputRecognizerTest, MouseButtonDrivesTheSameGestures) {
    MouseFrame(true, 10.0f, 20.0f);
    MouseFrame(true, 15.0f, 25.0f);
    MouseFrame(false, 30.0f, 40.0f);
    // A second frame with the button up announces nothing, which keeps the count at three.
    MouseFrame(false, 30.0f, 40.0f);
    ASSERT_EQ(heard, (std::vector<std::string>{"start", "stay", "end"}));
    EXPECT_EQ(swipes[0]._StartPosition, Vector3(10.0f, 20.0f, 0.0f));
    EXPECT_EQ(swipes[1]._CurrentPosition, Vector3(15.0f, 25.0f, 0.0f));
    EXPECT_EQ(swipes[2]._EndPosition, Vector3(30.0f, 40.0f, 0.0f));

    Recognizer::SetPause(true);
    MouseFrame(true, 1.0f, 1.0f);
    MouseFrame(false, 1.0f, 1.0f);
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
