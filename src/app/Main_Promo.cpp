// Two decisions at the end of a game: whether to show an interstitial (a chance that grows
// with the real time spent in the game screens since the last one, zero for a new player), and
// whether to ask for a rating or a visit to the social page before the next screen fades in
// (only where the build has that page).
#include "app/Main.h"
#include "app/MainParts.h"
#include "engine/math.h"
#include "engine/time.h"
#include "game/InGame.h"
#include "persistence/AppConfig.h"
#include "persistence/UserData.h"
#include "platform/DateTime.h"
#include "services/AdController.h"
#include "services/WebViewController.h"
#include "ui/popup/PopUpController.h"

namespace {
// Plays, done flag and expiry of one request. A request whose page this build does not have
// would lead nowhere: it is never asked.
bool IsPromoCondition(const AppConfig::Text& address, bool isDone, DateTime expiry,
                      int playCountNeeded, int countModifier) {
    return address.has_value() && !address->empty() && !isDone &&
           expiry.Ticks() < DateTime::Now().Ticks() &&
           UserData::_PlayCount() + countModifier >= playCountNeeded;
}
}  // namespace

// Never finishes; time counts only while no pop-up is open, and not on the first advance.
Task Main::Thread_AdChance() {
    bool first = true;
    for (;;) {
        if (!first && !PopUpController::_IsPopUpOpened()) {
            _interstitialChance_ElapsedTime += Time::unscaledDeltaTime();
        }
        first = false;
        if (_interstitialChance_ElapsedTime < AppConfig::_interstitialChance_Cooltime) {
            _interstitialChance_Current = 0.0f;
        } else if (_interstitialChance_Current < AppConfig::_interstitialChance_Max) {
            const float ratio =
                (_interstitialChance_ElapsedTime - AppConfig::_interstitialChance_Cooltime) /
                (AppConfig::_interstitialChange_PickTime - AppConfig::_interstitialChance_Cooltime);
            // Lerp clamps the ratio to [0, 1].
            _interstitialChance_Current = Mathf::Lerp(AppConfig::_interstitialChance_Min,
                                                      AppConfig::_interstitialChance_Max, ratio);
        }
        co_yield nullptr;
    }
}

void Main::ResetInterstitialChance() {
    if (_main != nullptr) {
        _main->_interstitialChance_Current = 0.0f;
        _main->_interstitialChance_ElapsedTime = 0.0f;
    }
}

void Main::ShowInterstitial() {
    if (UserData::_PlayCount() < AppConfig::_playCount_Interstitial) {
        ResetInterstitialChance();
        return;
    }
    InGame* game = MainParts::Game();
    const float score = game != nullptr ? game->_Score_Current() : 0.0f;
    if (score < static_cast<float>(AppConfig::_interstitial_MinimumScore)) {
        return;
    }
    const float chance = _main != nullptr ? _main->_interstitialChance_Current : 0.0f;
    if (_random().Value() >= chance) {
        return;
    }
    WebViewController::ClearInstance();
    AdController::Show_Interstitial();
    ResetInterstitialChance();
}

bool Main::IsPromoCondition_Rating(int countModifier) {
    return IsPromoCondition(AppConfig::_Market_URL(), UserData::_IsRated(),
                            UserData::_ExpiredTime_RequestRate(), AppConfig::_playCount_Rating,
                            countModifier);
}

bool Main::IsPromoCondition_Facebook(int countModifier) {
    return IsPromoCondition(AppConfig::_FacebookPage_URL(), UserData::_IsFacebookVisited(),
                            UserData::_ExpiredTime_RequestFacebookVisit(),
                            AppConfig::_playCount_FacebookVisit, countModifier);
}

// At most one request per finished game; the rating goes first.
void Main::CheckPromo(void (*fadeIn)()) {
    if (IsPromoCondition_Rating(0)) {
        PopUpController::Open_RequestRating(fadeIn);
    } else if (IsPromoCondition_Facebook(0)) {
        PopUpController::Open_RequestFacebook(fadeIn);
    } else {
        fadeIn();
    }
}

void Main::CheckPromo_Restart() {
    CheckPromo(FadeIn_Restart);
}

void Main::CheckPromo_BackToTitle() {
    CheckPromo(FadeIn_TitlePage);
}
