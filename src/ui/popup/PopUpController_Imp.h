// The pop-up controller placed in the scene: adds the pause, how-to-play and settings pop-ups.
#pragma once

#include "ui/popup/PopUpController.h"

class HowToPlay;

class PopUpController_Imp : public PopUpController {
public:
    static inline PopUpController_Imp* _instance = nullptr;

    // Scene fields.
    PopUp* _pause = nullptr;
    HowToPlay* _howToPlay = nullptr;
    PopUp* _settings = nullptr;

    ~PopUpController_Imp() override;

    void Open_Pause();
    // From the title's settings button.
    void Open_Settings();
    // From the pause panel: the settings take its place, and closing them comes back to it.
    void Open_Settings_OverPause();
    // Hides the ads, makes the dimmer opaque and opens the tutorial with its animation.
    void Open_HowToPlay();
    // The same on the scene's controller, fully open after its first step.
    static void Open_HowToPlay_Immediately();
    // The close request of the pause and how-to-play pop-ups; finishing the tutorial clears it.
    static void Callback_PopUpClose();

protected:
    void Initialize_PopUps() override;
    void Reset_Instance() override;
};
