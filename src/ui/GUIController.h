// The interface's state machine: which of the title screen, the score display, the game-over
// screen and the menu buttons show in each state, and the banner advertising that restarts on
// every change. Main is its only driver.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/routine.h"
#include "engine/scene.h"

class GUI_Score;
class Director_GameOver;
class Director_Title;
class MenuButton;
class PopUpController_Imp;

class GUIController : public Component {
public:
    enum class State : int32_t { TITLE = 0, TUTORIAL = 1, INGAME = 2, GAMEOVER = 3 };

    State _currentState = State::TITLE;
    Director_Title* _title = nullptr;
    GUI_Score* _score = nullptr;
    Director_GameOver* _gameOver = nullptr;
    MenuButton* _howToPlay = nullptr;
    MenuButton* _leaderboard = nullptr;
    // Never shown: the game has no achievements to look at.
    MenuButton* _achievement = nullptr;
    MenuButton* _pause = nullptr;
    MenuButton* _sound = nullptr;
    // Opens the settings; on the title only (in a game the pause panel leads to them).
    MenuButton* _settings = nullptr;
    PopUpController_Imp* _popUp = nullptr;

    // One-time set-up; applies no state (the first enter operation does).
    void Initialize();
    void Enter_Title();
    void Enter_Tutorial();
    void Enter_InGame();
    // The score display is not reset: this state hides it.
    void Enter_GameOver(float finalScore, bool isNewRecord, std::function<void()> endCallback);
    // Closes any pop-up at once, stores the state and refreshes.
    void ChangeState(State state);
    // Applies the current state to the widgets and restarts the banner.
    void Refresh();
    // The device back key.
    void DoEscape();
    void UpdateScore(float score, float delta, bool isNewRecord);
    // The per-frame step.
    void MoveNext();
    void Reset();
    // The web-view banner's endless refresh, run by the host for this object.
    Routine ADTimeInterval();

    void Callback_OpenHowToPlay();
    void Callback_OpenLeaderboard();
    void Callback_OpenAchievement();
    void Callback_OpenPause();
    void Callback_SoundOnOff();
    void Callback_OpenSettings();
    void Callback_PopUpClose();

protected:
    virtual void Initialize_Instance() = 0;
    virtual void Reset_Instance() = 0;
    virtual void Refresh_Instance() = 0;
    virtual void MoveNext_Instance() = 0;

private:
    void SetFonts();
    void InitializeButtons();
    void ShowWidgets();
};
