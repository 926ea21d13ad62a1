/*
 * Turns a state into what is on screen. The enter operations go through ChangeState, which closes
 * pop-ups, stores the state and calls Refresh; Refresh restarts the banner, shows the widgets that
 * state calls for and ends with the subclass hook. The callback handed to PopUpController runs
 * Refresh as well, so a button hidden for its pop-up comes back from the state table and nothing
 * has to remember it. Initialize must come first, since it wires the buttons and that callback.
 */
#include "ui/GUIController.h"

#include <string>

#include "engine/floattext.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui.h"
#include "look/FontHolder.h"
#include "look/SoundPlayer.h"
#include "persistence/UserData.h"
#include "services/AdController.h"
#include "services/AdControllerByTDI.h"
#include "services/GameCenterController.h"
#include "services/WebViewController.h"
#include "ui/Director_GameOver.h"
#include "ui/Director_Title.h"
#include "ui/GUI_Score.h"
#include "ui/MenuButton.h"
#include "ui/popup/PopUpController_Imp.h"

namespace {
void ShowObject(Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject().SetActive(shown);
    }
}

// Which of the interface's parts a state shows.
struct StateView {
    bool howToPlay, leaderboard, pause, sound, score, title, gameOver, settings;
};

// The rows are filled by position, in the order StateView declares its fields. The GAMEOVER row
// therefore reads how-to-play, leaderboard, sound and game-over screen on, the other four off.
// Moving a field in StateView changes the meaning of each row.
StateView ViewOf(GUIController::State state) {
    switch (state) {
        case GUIController::State::TITLE:
            return {true, true, false, true, false, true, false, true};
        case GUIController::State::TUTORIAL:
        case GUIController::State::INGAME:
            return {true, true, true, true, true, false, false, false};
        case GUIController::State::GAMEOVER:
            return {true, true, false, true, false, false, true, false};
    }
    // Reached only by a value outside the named states, which gets the same view as the title.
    return {true, true, false, true, false, true, false, true};
}
}  // namespace

void GUIController::Initialize() {
    SetFonts();
    if (_title != nullptr) {
        _title->Initialize();
    }
    if (_score != nullptr) {
        _score->Initialize();
    }
    if (_gameOver != nullptr) {
        _gameOver->Initialize();
    }
    InitializeButtons();
    // The lambda holds a bare `this`, so this object must outlive any call of it.
    PopUpController::Initialize([this] { Callback_PopUpClose(); });
    // StateView has no field for this button and ShowWidgets does not touch it, so hiding it once
    // is enough.
    MenuButton::Show(_achievement, false);
    Initialize_Instance();
}

// Only the labels active now take the chosen font; the others keep their authored one.
void GUIController::SetFonts() {
    Transform* parent = transform().parent();
    // Starting from the parent lets the search take in objects beside this one.
    GameObject& top = parent != nullptr ? parent->gameObject() : gameObject();
    for (UILabel* label : UIFindActive<UILabel>(top)) {
        label->font = FontHolder::GetFont();
        label->fontStyle = FontStyle::Normal;
    }
}

void GUIController::InitializeButtons() {
    const std::pair<MenuButton*, void (GUIController::*)()> bindings[] = {
        {_howToPlay, &GUIController::Callback_OpenHowToPlay},
        {_leaderboard, &GUIController::Callback_OpenLeaderboard},
        {_achievement, &GUIController::Callback_OpenAchievement},
        {_pause, &GUIController::Callback_OpenPause},
        {_sound, &GUIController::Callback_SoundOnOff},
        {_settings, &GUIController::Callback_OpenSettings},
    };
    for (const auto& binding : bindings) {
        if (binding.first != nullptr) {
            // Copied out because the lambda runs after this loop and the local array are gone; it
            // keeps the member pointer by value.
            const auto callback = binding.second;
            binding.first->Initialize([this, callback] { (this->*callback)(); });
        }
    }
}

void GUIController::Enter_Title() {
    if (_score != nullptr) {
        _score->Reset();
    }
    ChangeState(State::TITLE);
    if (_title != nullptr) {
        // Must follow ChangeState, whose Refresh resets the title; started earlier, the direction
        // would be followed by that reset.
        _title->Direct();
    }
}

void GUIController::Enter_Tutorial() {
    if (_score != nullptr) {
        _score->Reset();
    }
    ChangeState(State::TUTORIAL);
}

void GUIController::Enter_InGame() {
    if (_score != nullptr) {
        _score->Reset();
    }
    ChangeState(State::INGAME);
}

void GUIController::Enter_GameOver(float finalScore, bool isNewRecord,
                                   std::function<void()> endCallback) {
    ChangeState(State::GAMEOVER);
    if (_gameOver != nullptr) {
        // ChangeState has already made the game-over screen active here. endCallback is moved
        // from, so it must not be used after this call.
        _gameOver->Direct(finalScore, isNewRecord, std::move(endCallback));
    }
}

void GUIController::ChangeState(State state) {
    // Entering a state never leaves a pop-up or the pause behind.
    PopUpController::Reset();
    // Stored before Refresh, which picks the view from `_currentState`.
    _currentState = state;
    Refresh();
}

void GUIController::Refresh() {
    // Both kinds of banner are cleared whichever was up, because the choice between them is made
    // afresh below.
    AdController::Hide_BannerView();
    WebViewController::ClearInstance();
    // At most one banner routine: the old one ends before a new one may start.
    RoutineRunner::StopAll(gameObject());
    if (AdControllerByTDI::init) {
        RoutineRunner::Start(gameObject(), ADTimeInterval());
    } else {
        AdController::Show_BannerView();
    }
    ShowWidgets();
    // A pop-up closing on the title also comes through here, so the title is reset then too, but
    // only Enter_Title directs it again.
    if (_currentState == State::TITLE && _title != nullptr) {
        _title->Reset();
        _title->Refresh();
    }
    Refresh_Instance();
}

void GUIController::ShowWidgets() {
    const StateView view = ViewOf(_currentState);
    MenuButton::Show(_howToPlay, view.howToPlay);
    MenuButton::Show(_leaderboard, view.leaderboard);
    MenuButton::Show(_pause, view.pause);
    MenuButton::Show(_sound, view.sound);
    MenuButton::Show(_settings, view.settings);
    ShowObject(_score, view.score);
    ShowObject(_title, view.title);
    ShowObject(_gameOver, view.gameOver);
}

void GUIController::DoEscape() {
    // Only INGAME pauses. During the tutorial the back key leads to the quit pop-up, as it does on
    // the title and at game over.
    if (_currentState == State::INGAME) {
        Callback_OpenPause();
        return;
    }
    PopUpController::Open_Quit();
}

void GUIController::UpdateScore(float score, float delta, bool isNewRecord) {
    if (_score != nullptr) {
        _score->UpdateScore(score, delta, isNewRecord);
    }
}

void GUIController::MoveNext() {
    // Pop-ups step first and the subclass hook last; the score and the game-over screen are
    // stepped in every state, shown or not.
    PopUpController::MoveNext();
    if (_score != nullptr) {
        _score->MoveNext();
    }
    if (_gameOver != nullptr) {
        _gameOver->MoveNext();
    }
    MoveNext_Instance();
}

void GUIController::Reset() {
    Reset_Instance();
}

// While the game is paused the scaled wait stands still, so no banner is requested then.
Routine GUIController::ADTimeInterval() {
    // Requests a banner before the first wait, so a restart by Refresh does not sit out an
    // interval first. The interval is read again on each round, so a change to it counts from the
    // next wait.
    for (;;) {
        // The shortest text that reads back as the same float.
        Log::Info("RealTime = " + FloatText::Text(Time::time()) +
                  " / IntervalTime = " + FloatText::Text(AdControllerByTDI::intervalTime));
        AdControllerByTDI::SetADBannerbyTDI();
        co_yield WaitSeconds{AdControllerByTDI::intervalTime};
    }
}

void GUIController::Callback_OpenHowToPlay() {
    MenuButton::Show(_howToPlay, false);
    if (_popUp != nullptr) {
        _popUp->Open_HowToPlay();
    }
}

void GUIController::Callback_OpenLeaderboard() {
    GameCenterController::Open_Leaderboard();
}

void GUIController::Callback_OpenAchievement() {
    GameCenterController::Open_Achievement();
}

void GUIController::Callback_OpenPause() {
    // The Refresh run on closing brings the button back only in TUTORIAL and INGAME, the two
    // states whose rows have pause set.
    MenuButton::Show(_pause, false);
    if (_popUp != nullptr) {
        _popUp->Open_Pause();
    }
}

// The setting is saved at once by UserData.
void GUIController::Callback_SoundOnOff() {
    const bool on = !UserData::_OnSound();
    // Saved before the button is refreshed, because a sound button reads the setting back from
    // UserData and is not handed `on`.
    UserData::Set_OnSound(on);
    SoundPlayer::SetSoundOn(on);
    if (_sound != nullptr) {
        _sound->Refresh();
    }
}

void GUIController::Callback_OpenSettings() {
    if (_popUp != nullptr) {
        _popUp->Open_Settings();
    }
}

void GUIController::Callback_PopUpClose() {
    Refresh();
}
