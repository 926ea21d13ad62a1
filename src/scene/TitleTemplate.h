// The authored title screen: a veil over the frozen field, the logo, the play pill and the
// social, rating and share rows, plus the hidden other-games button.
#pragma once

#include "engine/scene.h"

class Director_Title;

// "Director_Title" under `guiRoot` with its widgets and buttons, each button's object named after
// its field ("_button_Play", ...). Initialize is left to the GUI controller.
Director_Title* BuildTitleScreen(Transform* guiRoot);
