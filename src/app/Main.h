// The root object: brings every subsystem up in a fixed order, drives them from the host's
// per-frame and fixed-step callbacks, and carries the application flow. There is exactly one;
// its operations are static and reach the instance through `_main`.
//
// Where it lives: Main.cpp start-up, the frame and the application's focus and pause;
// Main_Flow.cpp the flow between title, play and game over; Main_Promo.cpp the interstitial
// chance and the rating and social-page requests.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/random.h"
#include "engine/scene.h"
#include "task/Task.h"
#include "task/TaskSlot_ResultIgnored.h"

class InGame;
class SceneChanger;
class GUIController;

class Main : public Behaviour {
public:
    static Main* _main;
    // Compiled-in switch for making promotional captures; never changed at run time.
    static constexpr bool _isCaptureMode = false;

    // The black-screen fader; wired in the scene.
    SceneChanger* _sceneChanger = nullptr;
    // The interface's state machine; wired in the scene.
    GUIController* _gui = nullptr;
    // The in-game controller; wired in the scene.
    InGame* _game = nullptr;

    float _interstitialChance_Current = 0.0f;
    float _interstitialChance_ElapsedTime = 0.0f;
    TaskSlot_ResultIgnored _thread_AdChance;

    // The interstitial draw's generator.
    static Random& _random();
    // Reseeds _random from the seed of the game that starts.
    static void SeedRandom(uint64_t gameSeed);
    // True while the fader runs a fade; the back key waits for it.
    static bool _OnChanging();

    // Clears the snapshot and prepares a new game, frozen behind the title.
    static void Set_TitlePage();
    // Restores the stored game and plays on.
    static void Set_Continue();
    // Starts play on the prepared field.
    static void Set_InGame();
    // The title's play button.
    static void StartGame();
    // Every change of the running game's score.
    static void Callback_ScoreChange(float score, float delta);
    // The game-over effect has ended: records the best score.
    static void GameOver();
    // The game-over screen's leaderboard button: posts the current score, logging in first
    // when needed.
    static void LogIn_and_PostHighScore(std::function<void()> successAction);

    // The game-over screen's restart button: counts a play, fades out, then prompts or restarts.
    static void Restart();
    // The game-over screen's home button: counts a play, fades out, then prompts or shows the
    // title.
    static void BackToHome();
    // The pause pop-up's back-to-title button: no play is counted and no request is asked.
    static void BackToTitle();
    static void Set_BackToTitle();
    static void FadeIn_TitlePage();
    static void FadeIn_Restart();

    // The interstitial chance and the promotion prompts.
    Task Thread_AdChance();
    static void ResetInterstitialChance();
    static void ShowInterstitial();
    static bool IsPromoCondition_Rating(int countModifier);
    static bool IsPromoCondition_Facebook(int countModifier);
    static void CheckPromo_Restart();
    static void CheckPromo_BackToTitle();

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
    void RouteBackKey();
    void SaveInterstitialElapsedTime();
    // Stores the score as the best one when it beats it; true for a new record.
    static bool RecordBestScore(float score);
    // Nothing of the game is under way that time alone would change.
    bool AtRest() const;
    // Starts the interstitial clock anew (play starts or a stored game continues).
    static void StartAdChance();
    // _random follows the seed of the game that has just begun.
    static void SeedFromGame();
    static void CheckPromo(void (*fadeIn)());
};
