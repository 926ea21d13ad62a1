/*
 * Pins down the values a game's records start with and keep: enumeration numbers, a ball's
 * position, the start distance of a chain, a new game's state and the score holder. The chain and
 * the new game take no level as an argument, so their tests set one up through LevelScope before
 * building the record. ScoreData and PlayStatus meet in a shared score holder, and the last tests
 * check that a reset reaches both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>

#include "game/LevelScope.h"
#include "records/BallData.h"
#include "records/BallOwnerData.h"
#include "records/GameEnums.h"
#include "records/PlayStatus.h"
#include "records/ScoreData.h"

namespace {

// The values are written into save files; reordering an enumeration would corrupt old saves.
TEST(GameEnums, KeepTheirStoredValues) {
    // Compared with plain numbers rather than with each other, so inserting or moving an
    // enumerator fails here.
    EXPECT_EQ(static_cast<int32_t>(OwnerType::HORIZONTAL), 3);
    EXPECT_EQ(static_cast<int32_t>(MoveDirection::LEFT), 3);
    EXPECT_EQ(static_cast<int32_t>(MoveDirection::NONE), 4);
    EXPECT_EQ(static_cast<int32_t>(TrackIndex::VERTICAL_CENTER), 1);
    EXPECT_EQ(static_cast<int32_t>(TrackIndex::HORIZONTAL_UP), 5);
    EXPECT_EQ(static_cast<int32_t>(PlayerMoveState::STAY_UP), 1);
    EXPECT_EQ(static_cast<int32_t>(PlayerMoveState::ON_MOVE), 2);
    // A move ending UP (0) leaves STAY_UP (1), one ending DOWN (1) leaves STAY_DOWN (0).
    EXPECT_EQ(1 - static_cast<int32_t>(MoveDirection::UP),
              static_cast<int32_t>(PlayerMoveState::STAY_UP));
    EXPECT_EQ(1 - static_cast<int32_t>(MoveDirection::DOWN),
              static_cast<int32_t>(PlayerMoveState::STAY_DOWN));
}

TEST(BallData, KeepsPowerAndPlanarPosition) {
    // The depth of 7 is given on purpose: it must not come back from _position().
    const BallData ball(5, Vector3(2.5f, -3.25f, 7.0f));
    EXPECT_EQ(ball._power, 5);
    EXPECT_EQ(ball._position(), Vector3(2.5f, -3.25f, 0.0f));
}

TEST(BallData, PositionAlwaysReadsZeroDepth) {
    BallData ball(1, Vector3::zero());
    // NAN is the telling case: scaling the depth by zero would keep it NAN, so it has to be
    // dropped or replaced.
    for (const float z : {-0.5f, 3.0f, 1e30f, NAN}) {
        ball.Set_position(Vector3(-4.0f, 9.5f, z));
        const Vector3 read = ball._position();
        EXPECT_EQ(read.x, -4.0f);
        EXPECT_EQ(read.y, 9.5f);
        EXPECT_EQ(read.z, 0.0f) << "written z " << z;
    }
}

struct StartCase {
    int level;
    OwnerType type;
    int32_t power;
    float moveDistance;
};

// Lets a failing case print readable values instead of its raw bytes; the cast shows the type as
// its number.
std::ostream& operator<<(std::ostream& os, const StartCase& c) {
    return os << "level " << c.level << " type " << static_cast<int>(c.type) << " power "
              << c.power;
}

class BallOwnerDataStart : public testing::TestWithParam<StartCase> {};

// The player rests just beyond the field edge; every other chain starts just inside it.
TEST_P(BallOwnerDataStart, MoveDistanceFollowsOwnerTypeAndLevel) {
    const StartCase c = GetParam();
    // Has to exist before the record is built, since the constructor works out the distance for
    // the current level. It is named so that it lasts to the end of the test.
    const LevelScope level(c.level);
    // Track, direction, position and index are the same for every case, so differences in the
    // result come from type, power and level alone.
    const BallOwnerData data(c.type, c.power, TrackIndex::HORIZONTAL_UP, MoveDirection::RIGHT,
                             Vector3(1.0f, 2.0f, 3.0f), 7);
    EXPECT_FLOAT_EQ(data._moveDistance, c.moveDistance);
}

// Each owner type appears once per level, and the higher level starts it farther back: PLAYER goes
// from -10.9 to -13.87, BOSS from -11.0 to -14.3.
INSTANTIATE_TEST_SUITE_P(Levels1And4, BallOwnerDataStart,
                         testing::Values(StartCase{1, OwnerType::PLAYER, 1, -10.9f},
                                         StartCase{1, OwnerType::VERTICAL, 1, -8.9f},
                                         StartCase{1, OwnerType::BOSS, 1, -11.0f},
                                         StartCase{1, OwnerType::HORIZONTAL, 4, -10.7f},
                                         StartCase{4, OwnerType::PLAYER, 1, -13.87f},
                                         StartCase{4, OwnerType::VERTICAL, 2, -11.77f},
                                         StartCase{4, OwnerType::BOSS, 4, -14.3f},
                                         StartCase{4, OwnerType::HORIZONTAL, 1, -14.6f}));

TEST(BallOwnerData, StoresItsArgumentsAndOneBall) {
    const LevelScope level(1);
    const BallOwnerData data(OwnerType::HORIZONTAL, 3, TrackIndex::HORIZONTAL_DOWN,
                             MoveDirection::LEFT, Vector3(11.0f, -6.0f, 0.0f), 9);
    EXPECT_EQ(data._ownerType, OwnerType::HORIZONTAL);
    EXPECT_EQ(data._trackIndex, TrackIndex::HORIZONTAL_DOWN);
    EXPECT_EQ(data._moveDir, MoveDirection::LEFT);
    EXPECT_EQ(data._createIndex, 9);
    // The power and position arguments are not kept on the chain itself but go into its first
    // ball. Size and pointer are asserted before the ball is read.
    ASSERT_EQ(data._ballData_List.size(), 1u);
    ASSERT_NE(data._ballData_List[0], nullptr);
    EXPECT_EQ(data._ballData_List[0]->_power, 3);
    EXPECT_EQ(data._ballData_List[0]->_position(), Vector3(11.0f, -6.0f, 0.0f));
}

TEST(PlayStatus, NewGameHasPlayerBelowAndOneBossEnteringFromTheRight) {
    const LevelScope level(1);
    const PlayStatus status;
    // A new status brings no score holder of its own; it has to be given one, as the SetWrapped
    // test below does.
    EXPECT_EQ(status._score, nullptr);
    EXPECT_EQ(status._currentLevel, 1);
    EXPECT_EQ(status._moveState, PlayerMoveState::STAY_DOWN);
    // The player took index 0 and the boss index 1, so 2 is the first number not yet used.
    EXPECT_EQ(status._createCount, 2);
    EXPECT_FALSE(status._onMove);

    // Asserted, since the reference below would otherwise be bound through a null pointer.
    ASSERT_NE(status._playerData, nullptr);
    const BallOwnerData& player = *status._playerData;
    EXPECT_EQ(player._ownerType, OwnerType::PLAYER);
    EXPECT_EQ(player._trackIndex, TrackIndex::VERTICAL_CENTER);
    EXPECT_EQ(player._moveDir, MoveDirection::NONE);
    EXPECT_EQ(player._createIndex, 0);
    ASSERT_EQ(player._ballData_List.size(), 1u);
    EXPECT_EQ(player._ballData_List[0]->_power, 1);
    // Distance and position are independent: -(9.9 + 1) against y = -11.
    EXPECT_FLOAT_EQ(player._moveDistance, -10.9f);
    EXPECT_EQ(player._ballData_List[0]->_position(), Vector3(0.0f, -11.0f, 0.0f));

    ASSERT_EQ(status._enemyData_List.size(), 1u);
    ASSERT_NE(status._enemyData_List[0], nullptr);
    const BallOwnerData& boss = *status._enemyData_List[0];
    EXPECT_EQ(boss._ownerType, OwnerType::BOSS);
    EXPECT_EQ(boss._trackIndex, TrackIndex::HORIZONTAL_CENTER);
    // It starts at x = 11 and moves left, towards the middle of the field.
    EXPECT_EQ(boss._moveDir, MoveDirection::LEFT);
    EXPECT_EQ(boss._createIndex, 1);
    ASSERT_EQ(boss._ballData_List.size(), 1u);
    EXPECT_EQ(boss._ballData_List[0]->_power, 1);
    EXPECT_EQ(boss._ballData_List[0]->_position(), Vector3(11.0f, 0.0f, 0.0f));
}

TEST(ScoreData, StartsWithItsOwnHolderAtZero) {
    const ScoreData data;
    ASSERT_NE(data._currentScore, nullptr);
    EXPECT_EQ(data._currentScore->Get(), 0.0f);
    EXPECT_FALSE(data._isNewRecord);
    // Two records must not share a holder, or a score in one would change the other.
    EXPECT_NE(ScoreData()._currentScore, data._currentScore);
}

TEST(ScoreData, SetWrappedResetsTheSharedHolder) {
    ScoreData data;
    PlayStatus status;
    // Both records now point at one holder, so the score set through data is also what status
    // reads.
    status._score = data._currentScore;
    data._currentScore->Update(6.75f);
    data.SetWrapped();
    // Read through status on purpose: had SetWrapped put a new holder into data instead of
    // resetting the old one, this would still be 6.75.
    EXPECT_EQ(status._score->Get(), 0.0f);
}

// A continued game whose snapshot carried no holder must not leave the score without one.
TEST(ScoreData, SetWrappedMakesAHolderWhenNoneIsHeld) {
    ScoreData data;
    data._currentScore = nullptr;
    // With nothing to reset, the same call has to create a holder, and it starts at 0.
    data.SetWrapped();
    ASSERT_NE(data._currentScore, nullptr);
    EXPECT_EQ(data._currentScore->Get(), 0.0f);
}

}  // namespace
