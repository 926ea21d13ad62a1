#include "ui/AppShell.h"

#include "engine/startstate.h"

void AppShell::Call(const Action& action) {
    if (action) {
        action();
    }
}

namespace {
// The scene wires the hooks again for every interface it builds.
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Register(StartState::Stage::Values, [] {
        AppShell::StartGame = nullptr;
        AppShell::Pause = nullptr;
        AppShell::UnPause = nullptr;
        AppShell::BackToTitle = nullptr;
        AppShell::Restart = nullptr;
        AppShell::BackToHome = nullptr;
        AppShell::LogIn_and_PostHighScore = nullptr;
    });
}  // namespace
