/*
 * Runs a paged pop-up. Set-up wires the screen button, Refresh widens the click thresholds and
 * calls the subclass's StartPhase, and Reset shows the first page. Each tap then goes through
 * MoveNext until the pages run out and the pop-up asks to be closed.
 */
#include "ui/howtoplay/PhasePopUp.h"

#include "look/ColorSet.h"

namespace {
// While the pages run, any press-and-release counts as a tap, even a long drag.
constexpr float kPagingClickThreshold = 1920.0f;
constexpr float kDefaultClickThreshold = 128.0f;

void SetClickThresholds(UICamera* camera, float threshold) {
    if (camera != nullptr) {
        camera->mouseClickThreshold = threshold;
        camera->touchClickThreshold = threshold;
    }
}
}  // namespace

void PhasePopUp::Initialize_PopUp() {
    _uiCam = UICamera::main();
    // Five characters hold a counter with single digits, such as "1 / 7"; longer ones still work,
    // as the string grows.
    _str_PhaseNumber.reserve(5);
    Initialize_PhasePopUp();
    _texture_Frame->color = ColorSet::_Color_ButtonFrame();
    _texture_Body->color = ColorSet::_Color_ButtonBase();
    _label_PhaseNumber->color = ColorSet::_Color_TextGray();
    _button_ScreenTouch->SetOnClick([this] { ButtonRespone_TouchScreen(); });
}

void PhasePopUp::Refresh() {
    SetClickThresholds(_uiCam, kPagingClickThreshold);
    StartPhase();
}

void PhasePopUp::Reset() {
    _currentPhase = 0;
    MoveNext();
}

void PhasePopUp::ButtonRespone_TouchScreen() {
    MoveNext();
}

void PhasePopUp::MoveNext() {
    const int count = static_cast<int>(_phase_Image_List.size());
    // _currentPhase is the index of the next page until it is raised. With 3 pages, the third call
    // shows index 2 and "3 / 3", and the fourth closes; an empty list closes at once.
    if (_currentPhase < count) {
        DisplayCurrentPhase();
        ++_currentPhase;
        _str_PhaseNumber.clear();
        _str_PhaseNumber += std::to_string(_currentPhase);
        _str_PhaseNumber += " / ";
        _str_PhaseNumber += std::to_string(count);
        _label_PhaseNumber->text = _str_PhaseNumber;
        return;
    }
    SetClickThresholds(_uiCam, kDefaultClickThreshold);
    EndPhase();
    Close();
}

void PhasePopUp::DisplayCurrentPhase() {
    for (GameObject* page : _phase_Image_List) {
        page->SetActive(false);
    }
    // The index must be below the page count, which MoveNext checks before calling.
    _phase_Image_List[static_cast<size_t>(_currentPhase)]->SetActive(true);
}
