// Touches, pointer, mouse buttons and keys, polled by the game once per frame. The host's
// loop applies the frame's input (see FrameInput) before the frame's updates run.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;  // screen pixels, origin bottom-left, y up
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    friend bool operator==(const Touch&, const Touch&) = default;
};

enum class KeyCode {
    Escape,  // the device back key
    Menu,
    Space,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Return,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Count
};

struct Input {
    static int touchCount();
    static Touch GetTouch(int index);
    static bool touchSupported();
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // True only in the frame in which the key went down.
    static bool GetKeyDown(KeyCode key);
};

struct FrameInput;

// Written by the host loop once per frame, from the frame's input (tests may set it directly).
struct InputControl {
    // Starts a new frame: went-down flags clear, ended touches disappear.
    static void BeginFrame();
    // The frame's touches, pointer, buttons and keys.
    static void Apply(const FrameInput& input);
    static void SetTouches(const std::vector<Touch>& touches);
    static void SetTouchSupported(bool supported);
    static void SetMousePosition(Vector2 position);
    static void SetMouseButton(int button, bool down);
    static void PressKey(KeyCode key);
    static void Reset();
};
