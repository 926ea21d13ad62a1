// A paged pop-up: one page object shown at a time, a "n / N" counter, and a touch anywhere on
// the screen turning to the next page; the touch after the last page closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui.h"
#include "ui/popup/PopUp.h"

class PhasePopUp : public PopUp {
public:
    UISprite* _texture_Frame = nullptr;
    UISprite* _texture_Body = nullptr;
    UILabel* _label_PhaseNumber = nullptr;
    UIButton* _button_ScreenTouch = nullptr;
    std::vector<GameObject*> _phase_Image_List;

    // Pages shown so far in this run through, from 0 to the page count.
    int _currentPhase = 0;
    std::string _str_PhaseNumber;
    UICamera* _uiCam = nullptr;

    void Initialize_PopUp() override;
    void Refresh() override;
    // Back to page 1 with the counter at 1 / N.
    void Reset();
    void ButtonRespone_TouchScreen();
    void MoveNext();
    void DisplayCurrentPhase();

protected:
    virtual void Initialize_PhasePopUp() = 0;
    virtual void StartPhase() = 0;
    virtual void EndPhase() = 0;
};
