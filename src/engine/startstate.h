// The state that lives for the run (installed backends, the clocks and input, the static
// services) registers, where it is defined, how it returns to its start; a program that runs
// the game more than once, as the tests do, puts everything back with one call to Restore.
// The font finder and the text measure are not part of it: they are installed once for the
// whole program, and what they found stays valid.
#pragma once

#include <functional>

class StartState {
public:
    // The order in which resets run: first the work in flight (routines, task lists), whose
    // frames may point at objects; then the scene's objects, whose destructors may still reach
    // services; then plain values and installed backends.
    enum class Stage { Work, Objects, Values };

    // Returns true, so that a registration can initialise a constant at namespace scope in the
    // file that defines the state.
    static bool Register(Stage stage, std::function<void()> reset);
    // Registers `variable` to be put back to the value it holds now, at its definition.
    template <class T>
    static bool Keep(T& variable) {
        return Register(Stage::Values, [&variable, start = variable] { variable = start; });
    }
    // Runs every registered reset, stage by stage.
    static void Restore();
};
