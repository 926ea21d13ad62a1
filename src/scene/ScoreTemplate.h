// The authored score display: the record line and the score line at the top left of the band
// above the field.
#pragma once

#include "engine/scene.h"

class GUI_Score;

// "GUI_Score" under `guiRoot` with its four labels, wired as an editor would. Initialize is
// left to the GUI controller.
GUI_Score* BuildScoreDisplay(Transform* guiRoot);
