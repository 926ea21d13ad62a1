// The play manager's field: a new game, the player's turn, restoring a snapshot, the order of
// the enemy list and the player power the balls color themselves against.
#include <gtest/gtest.h>

#include "game/play/PlayWorld.h"

namespace {

class PlayManagerTest : public PlayWorld {};

TEST_F(PlayManagerTest, ANewGameHasThePlayerAndOnlyTheBossOfPowerOneHiddenUntilStart) {
    manager->Reset(PlayStatus());

    // Reset alone puts both chains on the field. The default status carries a boss record, so no
    // spawning is needed to get the first enemy.
    BallOwner* player = manager->_ballOwner_Player;
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Powers(player), std::vector<int>{1});
    EXPECT_TRUE(Visible(player));
    ASSERT_EQ(manager->_ballOwner_Enemy_List.size(), 1u);
    BallOwner* boss = manager->_ballOwner_Enemy_List[0];
    EXPECT_EQ(manager->_ballOwner_Boss, boss);
    EXPECT_EQ(boss->_ownerType(), OwnerType::BOSS);
    EXPECT_EQ(Powers(boss), std::vector<int>{1});
    EXPECT_EQ(boss->_moveDir(), MoveDirection::LEFT);
    // The boss already has its move routine set while it is still hidden, so GameStart has to
    // reveal it, not start it.
    EXPECT_TRUE(boss->_thread_Move.IsSet());
    EXPECT_FALSE(Visible(boss));
    EXPECT_EQ(manager->_moveState, PlayerMoveState::STAY_DOWN);
    // The count is the index the next new chain takes, so it stands at 2 while the field holds two
    // chains.
    EXPECT_EQ(manager->_createCount, 2);

    manager->GameStart();
    EXPECT_EQ(scores, std::vector<float>{1.0f});
    EXPECT_TRUE(Visible(boss));
}

TEST_F(PlayManagerTest, NothingIsSpawnedAtLevelOne) {
    manager->Reset(PlayStatus());
    manager->GameStart();
    // Without contacts the boss survives the crossing and turns at both ends several times.
    ASSERT_TRUE(Tap());
    // This calls the manager's step directly instead of FixedStep, which would also run the
    // contact pass. The 600 steps are enough for the player to finish its crossing, as the rest
    // state below shows.
    for (int step = 0; step < 600; ++step) {
        manager->FixedMoveNext();
    }
    EXPECT_EQ(manager->_moveState, PlayerMoveState::STAY_UP);
    EXPECT_EQ(manager->_ballOwner_Enemy_List.size(), 1u);
    EXPECT_EQ(manager->_createCount, 2);
    EXPECT_TRUE(stage->_createEffect_List.empty());
}

// One turn: the rest state restored before the move, the direction the player must travel, and the
// rest state it must reach.
struct TurnCase {
    PlayerMoveState from;
    MoveDirection travel;
    PlayerMoveState end;
};

TEST_F(PlayManagerTest, MovePlayerBallStartsTheTravelToTheOtherEnd) {
    const TurnCase cases[] = {
        {PlayerMoveState::STAY_DOWN, MoveDirection::UP, PlayerMoveState::STAY_UP},
        {PlayerMoveState::STAY_UP, MoveDirection::DOWN, PlayerMoveState::STAY_DOWN},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        PlayStatus status;
        status._moveState = c.from;
        manager->Reset(status);
        std::vector<PlayerMoveState> ends;
        // The callback reads the state when it runs, not when it is passed. An entry equal to the
        // end state therefore proves that the manager settles its state before it reports the end.
        EXPECT_TRUE(manager->Move_PlayerBall([&] { ends.push_back(manager->_moveState); }));
        EXPECT_EQ(manager->_ballOwner_Player->_moveDir(), c.travel);
        EXPECT_EQ(manager->_moveState, PlayerMoveState::ON_MOVE);
        StepUntilRest();
        // Comparing the whole vector also checks the number of calls: a second callback would add
        // an entry and fail here.
        EXPECT_EQ(ends, std::vector<PlayerMoveState>{c.end});
    }
}

TEST_F(PlayManagerTest, ATapDuringTheTravelIsRefusedAndTheTravelEndsTheTurnOnce) {
    manager->Reset(PlayStatus());
    ASSERT_TRUE(Tap());
    for (int step = 0; step < 10; ++step) {
        FixedStep();
    }
    const float distance = manager->_ballOwner_Player->_moveDistance();
    // The manager is called directly because Tap returns before reaching it during a travel. The
    // callback writes to the same turnEnds list as the first one, so if the refused call had
    // replaced or added a callback, the single expected entry below could not tell a replacement
    // but would expose an addition.
    EXPECT_FALSE(manager->Move_PlayerBall([this] { turnEnds.push_back(manager->_moveState); }));
    // Exact equality is right here, since no step runs between the two reads and a refused call
    // must leave the travel untouched.
    EXPECT_EQ(manager->_ballOwner_Player->_moveDistance(), distance);

    StepUntilRest();
    EXPECT_EQ(turnEnds, std::vector<PlayerMoveState>{PlayerMoveState::STAY_UP});
    EXPECT_NEAR(HeadAt(manager->_ballOwner_Player).y, 11.0f, 1e-5f);

    // The second tap starts from the upper rest. Tap resets the distance first, so the way back
    // down is measured from zero.
    ASSERT_TRUE(Tap());
    StepUntilRest();
    EXPECT_EQ(manager->_moveState, PlayerMoveState::STAY_DOWN);
    EXPECT_NEAR(HeadAt(manager->_ballOwner_Player).y, -11.0f, 1e-5f);
}

TEST_F(PlayManagerTest, ASnapshotTakenMidTravelResumesTheTravelWithoutEndingTheTurn) {
    manager->Reset(PlayStatus());
    ASSERT_TRUE(Tap());
    for (int step = 0; step < 20; ++step) {
        FixedStep();
    }
    // The snapshot must be taken before the Reset below. Its records are copies, so restoring
    // cannot change the values that the later checks compare with.
    const PlayStatus stored = Snapshot();
    ASSERT_EQ(stored._moveState, PlayerMoveState::ON_MOVE);
    const float storedDistance = stored._playerData->_moveDistance;
    const Vector3 storedHead = stored._playerData->_ballData_List[0]->_position();

    manager->Reset(stored);
    BallOwner* player = manager->_ballOwner_Player;
    EXPECT_EQ(manager->_moveState, PlayerMoveState::ON_MOVE);
    EXPECT_EQ(player->_moveDir(), MoveDirection::UP);
    EXPECT_TRUE(player->_thread_Move.IsSet());
    // The position is compared before any step runs: Reset itself must put the head back where it
    // was, without waiting for the travel to resume.
    EXPECT_EQ(HeadAt(player), storedHead);
    EXPECT_FALSE(Visible(manager->_ballOwner_Boss));

    FixedStep();  // the resumed travel lays out first
    FixedStep();
    // Two steps have run, yet the distance grows by 0.24000047 in total, because the first one
    // goes to the layout. The comparison is exact, so a change in the order of the float additions
    // can break it.
    EXPECT_EQ(player->_moveDistance(), storedDistance + 0.24000047f);
    StepUntilRest();
    EXPECT_EQ(manager->_moveState, PlayerMoveState::STAY_UP);
    EXPECT_NEAR(HeadAt(player).y, 11.0f, 1e-5f);
    // The callback given to Tap belongs to the interrupted travel and is not part of a snapshot.
    // The resumed travel reaches its rest state without calling it.
    EXPECT_TRUE(turnEnds.empty());
}

TEST_F(PlayManagerTest, TheEnemyListKeepsSnapshotOrderAndAppendsNewChains) {
    PlayStatus status;
    status._currentLevel = 8;
    InGame_Imp::_CurrentLevel = 8;
    // The boss stands in the middle and the create indices run 4, 1, 3. Sorting by index, or
    // taking the first entry as the boss, would therefore fail the checks below.
    status._enemyData_List = {
        Record(OwnerType::VERTICAL, {2}, TrackIndex::VERTICAL_LEFT, MoveDirection::DOWN,
               {-10.2f, 4.0f}, 4),
        Record(OwnerType::BOSS, {8, 3}, TrackIndex::HORIZONTAL_CENTER, MoveDirection::RIGHT,
               {3.0f, 0.0f}, 1),
        Record(OwnerType::HORIZONTAL, {4}, TrackIndex::HORIZONTAL_UP, MoveDirection::LEFT,
               {5.0f, 10.2f}, 3),
    };
    // Seven is more than one above the highest recorded index, 4. A count worked out from the
    // records would give 5, so the 7 must come from the snapshot.
    status._createCount = 7;
    manager->Reset(status);

    const std::vector<BallOwner*> restored = manager->_ballOwner_Enemy_List;
    ASSERT_EQ(restored.size(), 3u);
    for (size_t i = 0; i < restored.size(); ++i) {
        // These are shared pointers, so equality means the chain holds the very record of the
        // status and not a copy with the same values.
        EXPECT_EQ(restored[i]->_data, status._enemyData_List[i]);
        EXPECT_EQ(restored[i]->_moveDir(), status._enemyData_List[i]->_moveDir);
        EXPECT_TRUE(restored[i]->_thread_Move.IsSet());
        EXPECT_FALSE(Visible(restored[i]));
    }
    EXPECT_EQ(manager->_ballOwner_Boss, restored[1]);
    EXPECT_EQ(manager->_createCount, 7);

    BallOwner* spawned = manager->GenerateNewEnemy(
        OwnerType::HORIZONTAL, TrackIndex::HORIZONTAL_DOWN, MoveDirection::RIGHT, 1);
    ASSERT_EQ(manager->_ballOwner_Enemy_List.size(), 4u);
    EXPECT_EQ(manager->_ballOwner_Enemy_List[3], spawned);
    // The new chain takes the stored count as its index and the count then moves on: 7 is used and
    // 8 is left for the next one.
    EXPECT_EQ(spawned->_CreateIndex(), 7);
    EXPECT_EQ(manager->_createCount, 8);
}

TEST_F(PlayManagerTest, AResetReturnsEveryChainAndBallToThePool) {
    // Counts the chains and balls waiting in the pool, so a drop in the sum is the number of
    // objects in use.
    auto standBy = [] {
        return ObjectPool::_objectList_ByType_Dic[typeid(BallOwner)].size() +
               ObjectPool::_objectList_ByType_Dic[typeid(Ball)].size();
    };
    const size_t before = standBy();
    PlayStatus status;
    // The record is added to the default list, which already holds the boss. With the player that
    // makes three chains, and the balls are 1 + 1 + 2 = 4.
    status._enemyData_List.push_back(Record(OwnerType::VERTICAL, {3, 2}, TrackIndex::VERTICAL_LEFT,
                                            MoveDirection::UP, {-6.0f, 0.0f}, 2));
    manager->Reset(status);
    EXPECT_EQ(standBy(), before - 3 - 4);  // three chains, four balls

    manager->Reset(PlayStatus());
    // The second Reset must hand back what the first one took. Otherwise eight objects would be
    // out instead of the four expected below.
    manager->Reset(PlayStatus());
    EXPECT_EQ(standBy(), before - 2 - 2);
    EXPECT_EQ(manager->_ballOwner_Enemy_List.size(), 1u);
}

TEST_F(PlayManagerTest, HostileSnapshotsAreRestoredToAPlayableRest) {
    PlayStatus sideways;
    sideways._moveState = PlayerMoveState::ON_MOVE;
    // A player travels up or down, so a travel to the left cannot be resumed. The restore falls
    // back to the lower rest and clears both the direction and the move routine.
    sideways._playerData->_moveDir = MoveDirection::LEFT;
    sideways._enemyData_List.push_back(nullptr);
    manager->Reset(sideways);
    EXPECT_EQ(manager->_moveState, PlayerMoveState::STAY_DOWN);
    EXPECT_EQ(manager->_ballOwner_Player->_moveDir(), MoveDirection::NONE);
    EXPECT_FALSE(manager->_ballOwner_Player->_thread_Move.IsSet());
    // The list held the default boss and a null record; one chain means that the null was skipped.
    EXPECT_EQ(manager->_ballOwner_Enemy_List.size(), 1u);
    EXPECT_TRUE(Tap());

    PlayStatus noBoss;
    noBoss._enemyData_List.clear();
    // At level one nothing is spawned in any case, so the level is raised to make the empty list
    // at the end depend on the absent boss.
    InGame_Imp::_CurrentLevel = 8;
    manager->Reset(noBoss);
    EXPECT_EQ(manager->_ballOwner_Boss, nullptr);
    manager->_ballOwner_Player->Set_moveDir(MoveDirection::UP);
    // The end of a travel is reported by hand, with the direction set as if the player had just
    // arrived at the top. It must cope with a null boss.
    manager->Callback_MoveEnd(manager->_ballOwner_Player);
    EXPECT_TRUE(manager->_ballOwner_Enemy_List.empty());
}

TEST_F(PlayManagerTest, ThePlayerPowerFollowsThePlayersHeadAndEnemiesRecolorWithIt) {
    EXPECT_EQ(InGame_Imp::_PlayerPower(), 1);  // no player yet
    PlayStatus status;
    // The powers 3 and 1 tell the head's power apart from the sum, 4, and from the tail's, 1.
    status._playerData = Record(OwnerType::PLAYER, {3, 1}, TrackIndex::VERTICAL_CENTER,
                                MoveDirection::NONE, {0.0f, -11.0f}, 0);
    status._enemyData_List = {
        Record(OwnerType::BOSS, {4}, TrackIndex::HORIZONTAL_CENTER, MoveDirection::NONE,
               {10.0f, 0.0f}, 1),
        Record(OwnerType::VERTICAL, {3}, TrackIndex::VERTICAL_LEFT, MoveDirection::NONE,
               {-6.0f, 0.0f}, 2),
    };
    manager->Reset(status);
    manager->GameStart();
    EXPECT_EQ(InGame_Imp::_PlayerPower(), 3);
    BallOwner* boss = manager->_ballOwner_Boss;
    // The boss has 4 against the player's 3, so it still wears the boss material. Once the player
    // also has 4, the material changes to the enemy one.
    EXPECT_EQ(boss->_HeadBall()->_renderer_Model->sharedMaterial(),
              MaterialHolder::_Material_Boss());

    // The player takes the pick-up's 3: [3, 3, 1] merges to [4, 1] at once; the pick-up chain
    // is gone, and when the flight lands the boss recolors against the grown head.
    BallOwner* pickUp = manager->_ballOwner_Enemy_List[1];
    manager->_ballOwner_Player->LinkOtherBall(pickUp->_HeadBall());
    EXPECT_EQ(InGame_Imp::_PlayerPower(), 4);
    EXPECT_EQ(scores.back(), 4.125f);
    EXPECT_EQ(manager->_ballOwner_Enemy_List, std::vector<BallOwner*>{boss});
    EXPECT_FALSE(Visible(pickUp));
    // The power changes at the link itself, but the recoloring waits for the flight to land. These
    // frames run the ball animation and the manager's own update until then.
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
        manager->MoveNext();
    }
    EXPECT_EQ(boss->_HeadBall()->_renderer_Model->sharedMaterial(),
              MaterialHolder::_Material_Enemy());

    manager->_ballOwner_Player->ClearChild();
    EXPECT_EQ(InGame_Imp::_PlayerPower(), 1);  // a chain without balls
}

}  // namespace
