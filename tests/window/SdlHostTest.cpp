// The host on SDL's dummy video driver: synthetic window and input events go in, and the
// game's events, touches and keys come out.
#include "platform/sdl/SdlHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/render.h"
#include "engine/rest.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/system.h"

namespace {
using Kind = HostEvent::Kind;

// SDL's dummy video driver and the system backend the host reads the screen's size from.
struct DummyDesktop {
    // SDL reads the variable when its video part starts, so this object has to exist before a host
    // is opened.
    DummyDesktop() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        System::Install(&system);
    }
    ~DummyDesktop() {
        // The destructor's body runs before the members are destroyed, so the backend is
        // uninstalled while system still exists.
        System::Install(nullptr);
        unsetenv("SDL_VIDEODRIVER");
    }
    SdlSystem system;
};

class SdlHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        InputControl::Reset();
        ASSERT_TRUE(host.Open());
        // The tests place their clicks as fractions of the real window size, so they don't depend
        // on the size the host chose.
        SDL_GetWindowSize(host.window(), &width, &height);
        Frame();  // the first frame's focus announcement and SDL's own start-up events
    }
    void TearDown() override {
        host.Close();
        Scene::Clear();
        // Input state is static and outlives the fixture; a key or button still down here would
        // show up in the next test.
        InputControl::Reset();
    }

    // One frame's event pump, as the loop runs it.
    const std::vector<HostEvent>& Frame() {
        // The order matters: BeginFrame closes the previous frame's presses, the pump fills an
        // emptied input, and Apply makes it visible through Input. The returned reference is to
        // the fixture's own list, which the next call overwrites.
        InputControl::BeginFrame();
        input.Clear();
        host.PumpEvents(input);
        InputControl::Apply(input);
        events = input.events;
        return events;
    }

    // SDL copies the event into its queue, so passing the address of the parameter is enough.
    void Push(SDL_Event event) { SDL_PushEvent(&event); }
    void PushWindow(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        e.window.windowID = SDL_GetWindowID(host.window());
        Push(e);
    }
    void PushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        // A value other than 0 marks the automatic repeat of a held key.
        e.key.repeat = repeat;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        Push(e);
    }
    void PushButton(bool down, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        // Names the mouse the click came from; SDL_TOUCH_MOUSEID marks a click that SDL made up
        // from a finger.
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    void PushMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
    }

    // Compares the events in order as well as in number. The value is ignored for Quit, which is
    // why the tests can write {Kind::Quit} without one.
    static bool Same(const std::vector<HostEvent>& got, std::initializer_list<HostEvent> want) {
        if (got.size() != want.size()) {
            return false;
        }
        // The sizes are equal by now, so w can't run past the end of the wanted list.
        auto w = want.begin();
        for (const HostEvent& e : got) {
            if (e.kind != w->kind || (e.kind != Kind::Quit && e.value != w->value)) {
                return false;
            }
            ++w;
        }
        return true;
    }

    // Members are built in this order and destroyed in reverse, so the desktop is there before the
    // host and is still there when the host goes.
    DummyDesktop desktop;
    SdlHost host;
    FrameInput input;
    std::vector<HostEvent> events;
    int width = 0;
    int height = 0;
};

TEST(SdlHostStartTest, TheFirstFrameAnnouncesFocusAndTheWindowIsPortrait) {
    DummyDesktop desktop;
    SdlHost host;
    ASSERT_TRUE(host.Open());
    FrameInput input;
    host.PumpEvents(input);
    const std::vector<HostEvent>& events = input.events;
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].kind, Kind::Focus);
    EXPECT_TRUE(events[0].value);
    EXPECT_STREQ(SDL_GetWindowTitle(host.window()), "PLIMBO");
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(host.window(), &w, &h);
    // The width is a whole number of pixels, so the shape is only nearly 9:16. A width of 516
    // gives 917.3 for a height of 918, and the tolerance of 2 covers that rounding.
    EXPECT_NEAR(w * 16.0 / 9.0, h, 2.0);
}

// main closes the host by hand, then the audio and the host go out of scope.
TEST(SdlHostStartTest, ClosingForgetsTheAudioItServed) {
    DummyDesktop desktop;
    SdlHost host;
    {
        // The inner block ends the audio's life before the host's. The Close after it, and the
        // host's destructor, must therefore no longer reach for the attached audio.
        SdlAudio audio;
        ASSERT_TRUE(host.Open());
        host.Attach(nullptr, &audio);
        host.Close();
    }
    host.Close();
}

TEST_F(SdlHostTest, ClosingTheWindowPausesThenQuitsOnce) {
    PushWindow(SDL_WINDOWEVENT_CLOSE);
    // SDL can report one closing twice, as a window event and as a quit; together they must give
    // one pause and one quit.
    Push(SDL_Event{SDL_QUIT});
    EXPECT_TRUE(Same(Frame(), {{Kind::Pause, true}, {Kind::Quit}}));
    EXPECT_TRUE(Frame().empty());
}

TEST_F(SdlHostTest, AQuitTheGameAsksForAlsoPausesFirst) {
    host.Attach(&desktop.system, nullptr);
    // Attaching the system produces no event by itself, so the pair below comes from the Quit
    // call.
    EXPECT_TRUE(Frame().empty());
    desktop.system.Quit();
    EXPECT_TRUE(Same(Frame(), {{Kind::Pause, true}, {Kind::Quit}}));
}

TEST_F(SdlHostTest, MinimisingPausesAndSuspendsUntilRestored) {
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Same(Frame(), {{Kind::Pause, true}}));
    EXPECT_TRUE(host.Suspended());
    PushWindow(SDL_WINDOWEVENT_CLOSE);  // already in the background: no second pause
    EXPECT_TRUE(Same(Frame(), {{Kind::Quit}}));
}

TEST_F(SdlHostTest, RestoringResumes) {
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    // Both changes fall into one frame and are passed on in order instead of cancelling each other
    // out.
    EXPECT_TRUE(Same(Frame(), {{Kind::Pause, true}, {Kind::Pause, false}}));
    EXPECT_FALSE(host.Suspended());
}

TEST_F(SdlHostTest, OnlyAFocusTheWindowHadCanBeLost) {
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);  // never had it, as under a bare X server
    EXPECT_TRUE(Frame().empty());
    EXPECT_FALSE(host.Suspended());
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);  // already counted as focused
    EXPECT_TRUE(Frame().empty());
    // The gain above sent no event but was remembered, so the same loss that was ignored at the
    // start now reaches the game.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(Same(Frame(), {{Kind::Focus, false}}));
    EXPECT_TRUE(host.Suspended());
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(Same(Frame(), {{Kind::Focus, true}}));
    EXPECT_FALSE(host.Suspended());
}

TEST_F(SdlHostTest, KeysMapToTheGamesKeys) {
    struct Case {
        SDL_Keycode key;
        KeyCode code;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},   {SDLK_F1, KeyCode::Menu},
        {SDLK_UP, KeyCode::UpArrow},    {SDLK_RIGHT, KeyCode::RightArrow}, {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},           {SDLK_5, KeyCode::Alpha5},
    };
    for (const Case& c : cases) {
        PushKey(c.key);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(c.code)) << SDL_GetKeyName(c.key);
        // No key-up was pushed; a frame without new events is enough to end the press.
        Frame();
        EXPECT_FALSE(Input::GetKeyDown(c.code)) << "went down only once";
    }
    // A was already pressed once in the table above; its repeat must not count as a new press.
    PushKey(SDLK_a, KMOD_NONE, 1);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A)) << "key repeat";
}

TEST_F(SdlHostTest, AltEnterIsNotTheReturnKey) {
    PushKey(SDLK_RETURN, KMOD_LALT);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    // The same key without the modifier does arrive, so it is Alt that held the first one back.
    PushKey(SDLK_RETURN);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
}

TEST_F(SdlHostTest, SpaceIsAlsoATapAtTheCentre) {
    PushKey(SDLK_SPACE);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Half of the 1080 x 1920 logical picture, whatever size the window has.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(540.0f, 960.0f));
    // No key-up is pushed: the tap runs by itself, beginning in one frame, ending in the next and
    // gone in the third.
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlHostTest, TheLeftButtonIsTheFirstTouchInLogicalPixels) {
    PushButton(true, width / 2, height / 4);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    const Touch began = Input::GetTouch(0);
    EXPECT_EQ(began.fingerId, 0);
    EXPECT_EQ(began.phase, TouchPhase::Began);
    // One window pixel can cover several logical ones, about 2.1 in a window 516 wide (1080 /
    // 516), so halving to whole pixels needs this tolerance.
    EXPECT_NEAR(began.position.x, 540.0f, 3.0f);
    EXPECT_NEAR(began.position.y, 1440.0f, 3.0f);  // y up: a quarter down is three quarters up
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Nothing was pushed for this frame; a held touch is still reported, as Stationary.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    PushMotion(width / 2, height / 2);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_NEAR(Input::mousePosition().y, 960.0f, 3.0f);
    PushButton(false, width / 2, height / 2);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlHostTest, AQuickClickStillShowsItsPressForOneFrame) {
    PushButton(true, width / 2, height / 2);
    PushButton(false, width / 2, height / 2);
    // Both events are waiting when the frame is pumped. The release is held back to the next
    // frame, or a game that looks once a frame would miss the click.
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlHostTest, SdlsMouseCopyOfAFingerIsNotASecondTouch) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 42;
    // SDL gives finger positions as fractions of the window from 0 to 1, so 0.5 is the middle at
    // any size.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    Push(finger);
    PushButton(true, width / 2, height / 2, SDL_TOUCH_MOUSEID);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 540.0f, 3.0f);
    // The copied click is dropped as a mouse button too, not just as a second touch.
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlHostTest, TheScreenShowsTheCameraColourBetweenBlackBars) {
    GameObject* object = GameObject::Create("Camera");
    Camera* camera = object->AddComponent<Camera>();
    camera->isMain = true;
    camera->backgroundColor = Color(1.0f, 0.0f, 0.0f);
    // At a height of 200 a 9:16 picture is about 112 wide, which leaves bars of roughly 143 pixels
    // on each side.
    SDL_SetWindowSize(host.window(), 400, 200);  // wide: bars left and right
    host.Render();
    const SDL_Rect v = host.letterbox().viewport();
    EXPECT_LT(v.w, 400);
    auto pixel = [&](int x, int y) {
        Uint32 argb = 0;
        const SDL_Rect one{x, y, 1, 1};
        // The final 4 is the length of a row in bytes: one pixel of four 8-bit channels.
        SDL_RenderReadPixels(host.renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
        return argb;
    };
    EXPECT_EQ(pixel(v.x + v.w / 2, v.y + v.h / 2), 0xFFFF0000u);
    // x = 2 lies well inside the left bar, which must be opaque black and not the camera's red.
    EXPECT_EQ(pixel(2, v.h / 2), 0xFF000000u);
    PushButton(true, 2, 100);  // on the bar: no touch
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // The position matters to the touch alone; the mouse button counts as held even on a bar.
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(SdlHostTest, FramesArePacedToSixtyPerSecond) {
    // Starts the measurement: the call at the end returns the ticks gone by since this one.
    host.FrameTicks();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) {
        host.EndFrame();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 3.0 / 60.0);  // the first frame books the grid, three more wait
    // Three waits of 1/60 s are at least 50 ms. Only lower bounds are checked, since a busy
    // machine may take longer.
    EXPECT_GE(host.FrameTicks(), 3 * TimeControl::kTicksPerSecond / 60);
}
TEST_F(SdlHostTest, PressesOfOneKeyBetweenFramesGoDownInFramesOfTheirOwn) {
    // Three presses wait for one frame. The second Escape has to be put off, or both would merge
    // into a single press, while A is another key and isn't held up by it.
    PushKey(SDLK_ESCAPE);
    PushKey(SDLK_ESCAPE);
    PushKey(SDLK_a);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the second press, a frame later";
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(SdlHostTest, APictureIsDrawnOnlyWhenItOrTheWindowChanges) {
    GameObject* object = GameObject::Create("Camera");
    Camera* camera = object->AddComponent<Camera>();
    camera->backgroundColor = Color(1.0f, 0.0f, 0.0f);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawn;
    };
    const Step steps[] = {
        {"the first picture", [] {}, true},
        {"the same picture", [] {}, false},
        {"another color", [&] { camera->backgroundColor = Color(0.0f, 1.0f, 0.0f); }, true},
        {"that color again", [] {}, false},
        {"the window exposed", [&] { PushWindow(SDL_WINDOWEVENT_EXPOSED); }, true},
        {"the window resized", [&] { PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED); }, true},
        {"minimised", [&] { PushWindow(SDL_WINDOWEVENT_MINIMIZED); }, false},
        {"restored", [&] { PushWindow(SDL_WINDOWEVENT_RESTORED); }, true},
        {"at rest after it", [] {}, false},
    };
    // The steps build on one another: whether a picture counts as new depends on what the step
    // before it left on the screen, so their order can't be changed freely.
    for (const Step& step : steps) {
        step.change();
        Frame();
        host.FrameTicks();
        // The host keeps a running total, so the difference across Render is 1 for a drawn picture
        // and 0 for a skipped one.
        const int64_t before = host.picturesDrawn();
        host.Render();
        EXPECT_EQ(host.picturesDrawn() - before, step.drawn ? 1 : 0) << step.what;
    }
}

TEST_F(SdlHostTest, TheFrameBackFromTheBackgroundCountsAtMostOneFrame) {
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    Frame();
    // Sets the starting point, so that the later call would measure the whole sleep if it weren't
    // limited.
    host.FrameTicks();
    // 60 ms is more than three frames at sixty a second, clearly above the limit of one checked
    // below.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    Frame();
    EXPECT_LE(host.FrameTicks(), FrameClock::kFrameTicks);
}

// The loop may wait only when the game says it stands still and the frame changed nothing:
// no picture drawn, no event, no key or button held.
TEST_F(SdlHostTest, TheHostRestsOnlyWhenTheGameAndThePictureStandStill) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    // One pass of the loop without EndFrame, so it doesn't wait. AtRest is asked after Render
    // because a picture drawn in this frame must count against resting.
    const auto frame = [this] {
        Frame();
        host.FrameTicks();
        host.Render();
        return host.AtRest();
    };
    GameRest::Set_AtRest(true);
    EXPECT_FALSE(frame()) << "the first picture";
    EXPECT_TRUE(frame()) << "the same picture";
    PushKey(SDLK_a);
    EXPECT_FALSE(frame()) << "a key went down";
    // No key-up was pushed, yet this frame rests: a key counts in the frame of its press, unlike
    // the button below, which counts for as long as it is held.
    EXPECT_TRUE(frame());
    PushButton(true, 10, 10);
    EXPECT_FALSE(frame()) << "the button went down";
    EXPECT_FALSE(frame()) << "the button is held";
    PushButton(false, 10, 10);
    // The result for the frame of the release is left open; the one after it has to rest.
    frame();
    EXPECT_TRUE(frame()) << "released";
    GameRest::Set_AtRest(false);
    EXPECT_FALSE(frame()) << "the game has something under way";
    GameRest::Set_AtRest(true);
    EXPECT_TRUE(frame());
    // The flag is static, so it is put back for the tests that follow.
    GameRest::Set_AtRest(false);
}

// At rest the loop waits for the next event, and the frame after the wait counts as one frame,
// as if no time had gone by: nothing could have happened meanwhile.
TEST_F(SdlHostTest, AtRestTheLoopWaitsForTheNextEventAndTheNextFrameCountsOne) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    GameRest::Set_AtRest(true);
    // The first frame draws a picture and so can't rest; the repeats give the host frames in which
    // nothing changes.
    for (int i = 0; i < 3; ++i) {
        Frame();
        host.FrameTicks();
        host.Render();
    }
    // Checked before the thread exists: a failed ASSERT leaves the function, and destroying a
    // thread that was not joined would end the whole process.
    ASSERT_TRUE(host.AtRest());
    const auto start = std::chrono::steady_clock::now();
    // EndFrame blocks this thread, so the key has to be pushed from another one, 300 ms later.
    std::thread key([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        PushKey(SDLK_a);
    });
    host.EndFrame();
    const double waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    key.join();
    GameRest::Set_AtRest(false);
    // The key comes after about 0.3 s; a host that didn't wait would return after a frame's time
    // at most and fail here.
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(waited, 0.9) << "woken by the key, not the timeout";
    Frame();
    // The key that ended the wait must still be in the queue for the next frame, not used up by
    // the waking.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    // About 0.3 s went by, some 18 frames' worth, but exactly one frame is counted.
    EXPECT_EQ(host.FrameTicks(), FrameClock::kFrameTicks);
}
}  // namespace
