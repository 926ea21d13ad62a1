// What the interface asks of the application shell above it. The interface library sits below
// the shell, so the scene wires these to Main's operations; an unset hook does nothing.
#pragma once

#include <functional>

struct AppShell {
    using Action = std::function<void()>;

    // The title's play button.
    static inline Action StartGame;
    // Freeze and unfreeze the game while a pop-up is shown.
    static inline Action Pause;
    static inline Action UnPause;
    // The pause pop-up's back-to-title button.
    static inline Action BackToTitle;
    // The game-over screen's restart and home buttons.
    static inline Action Restart;
    static inline Action BackToHome;
    // The game-over screen's post-score button: posts the current score, signing in first when
    // needed, and calls the action on success.
    static inline std::function<void(Action successAction)> LogIn_and_PostHighScore;

    // Runs the hook when it is set.
    static void Call(const Action& action);
};
