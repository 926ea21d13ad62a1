/*
 * Tests decoded records against the limits of play and answers with the first broken rule as text,
 * or with an empty string. A play status is the involved case: its chains and balls are gathered
 * once into flat lists, then counts, powers, positions and the score are checked in that order.
 * Each later check relies on the earlier ones, since the level must be valid before it bounds the
 * powers, and the powers must be valid before they give ball sizes.
 */
#include "persistence/SaveBounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "records/FieldGeometry.h"
#include "records/PlayLimits.h"

namespace {
std::string Text(int32_t value) {
    return std::to_string(value);
}

// Accepts 1, 4, 8, 12 and so on up to kMaxLevel; 2, 3 and 6 are refused.
bool ValidLevel(int32_t level) {
    return level == 1 || (level >= 4 && level <= PlayLimits::kMaxLevel && level % 4 == 0);
}

// Everything every chain of the status holds, gathered once.
struct Chains {
    // Both lists borrow raw pointers from the status, so they are valid only while it lives and
    // its lists stay unchanged.
    std::vector<const BallOwnerData*> all;
    std::vector<const BallData*> balls;
};

// The player chain goes first, then the enemies in list order. The player, every enemy and every
// ball must be non-null, because they are dereferenced here and in the checks without a test.
Chains Gather(const PlayStatus& status) {
    Chains chains;
    chains.all.push_back(status._playerData.get());
    for (const auto& enemy : status._enemyData_List) {
        chains.all.push_back(enemy.get());
    }
    for (const BallOwnerData* chain : chains.all) {
        for (const auto& ball : chain->_ballData_List) {
            chains.balls.push_back(ball.get());
        }
    }
    return chains;
}

std::string ChainProblem(const BallOwnerData& chain, int32_t createCount) {
    const std::string name = "the chain of creation number " + Text(chain._createIndex);
    // Creation numbers count from 0, so with 5 chains created the valid ones are 0 to 4.
    if (chain._createIndex < 0 || chain._createIndex >= createCount) {
        return name + " lies outside the " + Text(createCount) + " chains created";
    }
    // Holds in both directions: a player chain with another number is refused, and so is an enemy
    // chain with number 0.
    if ((chain._ownerType == OwnerType::PLAYER) != (chain._createIndex == 0)) {
        return name + ": only the player has creation number 0";
    }
    return {};
}

std::string CountProblem(const PlayStatus& status, const Chains& chains) {
    if (!ValidLevel(status._currentLevel)) {
        return "level " + Text(status._currentLevel) + " is not one a game reaches";
    }
    if (status._createCount < 2 || status._createCount > PlayLimits::kMaxCreateCount) {
        return Text(status._createCount) + " chains created is not a count a game reaches";
    }
    // Every level-up above 1 brought a boss of its own.
    const int32_t levelUps = status._currentLevel == 1 ? 0 : status._currentLevel / 4;
    // Two of the created chains cannot count as level-up bosses. Level 12 means 3 level-ups, so at
    // least 5 chains must have been created.
    if (levelUps > status._createCount - 2) {
        return "level " + Text(status._currentLevel) + " needs more bosses than the " +
               Text(status._createCount) + " chains created";
    }
    if (status._playerData->_ownerType != OwnerType::PLAYER) {
        return "the player's record is not a player chain";
    }
    const bool moving = status._playerData->_moveDir != MoveDirection::NONE;
    // A direction other than NONE must go with ON_MOVE, and NONE with any other move state.
    if (moving != (status._moveState == PlayerMoveState::ON_MOVE)) {
        return "the player's direction and its move state disagree";
    }
    std::vector<int32_t> numbers;
    for (const BallOwnerData* chain : chains.all) {
        if (std::string problem = ChainProblem(*chain, status._createCount); !problem.empty()) {
            return problem;
        }
        numbers.push_back(chain->_createIndex);
    }
    // Sorting brings equal numbers together, so comparing neighbours finds every duplicate. This
    // also refuses a second player chain in the enemy list: it would need number 0, which the
    // player already holds.
    std::sort(numbers.begin(), numbers.end());
    if (std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end()) {
        return "two chains share a creation number";
    }
    return {};
}

// Powers against the mass bound: each within reach, and all together no more mass than the
// chains created can have brought.
std::string PowerProblem(const PlayStatus& status, const Chains& chains) {
    const int32_t level = status._currentLevel;
    const int32_t maxPower = level + 31;
    double mass = 0.0;  // in units of 2^(level - 1)
    for (const BallData* ball : chains.balls) {
        if (ball->_power < 1 || ball->_power > maxPower) {
            return "a ball of power " + Text(ball->_power) + " at level " + Text(level);
        }
        // A ball of power p weighs 2^(p - level) units. At level 4, powers 6 and 4 weigh 4 and 1,
        // which 5 created chains just allow; one more ball of power 1 adds 0.125 and goes over.
        // The range check above comes first and keeps the exponent at 31 or less.
        mass += std::ldexp(1.0, ball->_power - level);
    }
    if (mass > static_cast<double>(status._createCount)) {
        return "the balls add up to more than " + Text(status._createCount) +
               " created chains can bring";
    }
    return {};
}

// Positions: no ball or head lies farther from the field's centre than the field's half width
// and every ball of the game in one line beyond it, with as much again to spare.
std::string PositionProblem(const PlayStatus& status, const Chains& chains) {
    // The length of all balls laid in one row, each adding its diameter and one gap.
    double line = 0.0;
    for (const BallData* ball : chains.balls) {
        line +=
            2.0 * FieldGeometry::GetBallRadius_ByPower(ball->_power) + FieldGeometry::_BallGap();
    }
    const double halfWidth = 0.5 * FieldGeometry::_StageWidth_Default() *
                             FieldGeometry::GetScaleRatio(status._currentLevel);
    // With a half width of 5 and a line of 3 the reach is 16. The same limit serves x, y and the
    // distance a chain has moved.
    const double reach = 2.0 * (halfWidth + line);
    for (const BallData* ball : chains.balls) {
        const Vector3 at = ball->_position();
        if (std::fabs(at.x) > reach || std::fabs(at.y) > reach) {
            return "a ball lies far outside the field";
        }
    }
    for (const BallOwnerData* chain : chains.all) {
        // The absolute value is compared because a move distance may be negative.
        if (std::fabs(chain->_moveDistance) > reach) {
            return "a chain has travelled far outside the field";
        }
    }
    return {};
}
}  // namespace

float SaveBounds::MaxScore(int32_t level) {
    // The head's power is at most level + 31, the bound PowerProblem uses, so the two constants
    // must change together. Level 4 gives 36.
    return static_cast<float>(level) + 32.0f;
}

std::string SaveBounds::Problem(const SaveData_Progress& record) {
    const float best = record._score_Best;
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // record holds no level, so the limit is that of the highest one.
    if (!(best >= 0.0f && best <= MaxScore(PlayLimits::kMaxLevel))) {
        return "best score " + std::to_string(best) + " is not one a game reaches";
    }
    return {};
}

std::string SaveBounds::Problem(const SaveData_Setting&) {
    return {};  // three flags: every combination is reachable
}

std::string SaveBounds::Problem(const SaveData_PromoCondition& record) {
    if (record._playCount < 0 || record._playCount > kMaxPlayCount) {
        return "play count " + Text(record._playCount) + " is not one a player reaches";
    }
    return {};
}

std::string SaveBounds::Problem(const SaveData_AC& record) {
    // The negated comparison also refuses NaN.
    if (!(record._elapsedTime >= 0.0f)) {
        return "the interstitial timer is negative";
    }
    return {};
}

std::string SaveBounds::Problem(const SaveData_PlayStatus& record) {
    // A null status means that no game is stored, which is valid.
    return record._playStatus ? Problem(*record._playStatus) : std::string();
}

std::string SaveBounds::Problem(const PlayStatus& status) {
    const Chains chains = Gather(status);
    std::string problem = CountProblem(status, chains);
    if (problem.empty()) {
        problem = PowerProblem(status, chains);
    }
    if (problem.empty()) {
        problem = PositionProblem(status, chains);
    }
    // A status without a score holder passes, as the decoder allows one. Otherwise the score is
    // held against the status's own level, which CountProblem has already accepted.
    if (problem.empty() && status._score) {
        const float score = status._score->Get();
        if (!(score >= 0.0f && score <= MaxScore(status._currentLevel))) {
            return "score " + std::to_string(score) + " is not one a game at level " +
                   Text(status._currentLevel) + " reaches";
        }
    }
    return problem;
}
