// The authored game-over screen: a dimmer over the field, the title, the final score, the
// pulsing new-record line, the share and post-score pills in one place (only one is offered)
// and the round home and restart buttons side by side.
#pragma once

#include "engine/scene.h"

class Director_GameOver;

// "Director_GameOver" under `guiRoot` with its widgets and buttons, each button's object named
// after its field ("_button_Restart", ...) and carrying its hit area. Initialize is left to the
// GUI controller.
Director_GameOver* BuildGameOverScreen(Transform* guiRoot);
