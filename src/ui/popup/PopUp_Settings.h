// The settings panel: sound (the sound button's own setting), the chains' colors, reduced
// motion and, where the device can vibrate, vibration on touch. Each row's pill shows its value
// and a touch turns it over; the close button closes the panel, or goes back to the pause panel
// when the panel was opened from it. Without a vibration motor its row is hidden and the panel
// closes up around the gap.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/ui.h"
#include "ui/popup/PopUp.h"

class PopUp_Settings : public PopUp {
public:
    // One setting: its name on the left, its value on a pill on the right, filled while on.
    struct Row {
        GameObject* root = nullptr;
        UILabel* name = nullptr;
        UIButton* button = nullptr;
        UISprite* fill = nullptr;
        UISprite* outline = nullptr;
        UILabel* value = nullptr;
    };

    UISprite* _texture_Wall = nullptr;
    UISprite* _texture_Floor = nullptr;
    UILabel* _label_Title = nullptr;
    Row _row_Sound;
    Row _row_Colors;
    Row _row_Motion;
    Row _row_Vibration;
    UIButton* _button_Close = nullptr;
    UILabel* _label_Close = nullptr;
    // The distance between two rows, in interface units.
    float _rowPitch = 0.0f;

    void Initialize_PopUp() override;
    // Shows the values of the moment and hides the vibration row on a device without a motor.
    void Refresh() override;

    void ButtonResponse_Sound();
    void ButtonResponse_Colors();
    void ButtonResponse_Motion();
    void ButtonResponse_Vibration();
    void ButtonResponse_Close();

private:
    void ShowValues();
    void ShowVibrationRow(bool shown);
    static void ShowValue(Row& row, bool on, const std::string& text);

    // The authored places, taken before the first layout.
    struct Authored {
        Transform* transform;
        float y;
    };
    std::vector<Authored> _authored;
    float _wallHeight = 0.0f;
    float _floorHeight = 0.0f;
};
