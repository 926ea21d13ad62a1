/*
 * Compiles the tapworld and call lines into actions that run later, so bad arguments are refused
 * at compile time while the camera is looked up only when the action runs.
 */
#include "tools/sim/SimGameCommands.h"

#include <array>
#include <string>
#include <utility>

#include "app/Main.h"
#include "engine/render.h"
#include "tools/sim/ScriptError.h"
#include "tools/sim/SimContext.h"

namespace {
using Operation = void (*)();

// Main's operations that a button of the interface runs.
void PostHighScoreFromButton() {
    // The table holds functions without parameters, so this wrapper supplies the empty argument.
    Main::LogIn_and_PostHighScore({});
}

constexpr std::array<std::pair<std::string_view, Operation>, 6> kOperations = {{
    {"StartGame", &Main::StartGame},
    {"Set_TitlePage", &Main::Set_TitlePage},
    {"Restart", &Main::Restart},
    {"BackToHome", &Main::BackToHome},
    {"BackToTitle", &Main::BackToTitle},
    {"LogIn_and_PostHighScore", &PostHighScoreFromButton},
}};

// Built from the table, so the error text follows any row added to it.
std::string OperationNames() {
    std::string names;
    for (const auto& [name, operation] : kOperations) {
        names += names.empty() ? "" : ", ";
        names += name;
    }
    return names;
}
}  // namespace

void TapWorld(SimContext& sim, Vector2 world) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        throw ScriptError("tapworld: there is no main camera");
    }
    // The field point is taken at depth z = 0. The result depends on the camera's position and
    // size at this moment.
    const Vector3 screen = camera->WorldToScreenPoint(Vector3(world.x, world.y, 0.0f));
    sim.host().input().Tap({screen.x, screen.y});
}

SimAction CompileTapWorld(const ScriptArgs& args) {
    const Vector2 world{args.Coordinate(0), args.Coordinate(1)};
    return [world](SimContext& sim) { TapWorld(sim, world); };
}

SimAction CompileCall(const ScriptArgs& args) {
    for (const auto& [name, operation] : kOperations) {
        if (args.Word(0) == name) {
            // Copies the function pointer, so the action needs neither the arguments nor the loop
            // variable later.
            return [run = operation](SimContext& /*sim*/) { run(); };
        }
    }
    throw ScriptError("\"" + args.Word(0) + "\" is not an operation (" + OperationNames() + ")");
}
