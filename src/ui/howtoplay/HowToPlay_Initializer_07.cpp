/*
 * Puts the last page's text on its label, which must be set.
 */
#include "ui/howtoplay/HowToPlay_Initializer_07.h"

#include "ui/TextSet.h"
#include "ui/howtoplay/HowToPlay_Page.h"

void HowToPlay_Initializer_07::Initialize() {
    HowToPlay_Page::SetGuide(_label_Guide, TextSet::_HowToPlay_Phase_7_1);
}
