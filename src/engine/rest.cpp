#include "engine/rest.h"

#include "engine/scene.h"
#include "engine/startstate.h"
#include "engine/ui.h"

namespace {
bool g_atRest = false;
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(g_atRest);

// A running tween moves something by time alone, wherever the game started it.
bool AnyTweenRunning() {
    for (const Behaviour* b : Scene::Behaviours()) {
        if (b != nullptr && b->isActiveAndEnabled() &&
            dynamic_cast<const UITweener*>(b) != nullptr) {
            return true;
        }
    }
    return false;
}
}  // namespace

void GameRest::Set_AtRest(bool atRest) {
    g_atRest = atRest;
}

bool GameRest::_AtRest() {
    return g_atRest && !AnyTweenRunning();
}
