// The three scene objects Main's operations act on, reached through the single instance. Each
// is none while the scene did not wire it (or before Main exists); the flow then skips it.
#pragma once

class InGame;
class GUIController;
class SceneChanger;

namespace MainParts {
// Logs an error when missing: every flow step needs a game.
InGame* Game();
GUIController* Gui();
SceneChanger* Fader();
}  // namespace MainParts
