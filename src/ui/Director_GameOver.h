// The game-over screen. Direct hides everything and starts a timed sequence that MoveNext steps
// once per frame: the dimmer and title fade in, then the final score, then the new-record line
// when there is one; the sequence then reports its end (the interstitial check), offers the
// share or post-score button, and last the home and restart buttons.
//
// Fades count scaled time, so they stand still while the game is paused; waits count real
// time and go on. Each fade completes at half its duration and holds its targets for the rest.
// A phase that ends on a step hands over to the next one on the following step, except where
// the sequence says "on the same step" (see Direct_GameOver).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui.h"
#include "task/Task.h"
#include "task/TaskSlot.h"

class Director_GameOver : public Component {
public:
    // The score line and the shared score both show this many decimals.
    static constexpr int kCipher = 2;
    static constexpr float kFadeDuration = 0.5f;
    static constexpr float kWaitDuration = 0.2f;
    static constexpr float kScreenAlpha = 0.9f;

    UILabel* _label_Title = nullptr;
    UILabel* _label_FinalScore = nullptr;
    UILabel* _label_IsNewRecord = nullptr;
    UITweener* _tweener_IsNewRecord = nullptr;

    UILabel* _label_Leaderboard = nullptr;
    UISprite* _texture_Leaderboard = nullptr;
    UIButton* _button_Leaderboard = nullptr;
    UIHitArea* _collider_Leaderboard = nullptr;

    UILabel* _label_ShareScore = nullptr;
    UISprite* _texture_ShareScore_BG = nullptr;
    UIButton* _button_ShareScore = nullptr;
    UIHitArea* _collider_ShareScore = nullptr;

    UILabel* _label_BackToHome = nullptr;
    UISprite* _texture_Icon_Home = nullptr;
    UISprite* _texture_BackToHome = nullptr;
    UIButton* _button_BackToHome = nullptr;
    UIHitArea* _collider_BackToHome = nullptr;

    UILabel* _label_Restart = nullptr;
    UISprite* _texture_Icon_Restart = nullptr;
    UISprite* _texture_Restart = nullptr;
    UIButton* _button_Restart = nullptr;
    UIHitArea* _collider_Rastart = nullptr;

    UISprite* _texture_Screen = nullptr;

    float _finalScore = 0.0f;
    std::string _strBuilder;
    TaskSlot _thread;
    bool _OnDirect() const { return _thread.IsSet(); }

    // Once, from the GUI controller's Initialize.
    void Initialize();
    // Prepares the screen and starts the sequence, replacing one still running. endCallback
    // may be empty.
    void Direct(float finalScore, bool isNewRecord, std::function<void()> endCallback);
    // Steps the sequence once; the slot empties when it completes.
    void MoveNext();

    void ButtonResponse_ShareScore();
    void ButtonResponse_Leaderboard();
    void ButtonResponse_BackToHome();
    void ButtonResponse_Restart();
    // A post from the post-score button went through: the share button takes its place,
    // except on iOS, where nothing does.
    void Callback_PostLeaderboard();

    Task Direct_GameOver(bool isNewRecord, std::function<void()> endCallback);

private:
    struct FadeTarget {
        UIWidget* widget;
        float alpha;
    };

    void ApplyColors();
    void SetCaptions();
    void SetHandlers();
    void HideAll();
    // Returns on the step at which its targets are set.
    static Task Thread_Fade(std::vector<FadeTarget> targets, float duration);
    // Returns on the step at which the real time counted reaches the duration.
    static Task Thread_Wait(float duration);
    // Phase 6: true when a button was offered (and is now fading in).
    bool Offer(std::vector<FadeTarget>& fade);
    static void ShowButton(UIButton* button, UIHitArea* hitArea,
                           std::initializer_list<UIWidget*> widgets, float alpha);
};
