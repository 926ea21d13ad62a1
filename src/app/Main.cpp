#include "app/Main.h"

#include "look/ColorSet.h"
#include "look/CurveHolder.h"
#include "look/FontHolder.h"
#include "look/MaterialHolder.h"
#include "look/ObjectPool.h"
#include "look/ObjectPool_GUI.h"
#include "look/SoundPlayer.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "platform/time.h"

Main* Main::_main = nullptr;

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
    _thread_AdChance.Clear();
}

// Configuration, save data, ads, game services, sharing, crash reporting.
void Main::InitializeServices() {}

// Fonts and texts with the device language, then colors, curves, materials, pools, sounds.
void Main::InitializeLook() {
    const SystemLanguage language =
        _isCaptureMode ? SystemLanguage::English : System::systemLanguage();
    FontHolder::Initialize(language);
    ColorSet::Initialize();
    CurveHolder::Initialize();
    MaterialHolder::Initialize();
    ObjectPool::Initialize();
    ObjectPool_GUI::Initialize();
    SoundPlayer::Initialize(true);
}

// The fader, the GUI controller, then the in-game controller.
void Main::InitializeControllers() {}

void Main::Start() {
    if (_isCaptureMode) {
        Log::Warning("Capture Mode Activated!!!!!!!!!!");
    }
}

void Main::Update() {
    if (_isCaptureMode) {
        RunCaptureModeKeys();
    }
    _thread_AdChance.Tick();
}

void Main::FixedUpdate() {}

void Main::RunCaptureModeKeys() {
    if (Input::GetKeyDown(KeyCode::Menu)) {
        Time::setTimeScale(0.0f);
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Time::setTimeScale(Time::timeScale() + 0.1f);
    }
}

void Main::OnApplicationFocus(bool /*hasFocus*/) {
    SaveInterstitialElapsedTime();
}

void Main::OnApplicationPause(bool /*paused*/) {
    SaveInterstitialElapsedTime();
}

void Main::SaveInterstitialElapsedTime() {}

void Main::Pause() {
    Time::setTimeScale(0.0f);
}

void Main::UnPause() {
    Time::setTimeScale(1.0f);
}

void Main::Callback_GameCenterLogIn(bool /*success*/) {}

void Main::Callback_VideoFinished() {
    Log::Warning("Video Finished.");
}
