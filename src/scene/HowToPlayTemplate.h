// The authored how-to-play pop-up: a tall panel with the title, the page's guide, its picture
// and the page counter, a touch area over the whole screen that turns the pages, and the
// seven pages with their balls, arrows and signs.
#pragma once

#include "engine/scene.h"

class HowToPlay;

// "HowToPlay" under `parent`, active, with its two marker siblings "HowToPlay_CloseEnd" (at
// the how-to-play menu button, so the panel grows out of it) and "HowToPlay_OpenEnd" (the
// centre). Initialize is left to the pop-up controller.
HowToPlay* BuildHowToPlay(Transform* parent);
