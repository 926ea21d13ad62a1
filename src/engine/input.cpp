/*
 * Keeps one shared snapshot of touches, pointer, buttons and keys, which InputControl writes and
 * Input reads. Each frame needs BeginFrame first and Apply second: BeginFrame saves the old
 * buttons and clears the key presses, then Apply brings in the new values. Button edges come from
 * comparing the two button arrays.
 */
#include "engine/input.h"

#include "engine/frameinput.h"
#include "engine/startstate.h"

#include <array>

namespace {
struct InputState {
    std::vector<Touch> touches;
    bool touchSupported = false;
    Vector2 mouse;
    std::array<bool, 3> buttons{};
    std::array<bool, 3> buttonsLastFrame{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keysDown{};
};

// Built on first use, so code running during static initialisation can reach it whatever the order
// of the source files.
InputState& State() {
    static InputState state;
    return state;
}

bool ValidButton(int button) {
    return button >= 0 && button < 3;
}
}  // namespace

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

// An index out of range gives a default Touch, whose phase is Began, so callers should check
// touchCount first.
Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    return index >= 0 && index < touchCount() ? touches[static_cast<size_t>(index)] : Touch{};
}

bool Input::touchSupported() {
    return State().touchSupported;
}
Vector2 Input::mousePosition() {
    return State().mouse;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().buttons[static_cast<size_t>(button)];
}

// A negative button wraps to a huge index in the cast, but ValidButton is tested before the arrays
// are read.
bool Input::GetMouseButtonDown(int button) {
    const auto b = static_cast<size_t>(button);
    return ValidButton(button) && State().buttons[b] && !State().buttonsLastFrame[b];
}

bool Input::GetMouseButtonUp(int button) {
    const auto b = static_cast<size_t>(button);
    return ValidButton(button) && !State().buttons[b] && State().buttonsLastFrame[b];
}

bool Input::GetKeyDown(KeyCode key) {
    return key != KeyCode::Count && State().keysDown[static_cast<size_t>(key)];
}

void InputControl::BeginFrame() {
    InputState& s = State();
    s.keysDown.fill(false);
    // Must run before Apply overwrites the buttons; afterwards both arrays would match and no
    // press or release would show.
    s.buttonsLastFrame = s.buttons;
}

void InputControl::Apply(const FrameInput& input) {
    InputState& s = State();
    s.touches = input.touches;
    s.touchSupported = input.touchSupported;
    s.mouse = input.mousePosition;
    s.buttons = input.mouseButtons;
    // Presses are only added here; clearing them is left to BeginFrame.
    for (KeyCode key : input.keys) {
        PressKey(key);
    }
}

void InputControl::SetTouches(const std::vector<Touch>& touches) {
    State().touches = touches;
}
void InputControl::SetTouchSupported(bool supported) {
    State().touchSupported = supported;
}
void InputControl::SetMousePosition(Vector2 position) {
    State().mouse = position;
}

void InputControl::SetMouseButton(int button, bool down) {
    if (ValidButton(button)) {
        State().buttons[static_cast<size_t>(button)] = down;
    }
}

void InputControl::PressKey(KeyCode key) {
    if (key != KeyCode::Count) {
        State().keysDown[static_cast<size_t>(key)] = true;
    }
}

void InputControl::Reset() {
    State() = InputState{};
}

namespace {
// Registers Reset during static initialisation; the constant exists only for that side effect.
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Register(StartState::Stage::Values, InputControl::Reset);
}  // namespace
