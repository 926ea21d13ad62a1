#include "tools/sim/SimAutoplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/Main.h"
#include "game/Ball.h"
#include "game/BallOwner.h"
#include "game/CameraController.h"
#include "game/InGame_Imp.h"
#include "game/PlayManager.h"
#include "tools/sim/SimContext.h"
#include "tools/sim/SimDump.h"
#include "tools/sim/SimGameCommands.h"
#include "tools/sim/SimInterface.h"
#include "ui/howtoplay/HowToPlay.h"
#include "ui/popup/PopUpController_Imp.h"

namespace {
constexpr double kFramesPerSecond = 60.0;
// Five seconds without a safe way: the player goes anyway.
constexpr int64_t kPatienceFrames = 300;
// Three minutes without a higher score: the game is left for a new one, as going back to the
// title from the pause pop-up would.
constexpr int64_t kStallFrames = 10800;
// Extra room around two balls that would touch, in field units.
constexpr float kMargin = 1.0f;
// Fixed steps from the decision to the head's first step: the touch lands on the next frame,
// and the travel starts moving in the fixed step after that.
constexpr int64_t kStartDelay = 2;

float Speed(int power) {
    return InGame_Imp::_BallSpeedPerFrame_Default() * InGame_Imp::GetScaleRatio(power);
}

// p moving freely, folded back into [-limit, limit] by the walls.
float Bounce(float p, float limit) {
    if (limit <= 0.0f) {
        return 0.0f;
    }
    const float span = 2.0f * limit;
    float folded = std::fmod(p + limit, 2.0f * span);
    if (folded < 0.0f) {
        folded += 2.0f * span;
    }
    return (folded > span ? 2.0f * span - folded : folded) - limit;
}

bool OnHorizontalTrack(const BallOwner& chain) {
    const TrackIndex track = chain._TrackIndex();
    return track == TrackIndex::HORIZONTAL_DOWN || track == TrackIndex::HORIZONTAL_CENTER ||
           track == TrackIndex::HORIZONTAL_UP;
}

float TrackY(TrackIndex track) {
    switch (track) {
        case TrackIndex::HORIZONTAL_DOWN:
            return InGame_Imp::_HorizontalLine_Down_Y_Current();
        case TrackIndex::HORIZONTAL_UP:
            return InGame_Imp::_HorizontalLine_Up_Y_Current();
        default:
            return 0.0f;
    }
}

// The player's head on its way: where it starts, which way and how fast it goes.
struct Crossing {
    float startY;
    float direction;
    float speed;
    float radius;
};

// Whether `ball` of `chain` comes within touching distance (plus the margin) of the head while
// the head crosses the ball's track.
bool Meets(const Crossing& head, const BallOwner& chain, const Ball& ball) {
    const float reach = head.radius + InGame_Imp::GetBallRadius_ByPower(ball._Power()) + kMargin;
    const float trackY = TrackY(chain._TrackIndex());
    const float distance = (trackY - head.startY) * head.direction;
    const auto first = static_cast<int64_t>(std::floor((distance - reach) / head.speed));
    const auto last = static_cast<int64_t>(std::ceil((distance + reach) / head.speed));
    const float sign = chain._moveDir() == MoveDirection::LEFT ? -1.0f : 1.0f;
    const float speed = Speed(chain._HeadPower());
    const float wall = InGame_Imp::_StageWidth_Current() * 0.5f -
                       InGame_Imp::GetBallRadius_ByPower(chain._HeadPower());
    const float x = ball.transform().localPosition.x;
    for (int64_t step = std::max<int64_t>(first, 0); step <= last; ++step) {
        const auto elapsed = static_cast<float>(step + kStartDelay);
        const float dx = Bounce(x + sign * speed * elapsed, wall);
        const float dy =
            head.startY + head.direction * head.speed * static_cast<float>(step) - trackY;
        if (dx * dx + dy * dy <= reach * reach) {
            return true;
        }
    }
    return false;
}

bool IsState(const InGame_Imp& game, const std::unique_ptr<GameState>& state) {
    return game._state != nullptr && game._state == state.get();
}
}  // namespace

AutoplaySummary SimAutoplay::Run(double seconds, int64_t restarts) {
    const auto started = std::chrono::steady_clock::now();
    const auto frames = static_cast<int64_t>(std::llround(seconds * kFramesPerSecond));
    if (const InGame_Imp* game = InGame_Imp::_instance;
        game != nullptr && IsState(*game, game->_state_OnPlay)) {
        _summary.games = 1;  // a continued game
    }
    for (int64_t i = 0; i < frames && !_sim.quit() && _restarts < restarts; ++i) {
        Decide();
        _sim.RunFrames(1);
        if (const InGame_Imp* game = InGame_Imp::_instance) {
            Record(game->_Score_Current());
        }
    }
    _summary.fixedSteps = _sim.loop().fixedSteps();
    _summary.wallTime =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return _summary;
}

std::string SimAutoplay::SummaryLine(const AutoplaySummary& summary) {
    const DumpFields line = {{"games", summary.games},
                             {"bestScore", SimDump::JsonFloat(summary.bestScore)},
                             {"highestLevel", summary.highestLevel},
                             {"fixedSteps", summary.fixedSteps},
                             {"wallTime", std::round(summary.wallTime * 1000.0) / 1000.0}};
    return line.dump();
}

void SimAutoplay::Record(float score) {
    if (score > _gameBest) {
        _gameBest = score;
        _sinceRise = 0;
    }
    _summary.bestScore = std::max(_summary.bestScore, score);
    _summary.highestLevel = std::max(_summary.highestLevel, InGame_Imp::_CurrentLevel);
}

void SimAutoplay::Decide() {
    const InGame_Imp* game = InGame_Imp::_instance;
    if (game == nullptr || !_sim.host().input().idle() || Main::_OnChanging()) {
        return;
    }
    if (PopUpController::_IsPopUpOpened()) {
        AnswerPopUp();
    } else if (IsState(*game, game->_state_Ready)) {
        if (TryClick(_sim, "_button_Play")) {
            ++_summary.games;
        }
    } else if (IsState(*game, game->_state_GameOver)) {
        // The restart button appears at the end of the game-over screen's entrance.
        if (TryClick(_sim, "_button_Restart")) {
            NewGame();
            ++_summary.games;
            ++_restarts;
        }
    } else if (IsState(*game, game->_state_OnPlay)) {
        if (++_sinceRise > kStallFrames) {
            // Left through the pause pop-up, which AnswerPopUp then takes back to the title.
            _leaving = TryClick(_sim, "_pause");
        } else {
            Play();
        }
    }
}

// The tutorial is paged through, requests are put off, the quit question is declined, and the
// pause pop-up (opened only to leave a stalled game) goes back to the title.
void SimAutoplay::AnswerPopUp() {
    const PopUpController_Imp* popUps = PopUpController_Imp::_instance;
    const PopUp* shown = PopUpController::_currentPopUp;
    if (popUps == nullptr) {
        return;
    }
    if (shown == popUps->_pause) {
        if (TryClick(_sim, _leaving ? "_button_BackToTitle" : "_button_Resume") && _leaving) {
            _leaving = false;
            NewGame();
        }
    } else if (shown == popUps->_quit) {
        TryClick(_sim, "_button_No");
    } else if (shown == popUps->_requestRating || shown == popUps->_requestFacebook) {
        TryClick(_sim, "_button_Later");
    } else {
        TryClick(_sim, "_button_ScreenTouch");
    }
}

void SimAutoplay::NewGame() {
    _sinceRise = 0;
    _gameBest = 0.0f;
}

void SimAutoplay::Play() {
    const PlayManager* manager = InGame_Imp::_instance->_playManager;
    if (manager == nullptr || manager->_moveState == PlayerMoveState::ON_MOVE) {
        _waited = 0;
        return;
    }
    // A boss it can eat is worth waiting for; a risk is taken only after a long wait.
    const Outlook outlook = Look();
    ++_waited;
    const bool go = outlook.danger
                        ? _waited > 2 * kPatienceFrames
                        : !outlook.bossEdible || outlook.bossWithin || _waited > kPatienceFrames;
    if (go) {
        TapWorld(_sim, {0.0f, 0.0f});
        _waited = 0;
    }
}

SimAutoplay::Outlook SimAutoplay::Look() const {
    const PlayManager& manager = *InGame_Imp::_instance->_playManager;
    Outlook outlook;
    if (manager._ballOwner_Player == nullptr) {
        return outlook;
    }
    const int power = manager._ballOwner_Player->_HeadPower();
    const float radius = InGame_Imp::GetBallRadius_ByPower(power);
    const float edge = InGame_Imp::_StageHeight_Current() * 0.5f + radius;
    const bool goingUp = manager._moveState == PlayerMoveState::STAY_DOWN;
    const Crossing head{goingUp ? -edge : edge, goingUp ? 1.0f : -1.0f, Speed(power), radius};
    const BallOwner* boss = manager._ballOwner_Boss;
    outlook.bossWithin = boss != nullptr && boss->_HeadBall() != nullptr &&
                         boss->_HeadPower() <= power && Meets(head, *boss, *boss->_HeadBall());
    outlook.bossEdible = boss != nullptr && boss->_HeadPower() <= power;
    for (const BallOwner* chain : manager._ballOwner_Enemy_List) {
        if (!OnHorizontalTrack(*chain)) {
            continue;
        }
        for (const Ball* ball : chain->_ball_List) {
            if (ball->_Power() > power && Meets(head, *chain, *ball)) {
                outlook.danger = true;
            }
        }
    }
    return outlook;
}
