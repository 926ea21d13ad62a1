/*
 * Fills the tutorial's title and its seven pages from the current texts and colors, and repeats
 * the whole fill on opening if the color generation has changed since.
 */
#include "ui/howtoplay/HowToPlay.h"

#include "look/ColorSet.h"
#include "ui/TextSet.h"
#include "ui/howtoplay/HowToPlay_Initializer_01.h"
#include "ui/howtoplay/HowToPlay_Initializer_02.h"
#include "ui/howtoplay/HowToPlay_Initializer_03.h"
#include "ui/howtoplay/HowToPlay_Initializer_04.h"
#include "ui/howtoplay/HowToPlay_Initializer_05.h"
#include "ui/howtoplay/HowToPlay_Initializer_06.h"
#include "ui/howtoplay/HowToPlay_Initializer_07.h"

void HowToPlay::Initialize_PhasePopUp() {
    _label_Title->color = ColorSet::_Color_ButtonFrame();
    _label_Title->text = TextSet::_HowToPlay_Title();
    _initialier_01->Initialize();
    _initialier_02->Initialize();
    _initialier_03->Initialize();
    _initialier_04->Initialize();
    _initialier_05->Initialize();
    _initialier_06->Initialize();
    _initialier_07->Initialize();
    // Recorded with each fill, so that Refresh skips the repaint while the colors stay the same.
    _colorGeneration = ColorSet::_Generation();
}

void HowToPlay::Refresh() {
    if (_colorGeneration != ColorSet::_Generation()) {
        Initialize_PhasePopUp();
    }
    PhasePopUp::Refresh();
}
