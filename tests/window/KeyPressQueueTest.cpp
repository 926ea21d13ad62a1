/*
 * Checks a queue that holds key presses until a frame collects them. Press counts a press for its
 * key, and TakeFrame hands out one press of each waiting key, so fast repeated presses are spread
 * over later frames.
 */
#include "platform/sdl/KeyPressQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<KeyCode> Frame(KeyPressQueue& queue) {
    std::vector<KeyCode> keys;
    queue.TakeFrame([&](KeyCode key) { keys.push_back(key); });
    return keys;
}

TEST(KeyPressQueueTest, EachFrameTakesOnePressOfEveryWaitingKey) {
    KeyPressQueue queue;
    for (KeyCode key : {KeyCode::Escape, KeyCode::Escape, KeyCode::Escape, KeyCode::Space}) {
        queue.Press(key);
    }
    // Escape was pressed three times and Space once, so Space is used up in the first frame and
    // Escape lasts for three.
    const std::vector<std::vector<KeyCode>> expected = {
        {KeyCode::Escape, KeyCode::Space}, {KeyCode::Escape}, {KeyCode::Escape}, {}};
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        EXPECT_EQ(Frame(queue), expected[frame]) << "frame " << frame;
    }
}

TEST(KeyPressQueueTest, KeysTheGameDoesNotKnowAndFloodsAreDropped) {
    KeyPressQueue queue;
    queue.Press(KeyCode::Count);
    EXPECT_TRUE(Frame(queue).empty());
    for (int i = 0; i < KeyPressQueue::kMaxWaiting + 10; ++i) {
        queue.Press(KeyCode::A);
    }
    EXPECT_EQ(queue.waiting(KeyCode::A), KeyPressQueue::kMaxWaiting);
    queue.Clear();
    EXPECT_TRUE(Frame(queue).empty());
}
}  // namespace
