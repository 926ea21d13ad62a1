/*
 * Drives the end-of-game screen from one coroutine held in a task slot. Initialize prepares
 * colours, captions and click handlers; Direct then clears what an earlier run left behind and
 * fills the slot, and MoveNext advances it. The sequence runs its fades and waits as nested tasks
 * and passes each of their steps up as one of its own. Visibility and hit areas are separate
 * switches, so code that shows or hides a button has to consider both. Clicks are handled outside
 * the sequence and go to Share or to the AppShell hooks.
 */
#include "ui/Director_GameOver.h"

#include <initializer_list>
#include <utility>

#include "engine/math.h"
#include "engine/time.h"
#include "look/ColorSet.h"
#include "look/CurveHolder.h"
#include "persistence/AppConfig.h"
#include "platform/gameservices.h"
#include "platform/system.h"
#include "services/Share.h"
#include "services/StringUtil.h"
#include "task/Action.h"
#include "ui/AppShell.h"
#include "ui/TextSet.h"

namespace {

// Switches the whole game object, so everything on it goes with the component passed in.
void SetShown(Component* component, bool shown) {
    component->gameObject().SetActive(shown);
}

void Paint(std::initializer_list<UIWidget*> widgets, Color color) {
    for (UIWidget* widget : widgets) {
        widget->color = color;
    }
}

bool IsIOS() {
    return System::platform() == RuntimePlatform::IPhonePlayer;
}
}  // namespace

void Director_GameOver::Initialize() {
    ApplyColors();
    // The home and restart buttons show their icons only.
    SetShown(_label_BackToHome, false);
    SetShown(_label_Restart, false);
    _texture_Screen->alpha = 0.0f;
    SetCaptions();
    SetHandlers();
}

void Director_GameOver::ApplyColors() {
    Paint({_label_Title, _label_FinalScore}, ColorSet::_Color_ButtonFrame());
    Paint({_label_IsNewRecord}, ColorSet::_Color_TextStrongGreen());
    Paint({_label_Leaderboard, _label_ShareScore, _texture_Icon_Home, _texture_Icon_Restart},
          ColorSet::_Color_TextWhite());
    Paint({_texture_Leaderboard, _texture_ShareScore_BG, _texture_BackToHome, _texture_Restart},
          ColorSet::_Color_TextOrange());
    Paint({_texture_Screen}, ColorSet::_Color_TextBlack());
}

// Called from Initialize only, so these texts keep the wording they had then. The score line is
// absent because Direct rebuilds it on each call.
void Director_GameOver::SetCaptions() {
    _label_Title->text = TextSet::_GameOver_Title();
    _label_IsNewRecord->text = TextSet::_NewRecord();
    _label_ShareScore->text = TextSet::_ShareScore();
    _label_Leaderboard->text = TextSet::_PostingScore();
}

// The handlers capture this object's address, so it must outlive any click the buttons can still
// deliver.
void Director_GameOver::SetHandlers() {
    _button_ShareScore->SetOnClick([this] { ButtonResponse_ShareScore(); });
    _button_Leaderboard->SetOnClick([this] { ButtonResponse_Leaderboard(); });
    _button_BackToHome->SetOnClick([this] { ButtonResponse_BackToHome(); });
    _button_Restart->SetOnClick([this] { ButtonResponse_Restart(); });
}

void Director_GameOver::Direct(float finalScore, bool isNewRecord,
                               std::function<void()> endCallback) {
    // Kept for ButtonResponse_ShareScore, which needs the score after this call has returned.
    _finalScore = finalScore;
    // The home button's hit area stays as it is; its button is hidden until the last phase.
    _collider_ShareScore->enabled = false;
    _collider_Leaderboard->enabled = false;
    _collider_Rastart->enabled = false;

    _strBuilder.clear();
    _strBuilder += TextSet::_FinalScore();
    _strBuilder += " : ";
    _strBuilder += StringUtil::SetCipher(finalScore, kCipher);
    _label_FinalScore->text = _strBuilder;

    // Hiding comes before the slot is filled, so it cannot undo anything the new sequence shows.
    HideAll();
    _thread.Set(Direct_GameOver(isNewRecord, std::move(endCallback)));
}

void Director_GameOver::HideAll() {
    // The list mixes labels, sprites and buttons, so its common base type has to be spelled out.
    for (Component* shown : std::initializer_list<Component*>{
             _texture_Screen, _label_Title, _label_FinalScore, _label_IsNewRecord,
             _button_ShareScore, _button_Leaderboard, _button_BackToHome, _button_Restart}) {
        SetShown(shown, false);
    }
}

// Meant for one call per frame: each step of a fade or wait adds the frame's whole delta, so a
// second call would count that time twice.
void Director_GameOver::MoveNext() {
    _thread.Tick();
}

Task Director_GameOver::Thread_Fade(std::vector<FadeTarget> targets, float duration) {
    const EasingCurve curve = CurveHolder::_AcceleratedRising();
    float elapsed = 0.0f;
    for (bool first = true;; first = false) {
        // The first pass adds no time, so a fade starts at the curve's value for 0 however long
        // the current frame was.
        if (!first) {
            elapsed += Time::deltaTime();
        }
        if (!(elapsed < duration)) {
            break;
        }
        const float progress = curve.Evaluate(elapsed / (duration * 0.5f));
        for (const FadeTarget& target : targets) {
            target.widget->alpha = Mathf::Lerp(0.0f, target.alpha, progress);
        }
        co_yield nullptr;
    }
    // Sets the exact targets, whatever value the last evaluated step came to.
    for (const FadeTarget& target : targets) {
        target.widget->alpha = target.alpha;
    }
}

// Counts the current frame's time before its first test, so a single frame of 0.2 s or more ends a
// 0.2 s wait without a yield. With frames of 0.06 s the sum goes 0.06, 0.12, 0.18, 0.24: three
// yields, and the wait ends on the fourth step.
Task Director_GameOver::Thread_Wait(float duration) {
    // A loop with its test at the top: clang 14 fails to split the same coroutine written as
    // an endless loop with a break.
    float elapsed = Time::unscaledDeltaTime();
    while (elapsed < duration) {
        co_yield nullptr;
        elapsed += Time::unscaledDeltaTime();
    }
}

// Each sub-task runs to the step it ends on; a bare co_yield after one moves the next phase
// to the following step.
Task Director_GameOver::Direct_GameOver(bool isNewRecord, std::function<void()> endCallback) {
    _label_Title->alpha = 0.0f;
    _texture_Screen->alpha = 0.0f;
    SetShown(_label_Title, true);
    SetShown(_texture_Screen, true);
    // Each yield of the nested task becomes one yield here. When MoveNext returns false the
    // targets are already set and this coroutine carries on within the same step.
    for (Task fade =
             Thread_Fade({{_label_Title, 1.0f}, {_texture_Screen, kScreenAlpha}}, kFadeDuration);
         fade.MoveNext();) {
        co_yield nullptr;
    }
    co_yield nullptr;

    for (Task wait = Thread_Wait(kWaitDuration); wait.MoveNext();) {
        co_yield nullptr;
    }

    // The final score, on the step that ended the wait.
    _label_FinalScore->alpha = 0.0f;
    SetShown(_label_FinalScore, true);
    for (Task fade = Thread_Fade({{_label_FinalScore, 1.0f}}, kFadeDuration); fade.MoveNext();) {
        co_yield nullptr;
    }

    if (isNewRecord) {
        // On the step that ended the final score's fade.
        _label_IsNewRecord->alpha = 0.0f;
        SetShown(_label_IsNewRecord, true);
        // Rewound first, so that a second record in the same session plays the animation from its
        // start again.
        _tweener_IsNewRecord->ResetToBeginning();
        _tweener_IsNewRecord->PlayForward();
        for (Task fade = Thread_Fade({{_label_IsNewRecord, 1.0f}}, kFadeDuration);
             fade.MoveNext();) {
            co_yield nullptr;
        }
        co_yield nullptr;
        for (Task wait = Thread_Wait(kWaitDuration); wait.MoveNext();) {
            co_yield nullptr;
        }
    }

    // Without a new record this runs on the very step that ended the score's fade; with one, it
    // runs after the extra fade and wait.
    Invoke(endCallback);
    co_yield nullptr;
    for (Task wait = Thread_Wait(kWaitDuration); wait.MoveNext();) {
        co_yield nullptr;
    }

    std::vector<FadeTarget> offer;
    // Offer both shows the button and fills in the fade's targets; when it returns false the list
    // is unused and home and restart follow at once.
    if (Offer(offer)) {
        for (Task fade = Thread_Fade(std::move(offer), kFadeDuration); fade.MoveNext();) {
            co_yield nullptr;
        }
    }

    // Home and restart, on the step that ended the offer (or the wait, with no offer).
    ShowButton(_button_BackToHome, _collider_BackToHome, {_texture_Icon_Home, _texture_BackToHome},
               0.0f);
    ShowButton(_button_Restart, _collider_Rastart, {_texture_Icon_Restart, _texture_Restart}, 0.0f);
    // Both hit areas are already enabled here, from the start of the fade and not from its end.
    for (Task fade = Thread_Fade({{_texture_Icon_Home, 1.0f},
                                  {_texture_Icon_Restart, 1.0f},
                                  {_texture_BackToHome, 1.0f},
                                  {_texture_Restart, 1.0f}},
                                 kFadeDuration);
         fade.MoveNext();) {
        co_yield nullptr;
    }
    // Keeps the slot occupied for one more step, so _OnDirect stays true on the step that finishes
    // the fade.
    co_yield nullptr;
}

// A player who is not signed in gets the post-score button on every platform; a signed-in one gets
// the share button, except on iOS. The fade list must name the same widgets as ShowButton, since
// any left out would stay at alpha 0.
bool Director_GameOver::Offer(std::vector<FadeTarget>& fade) {
    if (GameServices::Backend().IsAuthenticated()) {
        // A signed-in iOS player is offered nothing.
        if (IsIOS()) {
            return false;
        }
        ShowButton(_button_ShareScore, _collider_ShareScore,
                   {_label_ShareScore, _texture_ShareScore_BG}, 0.0f);
        fade = {{_label_ShareScore, 1.0f}, {_texture_ShareScore_BG, 1.0f}};
        return true;
    }
    ShowButton(_button_Leaderboard, _collider_Leaderboard,
               {_label_Leaderboard, _texture_Leaderboard}, 0.0f);
    fade = {{_label_Leaderboard, 1.0f}, {_texture_Leaderboard, 1.0f}};
    return true;
}

// Undoes what HideAll and Direct switched off. Callers pass alpha 0 when a fade follows and 1 when
// the button must be visible at once.
void Director_GameOver::ShowButton(UIButton* button, UIHitArea* hitArea,
                                   std::initializer_list<UIWidget*> widgets, float alpha) {
    SetShown(button, true);
    hitArea->enabled = true;
    for (UIWidget* widget : widgets) {
        widget->alpha = alpha;
    }
}

void Director_GameOver::ButtonResponse_ShareScore() {
    _strBuilder.clear();
    _strBuilder += TextSet::_ShareScore_Message_Front;
    _strBuilder += ' ';
    _strBuilder += StringUtil::SetCipher(_finalScore, kCipher);
    _strBuilder += ' ';
    _strBuilder += TextSet::_ShareScore_Message_Rear;
    _strBuilder += '\n';
    // An unset store address leaves the message without a link.
    _strBuilder += AppConfig::_Market_URL().value_or("");
    Share::ShareMessage(_strBuilder);
}

void Director_GameOver::ButtonResponse_Leaderboard() {
    // AppShell::Call takes only hooks without arguments, so this one is tested for being set here.
    if (AppShell::LogIn_and_PostHighScore) {
        AppShell::LogIn_and_PostHighScore([this] { Callback_PostLeaderboard(); });
    }
}

void Director_GameOver::ButtonResponse_BackToHome() {
    AppShell::Call(AppShell::BackToHome);
}

void Director_GameOver::ButtonResponse_Restart() {
    AppShell::Call(AppShell::Restart);
}

// Runs only once the post has succeeded; until then the post-score button stays usable. The share
// button appears at full alpha because no fade is started for it, and a fade still running for the
// old button writes only to that button's own widgets.
void Director_GameOver::Callback_PostLeaderboard() {
    _collider_Leaderboard->enabled = false;
    SetShown(_button_Leaderboard, false);
    if (IsIOS()) {
        return;
    }
    ShowButton(_button_ShareScore, _collider_ShareScore,
               {_label_ShareScore, _texture_ShareScore_BG}, 1.0f);
}
