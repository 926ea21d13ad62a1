// The state that lives for the run (installed backends, the clocks and input, the static
// services) registers, where it is defined, how it returns to its start; a program that runs
// the game more than once, as the tests do, puts everything back with one call to Restore.
// State that can tell whether it left its start also says so, and Changed lists what is not
// at its start: the test programs check it after every test, so that a fixture that changes a
// static and does not restore it fails there and not in some later test.
// The font finder and the text measure are not part of it: they are installed once for the
// whole program, and what they found stays valid.
#pragma once

#include <functional>
#include <string>
#include <vector>

class StartState {
public:
    // The order in which resets run: first the work in flight (routines, task lists), whose
    // frames may point at objects; then the scene's objects, whose destructors may still reach
    // services; then plain values and installed backends.
    enum class Stage { Work, Objects, Values };

    // Returns true, so that a registration can initialise a constant at namespace scope in the
    // file that defines the state. `changed`, when given, tells whether the state has left its
    // start; `name` says which state it is.
    static bool Register(Stage stage, std::function<void()> reset,
                         std::function<bool()> changed = nullptr, std::string name = {});
    // Registers `variable` to be put back to the value it holds now, at its definition; a
    // value that can be compared is checked by Changed, named by where it was kept.
    template <class T>
    static bool Keep(T& variable, const char* file = __builtin_FILE(),
                     int line = __builtin_LINE()) {
        std::function<bool()> changed;
        if constexpr (requires(const T& value) { value == value; }) {
            changed = [&variable, start = variable] { return !(variable == start); };
        }
        return Register(
            Stage::Values, [&variable, start = variable] { variable = start; }, std::move(changed),
            std::string(file) + ":" + std::to_string(line));
    }
    // Runs every registered reset, stage by stage.
    static void Restore();
    // The names of the registered states that are not at their start.
    static std::vector<std::string> Changed();
};
