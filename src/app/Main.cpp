#include "app/Main.h"

#include <optional>

#include "app/MainParts.h"

#include "engine/input.h"
#include "engine/log.h"
#include "engine/rest.h"
#include "engine/startstate.h"
#include "engine/time.h"
#include "game/InGame_Imp.h"
#include "game/TouchInputRecognizer.h"
#include "look/ColorSet.h"
#include "look/CurveHolder.h"
#include "look/FontHolder.h"
#include "look/Haptics.h"
#include "look/MaterialHolder.h"
#include "look/ObjectPool.h"
#include "look/ObjectPool_GUI.h"
#include "look/SoundPlayer.h"
#include "persistence/AppConfig.h"
#include "persistence/PlayerSettings.h"
#include "persistence/UserData.h"
#include "platform/system.h"
#include "services/AdController.h"
#include "services/AdControllerByTDI.h"
#include "services/CrashReportController.h"
#include "services/GameCenterController.h"
#include "services/Share.h"
#include "ui/GUIController_Imp.h"
#include "ui/GUI_Score.h"
#include "ui/SceneChanger.h"
#include "ui/TextSet.h"
#include "ui/popup/PopUpController.h"

Main* Main::_main = nullptr;

// A missing instance or fader counts as no fade running, so the back key still works without a
// fader.
bool Main::_OnChanging() {
    return _main != nullptr && _main->_sceneChanger != nullptr &&
           _main->_sceneChanger->_OnChanging();
}

namespace {
// Created on first use from the launch seed; every game reseeds it from its own.
std::optional<Random>& MainRandom() {
    static std::optional<Random> random;
    return random;
}
}  // namespace

Random& Main::_random() {
    if (!MainRandom()) {
        MainRandom() = Random::ForStream("Main");
    }
    return *MainRandom();
}

void Main::SeedRandom(uint64_t gameSeed) {
    MainRandom() = Random::ForSeed(gameSeed, "Main");
}

Main::~Main() {
    // Awake overwrites the pointer, so an older instance destroyed later must not clear the newer
    // one's.
    if (_main == this) {
        _main = nullptr;
    }
}

void Main::Awake() {
    const RuntimePlatform platform = System::platform();
    if (platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer) {
        Time::setTargetFrameRate(60);
    }
    // InitializeControllers finds the game through this pointer; set any later, Game() would
    // return nullptr and log an error, and the game would get no callbacks.
    _main = this;
    InitializeServices();
    InitializeLook();
    InitializeControllers();
    // The interstitial clock counts on from where the last run left it.
    _interstitialChance_ElapsedTime = UserData::_AC_ElapsedTime();
    // The slot stays empty at the title; Set_InGame and Set_Continue fill it, and only then does
    // the clock count.
    _thread_AdChance.Clear();
}

// Configuration, save data and settings, ads, game services, sharing, crash reporting.
void Main::InitializeServices() {
    AppConfig::Initialize();
    UserData::Initialize();
    PlayerSettings::Initialize();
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
    ColorSet::Set_ColorBlindSafe(PlayerSettings::_ColorBlindSafe());
    CurveHolder::Initialize();
    MaterialHolder::Initialize();
    ObjectPool::Initialize();
    ObjectPool_GUI::Initialize();
    SoundPlayer::Initialize(UserData::_OnSound());
    Haptics::Initialize(PlayerSettings::_Vibration());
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
    if (InGame* game = MainParts::Game()) {
        game->Initialize(Callback_ScoreChange, GameOver);
    }
}

void Main::Start() {
    GameCenterController::LogIn(Callback_GameCenterLogIn);
    if (_isCaptureMode) {
        Log::Warning("Capture Mode Activated!!!!!!!!!!");
    }
    // A game closed on its game-over screen keeps its last snapshot; its score already on the
    // board says it ended, and a game that ended is not continued: the title clears it.
    const bool stored = UserData::_PlayStatus() != nullptr;
    const bool ended = stored && GameCenterController::_IsStoredGameOver();
    if (ended) {
        Log::Info("The stored game reached its game over; starting on the title");
    }
    if (stored && !ended) {
        Set_Continue();
    } else {
        Set_TitlePage();
    }
    if (!UserData::_IsTutorialCleared()) {
        GUIController_Imp::OpenHowToPlay();
    } else if (stored && !ended) {
        // A continued game waits, paused, until the player has looked and chosen RESUME.
        GUIController_Imp::OpenPause();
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
    GameRest::Set_AtRest(AtRest());
}

// The title with nothing under way stands still until the player acts: the field behind it
// is frozen, and no fade, pop-up, score animation or interstitial clock runs. The banner
// routine of the web-view ads wakes on a timer of its own.
bool Main::AtRest() const {
    const auto* game = dynamic_cast<const InGame_Imp*>(_game);
    return !_isCaptureMode && _gui != nullptr && _sceneChanger != nullptr && game != nullptr &&
           _gui->_currentState == GUIController::State::TITLE &&
           game->_state == game->_state_Ready.get() && !_sceneChanger->_OnChanging() &&
           !PopUpController::_IsPopUpOpened() && !PopUpController::_thread_Director.IsSet() &&
           (_gui->_score == nullptr || _gui->_score->_thread_Director_List.IsEmpty()) &&
           !_thread_AdChance.IsSet() && !AdControllerByTDI::init;
}

// Before the tutorial was ever finished, the back key cannot close it: the interface's own
// escape asks for a pop-up, which the open tutorial refuses.
void Main::RouteBackKey() {
    if (PopUpController::_IsPopUpOpened() && UserData::_IsTutorialCleared()) {
        PopUpController::CloseCurrentPopUp_ByAndroidBackButton();
    } else if (_gui != nullptr) {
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
        // Each press adds 0.1 with no upper limit: after Menu has set the scale to 0, three
        // presses give about 0.3.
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

// Stops scaled time and touch input together. The interstitial clock adds unscaled time, so it is
// an open pop-up, not this call, that holds it still.
void Main::Pause() {
    Time::setTimeScale(0.0f);
    TouchInputRecognizer::SetPause(true);
}

void Main::UnPause() {
    // Returns to exactly 1, not to the scale that was in force before Pause.
    Time::setTimeScale(1.0f);
    TouchInputRecognizer::SetPause(false);
}

void Main::Callback_GameCenterLogIn(bool /*success*/) {}

void Main::Callback_VideoFinished() {
    Log::Warning("Video Finished.");
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(Main::_main);
[[maybe_unused]] const bool g_randomRegistered = StartState::Register(
    StartState::Stage::Values, [] { MainRandom().reset(); },
    [] { return MainRandom().has_value(); }, "Main::_random");
}  // namespace
