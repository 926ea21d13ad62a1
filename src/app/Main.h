// The root object: brings every subsystem up in a fixed order, drives them from the host's
// per-frame and fixed-step callbacks, and carries the application flow. There is exactly one;
// its operations are static and reach the instance through `_main`.
#pragma once

#include "app/task/TaskSlot_ResultIgnored.h"
#include "platform/random.h"
#include "platform/scene.h"

class Main : public Behaviour {
public:
    static Main* _main;
    // Compiled-in switch for making promotional captures; never changed at run time.
    static constexpr bool _isCaptureMode = false;

    float _interstitialChance_Current = 0.0f;
    float _interstitialChance_ElapsedTime = 0.0f;
    TaskSlot_ResultIgnored _thread_AdChance;

    static Random& _random();

    static void Pause();
    static void UnPause();
    static void Callback_GameCenterLogIn(bool success);
    static void Callback_VideoFinished();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    ~Main() override;

private:
    void InitializeServices();
    void InitializeLook();
    void InitializeControllers();
    void RunCaptureModeKeys();
    void SaveInterstitialElapsedTime();
};
