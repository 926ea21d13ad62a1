/*
 * Checks how pointer events from the mouse, fingers and keys become one list of touches per frame.
 * Press, Move and Release record what happened between frames, and BuildFrame turns it into phases
 * and moves the tracker on, so calling it twice gives two different frames. A pointer is known by
 * its source and its own id together, and is given a small touch id while it is down.
 */
#include "platform/sdl/TouchTracker.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using Source = TouchTracker::Source;

// One frame's touches as "id:phase" words, e.g. "0:B 1:M".
std::string Frame(TouchTracker& tracker) {
    std::vector<Touch> touches;
    tracker.BuildFrame(touches);
    std::string text;
    for (const Touch& t : touches) {
        // The phase's number picks the letter, so the letters must keep the order of TouchPhase:
        // began, moved, stationary, ended, cancelled.
        static const char* kPhases = "BMSEC";
        text += (text.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" +
                kPhases[static_cast<int>(t.phase)];
    }
    return text;
}

TEST(TouchTrackerTest, APressHeldMovedAndReleasedGoesThroughEveryPhase) {
    TouchTracker tracker;
    tracker.Press(Source::Mouse, 0, {100, 200});
    EXPECT_EQ(Frame(tracker), "0:B");
    EXPECT_EQ(Frame(tracker), "0:S");
    tracker.Move(Source::Mouse, 0, {110, 230});
    std::vector<Touch> touches;
    tracker.BuildFrame(touches);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    // The change since the last frame: 110 - 100 and 230 - 200.
    EXPECT_EQ(touches[0].deltaPosition, Vector2(10, 30));
    // The touch ends at the point of release, not at the last point it moved to.
    tracker.Release(Source::Mouse, 0, {120, 240});
    tracker.BuildFrame(touches);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[0].position, Vector2(120, 240));
    EXPECT_EQ(Frame(tracker), "");
}

TEST(TouchTrackerTest, AClickWithinOneFrameBeginsThenEndsNextFrame) {
    TouchTracker tracker;
    tracker.Press(Source::Key, 0, {540, 960});
    tracker.Release(Source::Key, 0, {540, 960});
    EXPECT_EQ(Frame(tracker), "0:B");
    EXPECT_EQ(Frame(tracker), "0:E");
    EXPECT_EQ(Frame(tracker), "");
}

// Four events arrive before any frame is built. Each click needs a frame to begin and one to end,
// so the two clicks take four frames and reuse id 0.
TEST(TouchTrackerTest, ASecondClickBeforeTheFirstEndedIsKept) {
    TouchTracker tracker;
    tracker.Press(Source::Mouse, 0, {1, 1});
    tracker.Release(Source::Mouse, 0, {1, 1});
    tracker.Press(Source::Mouse, 0, {2, 2});
    tracker.Release(Source::Mouse, 0, {2, 2});
    EXPECT_EQ(Frame(tracker), "0:B");
    EXPECT_EQ(Frame(tracker), "0:E");
    EXPECT_EQ(Frame(tracker), "0:B");
    EXPECT_EQ(Frame(tracker), "0:E");
    EXPECT_EQ(Frame(tracker), "");
}

TEST(TouchTrackerTest, PointersTakeTheSmallestFreeIdInPressOrder) {
    TouchTracker tracker;
    tracker.Press(Source::Finger, 7001, {1, 1});
    tracker.Press(Source::Finger, 7002, {2, 2});
    EXPECT_EQ(Frame(tracker), "0:B 1:B");
    tracker.Release(Source::Finger, 7001, {1, 1});
    EXPECT_EQ(Frame(tracker), "0:E 1:S");
    tracker.Press(Source::Mouse, 0, {3, 3});  // id 0 is free again
    // The list follows the order of the presses, not the ids, so the older finger with id 1 comes
    // before the new mouse touch.
    EXPECT_EQ(Frame(tracker), "1:S 0:B");
}

TEST(TouchTrackerTest, LosingFocusCancelsWhatIsDownAndDropsWhatWasNeverSeen) {
    TouchTracker tracker;
    tracker.Press(Source::Mouse, 0, {1, 1});
    EXPECT_EQ(Frame(tracker), "0:B");
    // No frame has reported this finger yet. It is dropped without a trace, since a cancel for a
    // touch that never began would make no sense to the game.
    tracker.Press(Source::Finger, 5, {2, 2});
    tracker.CancelAll();
    // The pointer counts as up straight away, although its cancelled phase is still to be reported
    // by the next frame.
    EXPECT_FALSE(tracker.IsDown(Source::Mouse, 0));
    EXPECT_EQ(Frame(tracker), "0:C");
    EXPECT_EQ(Frame(tracker), "");
}

TEST(TouchTrackerTest, EventsOfUnknownPointersAreIgnored) {
    TouchTracker tracker;
    tracker.Move(Source::Mouse, 0, {1, 1});
    tracker.Release(Source::Finger, 3, {1, 1});
    EXPECT_EQ(Frame(tracker), "");
}

TEST(TouchTrackerTest, PressesBeyondTheLimitAreIgnored) {
    TouchTracker tracker;
    // Three presses too many; the list must stop at the limit.
    for (int i = 0; i < TouchTracker::kMaxTouches + 3; ++i) {
        tracker.Press(Source::Finger, i, {0, 0});
    }
    std::vector<Touch> touches;
    tracker.BuildFrame(touches);
    EXPECT_EQ(static_cast<int>(touches.size()), TouchTracker::kMaxTouches);
}
}  // namespace
