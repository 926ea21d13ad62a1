/*
 * Each lookup reads Main::_main afresh and yields nullptr while the instance or its pointer is
 * unset.
 */
#include "app/MainParts.h"

#include "app/Main.h"
#include "engine/log.h"

namespace MainParts {

InGame* Game() {
    InGame* game = Main::_main != nullptr ? Main::_main->_game : nullptr;
    if (game == nullptr) {
        // Logging does not stop the call: nullptr is still returned, so callers must test it.
        Log::Error("Main: the in-game controller is not set; there is no game.");
    }
    return game;
}

GUIController* Gui() {
    return Main::_main != nullptr ? Main::_main->_gui : nullptr;
}

SceneChanger* Fader() {
    return Main::_main != nullptr ? Main::_main->_sceneChanger : nullptr;
}

}  // namespace MainParts
