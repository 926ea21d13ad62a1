/*
 * Fills the settings panel and keeps its pills in step with the stored settings. Initialize_PopUp
 * wires the rows and records the authored layout, which Refresh then uses to place the children
 * with or without the vibration row. Each row's response changes its setting and then calls
 * ShowValues, which reads all four values back, so the pills show what is stored and not what was
 * touched.
 */
#include "ui/popup/PopUp_Settings.h"

#include "look/ColorSet.h"
#include "persistence/PlayerSettings.h"
#include "persistence/UserData.h"
#include "ui/GUIController_Imp.h"
#include "ui/SettingsActions.h"
#include "ui/TextSet.h"

void PopUp_Settings::Initialize_PopUp() {
    ColorPanel(_texture_Wall, _texture_Floor);
    _label_Title->color = ColorSet::_Color_ButtonFrame();
    _label_Title->text = TextSet::_Settings_Title;
    const struct {
        Row* row;
        const std::string* name;
        void (PopUp_Settings::*response)();
    } rows[] = {
        {&_row_Sound, &TextSet::_Settings_Sound, &PopUp_Settings::ButtonResponse_Sound},
        {&_row_Colors, &TextSet::_Settings_Colors, &PopUp_Settings::ButtonResponse_Colors},
        {&_row_Motion, &TextSet::_Settings_Motion, &PopUp_Settings::ButtonResponse_Motion},
        {&_row_Vibration, &TextSet::_Settings_Vibration, &PopUp_Settings::ButtonResponse_Vibration},
    };
    for (const auto& r : rows) {
        r.row->name->color = ColorSet::_Color_ButtonFrame();
        r.row->name->text = *r.name;
        r.row->outline->color = ColorSet::_Color_ButtonFrame();
        r.row->fill->color = ColorSet::_Color_TextOrange();
        // Copied out of the table, which is local to this method, because the handler runs long
        // after the table is gone.
        const auto response = r.response;
        r.row->button->SetOnClick([this, response] { (this->*response)(); });
    }
    _label_Close->color = ColorSet::_Color_ButtonFrame();
    _label_Close->text = TextSet::_Close();
    _button_Close->SetOnClick([this] { ButtonResponse_Close(); });
    // Has to happen before ShowVibrationRow first moves anything, since these heights and places
    // are the base of every later layout.
    for (Transform* child : transform().children()) {
        _authored.push_back({child, child->localPosition.y});
    }
    _wallHeight = static_cast<float>(_texture_Wall->height);
    _floorHeight = static_cast<float>(_texture_Floor->height);
    ShowValues();
}

void PopUp_Settings::Refresh() {
    ShowVibrationRow(PlayerSettings::_CanVibrate());
    ShowValues();
}

void PopUp_Settings::ShowValues() {
    const std::string& on = TextSet::_Settings_On;
    const std::string& off = TextSet::_Settings_Off;
    const bool sound = UserData::_OnSound();
    ShowValue(_row_Sound, sound, sound ? on : off);
    const bool safe = PlayerSettings::_ColorBlindSafe();
    ShowValue(_row_Colors, safe,
              safe ? TextSet::_Settings_Colors_Safe : TextSet::_Settings_Colors_Standard);
    const bool reduced = PlayerSettings::_ReducedMotion();
    ShowValue(_row_Motion, reduced, reduced ? on : off);
    const bool vibration = PlayerSettings::_Vibration();
    ShowValue(_row_Vibration, vibration, vibration ? on : off);
}

// On: the orange pill with a white caption; off: the outline with a caption in the frame color.
void PopUp_Settings::ShowValue(Row& row, bool on, const std::string& text) {
    row.value->text = text;
    row.value->color = on ? ColorSet::_Color_TextWhite() : ColorSet::_Color_ButtonFrame();
    row.fill->gameObject().SetActive(on);
    row.outline->gameObject().SetActive(!on);
}

// Without the row, what lies above it comes down half a row, what lies below goes up half a
// row, and the panel is a row shorter: the panel stays centred where it opens.
void PopUp_Settings::ShowVibrationRow(bool shown) {
    _row_Vibration.root->SetActive(shown);
    float rowY = 0.0f;
    for (const Authored& a : _authored) {
        if (a.transform == &_row_Vibration.root->transform()) {
            rowY = a.y;
        }
    }
    // Places are worked out from the authored y, never the current one, so repeated calls do not
    // add up. With a pitch of 120 and the hidden row at -180, a row at -60 goes to -120 and a
    // button at -300 goes to -240: their distance shrinks from 240 to 120. When shown, half is 0
    // and everything returns to its authored place.
    const float half = shown ? 0.0f : _rowPitch * 0.5f;
    for (const Authored& a : _authored) {
        const bool panel = a.transform == &_texture_Wall->transform() ||
                           a.transform == &_texture_Floor->transform();
        if (!panel) {
            // The vibration row itself takes the second branch, unseen while it is hidden.
            a.transform->localPosition.y = a.y > rowY ? a.y - half : a.y + half;
        }
    }
    const float shrink = shown ? 0.0f : _rowPitch;
    _texture_Wall->height = static_cast<int>(_wallHeight - shrink);
    _texture_Floor->height = static_cast<int>(_floorHeight - shrink);
}

void PopUp_Settings::ButtonResponse_Sound() {
    // The change is left to the GUI controller; without one the setting stays and the pill is
    // simply redrawn.
    if (GUIController_Imp::_instance != nullptr) {
        GUIController_Imp::_instance->Callback_SoundOnOff();
    }
    ShowValues();
}

void PopUp_Settings::ButtonResponse_Colors() {
    SettingsActions::SetColorBlindSafe(!PlayerSettings::_ColorBlindSafe());
    ShowValues();
}

void PopUp_Settings::ButtonResponse_Motion() {
    SettingsActions::SetReducedMotion(!PlayerSettings::_ReducedMotion());
    ShowValues();
}

void PopUp_Settings::ButtonResponse_Vibration() {
    SettingsActions::SetVibration(!PlayerSettings::_Vibration());
    ShowValues();
}

void PopUp_Settings::ButtonResponse_Close() {
    Close();
}
