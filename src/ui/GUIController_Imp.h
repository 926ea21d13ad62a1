// The GUI controller placed in the scene: reachable through `_instance`.
#pragma once

#include "ui/GUIController.h"

class GUIController_Imp : public GUIController {
public:
    static inline GUIController_Imp* _instance = nullptr;

    ~GUIController_Imp() override;
    // The first-run how-to-play: hides its button and opens it without the animation.
    static void OpenHowToPlay();
    // The pause pop-up over a continued game, as the pause button opens it.
    static void OpenPause();

protected:
    void Initialize_Instance() override;
    void Reset_Instance() override {}
    void Refresh_Instance() override {}
    void MoveNext_Instance() override {}
};
