#include "app/Main.h"

#include "game/InGame_Imp.h"
#include "game/TouchInputRecognizer.h"
#include "look/ColorSet.h"
#include "look/CurveHolder.h"
#include "look/FontHolder.h"
#include "look/MaterialHolder.h"
#include "look/ObjectPool.h"
#include "look/ObjectPool_GUI.h"
#include "look/SoundPlayer.h"
#include "persistence/AppConfig.h"
#include "persistence/UserData.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "platform/time.h"
#include "services/AdController.h"
#include "services/AdControllerByTDI.h"
#include "services/CrashReportController.h"
#include "services/GameCenterController.h"
#include "services/Share.h"
#include "ui/GUIController_Imp.h"
#include "ui/SceneChanger.h"
#include "ui/TextSet.h"

Main* Main::_main = nullptr;

namespace {
// The in-game controller the flow acts on; none (logged) when the scene did not wire one.
InGame* Game() {
    InGame* game = Main::_main != nullptr ? Main::_main->_game : nullptr;
    if (game == nullptr) {
        Log::Error("Main: the in-game controller is not set; there is no game.");
    }
    return game;
}

// The interface the flow shows itself on; none while the scene did not wire one.
GUIController* Gui() {
    return Main::_main != nullptr ? Main::_main->_gui : nullptr;
}
}  // namespace

bool Main::_OnChanging() {
    return _main != nullptr && _main->_sceneChanger != nullptr &&
           _main->_sceneChanger->_OnChanging();
}

Random& Main::_random() {
    // Created on first use; only the interstitial draw uses it.
    static Random random = Random::ForStream("Main");
    return random;
}

Main::~Main() {
    if (_main == this) {
        _main = nullptr;
    }
}

void Main::Awake() {
    const RuntimePlatform platform = System::platform();
    if (platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer) {
        Time::setTargetFrameRate(60);
    }
    _main = this;
    InitializeServices();
    InitializeLook();
    InitializeControllers();
    // The interstitial clock counts on from where the last run left it.
    _interstitialChance_ElapsedTime = UserData::_AC_ElapsedTime();
    _thread_AdChance.Clear();
}

// Configuration, save data, ads, game services, sharing, crash reporting.
void Main::InitializeServices() {
    AppConfig::Initialize();
    UserData::Initialize();
    AdController::_isCaptureMode = _isCaptureMode;
    AdController::Initialize();
    AdControllerByTDI::Initialize();
    GameCenterController::Initialize();
    Share::Initialize();
    CrashReportController::Initialize();
}

// Fonts and texts with the device language, then colors, curves, materials, pools, sounds.
void Main::InitializeLook() {
    const SystemLanguage language =
        _isCaptureMode ? SystemLanguage::English : System::systemLanguage();
    FontHolder::Initialize(language);
    TextSet::Initialize(language);
    ColorSet::Initialize();
    CurveHolder::Initialize();
    MaterialHolder::Initialize();
    ObjectPool::Initialize();
    ObjectPool_GUI::Initialize();
    SoundPlayer::Initialize(UserData::_OnSound());
}

// The fader, the GUI controller, then the in-game controller.
void Main::InitializeControllers() {
    if (_sceneChanger != nullptr) {
        _sceneChanger->Initialize();
    } else {
        Log::Error("Main: the fader is not set; scene changes will not fade.");
    }
    if (_gui != nullptr) {
        _gui->Initialize();
    } else {
        Log::Error("Main: the GUI controller is not set; there is no interface.");
    }
    if (InGame* game = Game()) {
        game->Initialize(Callback_ScoreChange, GameOver);
    }
}

void Main::Start() {
    GameCenterController::LogIn(Callback_GameCenterLogIn);
    if (_isCaptureMode) {
        Log::Warning("Capture Mode Activated!!!!!!!!!!");
    }
    if (UserData::_PlayStatus() != nullptr) {
        Set_Continue();
    } else {
        Set_TitlePage();
    }
    if (_sceneChanger != nullptr) {
        _sceneChanger->FadeIn(nullptr);
    }
}

void Main::Update() {
    if (_isCaptureMode) {
        RunCaptureModeKeys();
    } else if (Input::GetKeyDown(KeyCode::Escape) && !_OnChanging()) {
        RouteBackKey();
    }
    if (_sceneChanger != nullptr) {
        _sceneChanger->MoveNext();
    }
    if (_game != nullptr) {
        _game->MoveNext();
    }
    if (_gui != nullptr) {
        _gui->MoveNext();
    }
    _thread_AdChance.Tick();
}

// With a pop-up open after the tutorial, the pop-up controller closes it here; until those
// land every back key goes to the interface's own escape.
void Main::RouteBackKey() {
    if (_gui != nullptr) {
        _gui->DoEscape();
    }
}

void Main::FixedUpdate() {
    if (_game != nullptr) {
        _game->FixedMoveNext();
    }
}

void Main::RunCaptureModeKeys() {
    if (Input::GetKeyDown(KeyCode::Menu)) {
        Time::setTimeScale(0.0f);
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Time::setTimeScale(Time::timeScale() + 0.1f);
    }
}

void Main::OnApplicationFocus(bool hasFocus) {
    SaveInterstitialElapsedTime();
    if (hasFocus) {
        AdControllerByTDI::ReloadOnFocusGained();
    }
}

void Main::OnApplicationPause(bool /*paused*/) {
    SaveInterstitialElapsedTime();
}

void Main::SaveInterstitialElapsedTime() {
    UserData::Set_AC_ElapsedTime(_interstitialChance_ElapsedTime);
}

void Main::Set_TitlePage() {
    UserData::Set_PlayStatus(nullptr);
    System::setSleepTimeout(SleepTimeout::SystemSetting);
    if (InGame* game = Game()) {
        game->Reset();
    }
    if (GUIController* gui = Gui()) {
        gui->Enter_Title();
    }
    if (_main != nullptr) {
        _main->_thread_AdChance.Clear();
    }
}

void Main::Set_Continue() {
    System::setSleepTimeout(SleepTimeout::NeverSleep);
    InGame* game = Game();
    if (game == nullptr) {
        return;
    }
    game->Reset();
    if (auto* imp = dynamic_cast<InGame_Imp*>(game)) {
        imp->Continue(UserData::_PlayStatus());
    }
    if (GUIController* gui = Gui()) {
        gui->Enter_InGame();
        // A stored score equal to the best one shows as a record.
        const float score = game->_Score_Current();
        gui->UpdateScore(score, 0.0f, score >= UserData::_Score_Best());
    }
}

void Main::Set_InGame() {
    System::setSleepTimeout(SleepTimeout::NeverSleep);
    if (InGame* game = Game()) {
        game->StartGame();
    }
    if (GUIController* gui = Gui()) {
        gui->Enter_InGame();
    }
}

void Main::StartGame() {
    Set_InGame();
}

// The score display, built with the interface, shows each change; a score counts as a record
// only when it is strictly above the best one.
void Main::Callback_ScoreChange(float score, float delta) {
    if (GUIController* gui = Gui()) {
        gui->UpdateScore(score, delta, UserData::_Score_Best() < score);
    }
}

// The snapshot stays: it holds the last state saved during play until the player leaves the
// game-over screen.
void Main::GameOver() {
    if (InGame* game = Game()) {
        const float score = game->_Score_Current();
        RecordBestScore(score);
        // The leaderboard keeps hundredths as whole numbers.
        GameCenterController::Post_HighScore(score * 100.0f);
    }
}

// Posted in hundredths like the game-over post: the plain score would lose its two decimals.
void Main::LogIn_and_PostHighScore(std::function<void()> successAction) {
    if (InGame* game = Game()) {
        GameCenterController::LogIn_and_PostHighScore(game->_Score_Current() * 100.0f,
                                                      std::move(successAction));
    }
}

// A score equal to the best one is not a new record.
bool Main::RecordBestScore(float score) {
    if (score > UserData::_Score_Best()) {
        UserData::Set_Score_Best(score);
        return true;
    }
    return false;
}

void Main::Pause() {
    Time::setTimeScale(0.0f);
    TouchInputRecognizer::SetPause(true);
}

void Main::UnPause() {
    Time::setTimeScale(1.0f);
    TouchInputRecognizer::SetPause(false);
}

void Main::Callback_GameCenterLogIn(bool /*success*/) {}

void Main::Callback_VideoFinished() {
    Log::Warning("Video Finished.");
}
