// The spawn rule, the random powers and side tracks of new chains, and what a death does:
// the boss is replaced by a stronger one, the player's death ends the game.
#include <gtest/gtest.h>

#include <set>

#include "game/play/PlayWorld.h"

namespace {

// Sets up a field on the PlayWorld fixture, makes chains arrive or die, and checks which chains
// the manager creates, where they stand and when they show. Some tests play a real travel with Tap
// and StepUntilRest; others call Callback_MoveEnd or LinkOtherBall directly, so the outcome does
// not depend on a flight or a collision. The level is global state in InGame_Imp that sizes the
// field, so it has to be right before a position is worked out. Field restores the state and
// starts play, and Spawned then separates the new chains from the restored ones.
class PlayManagerSpawnTest : public PlayWorld {
protected:
    // A field at `level` with a resting player [playerPowers] below it and a resting boss
    // [bossPowers] at the right end of the centre track, out of the player's way.
    void Field(int levelNow, std::vector<int> playerPowers, std::vector<int> bossPowers,
               std::vector<std::shared_ptr<BallOwnerData>> others = {}) {
        // Comes first because the position and width helpers below read the current level; set
        // later, the chains would be placed for the field of the previous level.
        InGame_Imp::_CurrentLevel = levelNow;
        PlayStatus status;
        status._currentLevel = levelNow;
        status._playerData =
            Record(OwnerType::PLAYER, std::move(playerPowers), TrackIndex::VERTICAL_CENTER,
                   MoveDirection::NONE, InGame_Imp::_Position_Down_Current(), 0);
        // Uses the radius of power 8 whatever bossPowers holds, so only a boss with a head of 8
        // exactly touches the right edge.
        const float bossX =
            InGame_Imp::_StageWidth_Current() / 2.0f - InGame_Imp::GetBallRadius_ByPower(8);
        // The boss is the first record and the others follow it, so tests can rely on enemy index
        // 0 being the boss and index 1 the first extra chain.
        status._enemyData_List = {Record(OwnerType::BOSS, std::move(bossPowers),
                                         TrackIndex::HORIZONTAL_CENTER, MoveDirection::NONE,
                                         {bossX, 0.0f}, 1)};
        for (auto& other : others) {
            status._enemyData_List.push_back(std::move(other));
        }
        manager->Reset(status);
        manager->GameStart();
    }

    // The chains created after the restored ones.
    std::vector<BallOwner*> Spawned(size_t restored) const {
        // Relies on new chains being appended behind the restored ones. The boss counts as
        // restored, so pass 1 for a boss alone and 2 for a boss with one extra chain; a number
        // above the list size would make an invalid range.
        const auto& list = manager->_ballOwner_Enemy_List;
        return {list.begin() + static_cast<std::ptrdiff_t>(restored), list.end()};
    }

    // A track other than VERTICAL_LEFT gives the right line, so a wrong track is not noticed here;
    // the first test checks the track itself before using this.
    static float SideX(TrackIndex track) {
        return track == TrackIndex::VERTICAL_LEFT ? InGame_Imp::_VerticalLine_Left_X_Current()
                                                  : InGame_Imp::_VerticalLine_Right_X_Current();
    }
    static float SideY(TrackIndex track) {
        return track == TrackIndex::HORIZONTAL_DOWN ? InGame_Imp::_HorizontalLine_Down_Y_Current()
                                                    : InGame_Imp::_HorizontalLine_Up_Y_Current();
    }
};

// The number of pick-ups is the number of balls in the arriving chain, here three for [3, 2, 1],
// and not its head power. The player's 3 is below the boss's 8, which is what lets the arrival
// spawn at all.
TEST_F(PlayManagerSpawnTest, APlayerOfThreeArrivingAtTheTopMakesThreePickUpsShownOnePerStep) {
    Field(8, {3, 2, 1}, {8});
    ASSERT_TRUE(Tap());
    StepUntilRest();  // the last step run is the arrival's

    // The pick-ups were made before the turn ended.
    EXPECT_EQ(enemiesAtTurnEnd, std::vector<size_t>{4});
    EXPECT_EQ(turnEnds, std::vector<PlayerMoveState>{PlayerMoveState::STAY_UP});
    const std::vector<BallOwner*> pickUps = Spawned(1);
    ASSERT_EQ(pickUps.size(), 3u);
    const float h = InGame_Imp::_StageHeight_Current();
    for (size_t i = 0; i < pickUps.size(); ++i) {
        SCOPED_TRACE(i);
        const BallOwner* pickUp = pickUps[i];
        EXPECT_EQ(pickUp->_ownerType(), OwnerType::VERTICAL);
        EXPECT_EQ(pickUp->_moveDir(), MoveDirection::DOWN);
        EXPECT_EQ(pickUp->_CreateIndex(), 2 + static_cast<int>(i));
        const TrackIndex track = pickUp->_TrackIndex();
        ASSERT_TRUE(track == TrackIndex::VERTICAL_LEFT || track == TrackIndex::VERTICAL_RIGHT);
        const int power = pickUp->_HeadPower();
        // At level 8 the random powers are 1 and 4 only, since they stay below the level.
        EXPECT_TRUE(power == 1 || power == 4) << power;
        EXPECT_EQ(HeadAt(pickUp),
                  Vector3(SideX(track), h / 2.0f - InGame_Imp::GetBallRadius_ByPower(power)));
    }
    // The count started at 2, the index of the first pick-up, and each of the three raised it by
    // one.
    EXPECT_EQ(manager->_createCount, 5);
    ASSERT_EQ(stage->_createEffect_List.size(), 1u);
    // The effect points to the edge the player reached, while the pick-ups leave that edge in the
    // opposite direction.
    EXPECT_EQ(stage->_createEffect_List[0]->_dir, MoveDirection::UP);

    // The first shows in the arrival's own step, the others in the next two.
    EXPECT_EQ(VisibleEnemies(), 2);
    EXPECT_TRUE(pickUps[0]->_thread_Move.IsSet());
    EXPECT_FALSE(pickUps[1]->_thread_Move.IsSet());
    // Without contacts: two pick-ups on the same side track would merge as soon as both show.
    manager->FixedMoveNext();
    EXPECT_EQ(VisibleEnemies(), 3);
    manager->FixedMoveNext();
    EXPECT_EQ(VisibleEnemies(), 4);
    EXPECT_TRUE(pickUps[2]->_thread_Move.IsSet());
    // The generating task needs no more than this one further step after the last pick-up to
    // finish and leave the list.
    manager->FixedMoveNext();
    EXPECT_TRUE(manager->_thread_Generate_List.IsEmpty());
}

// One arrival and what it must cause. When spawned is 0, type and newDir are not compared. The
// field task is kept apart from spawned because a pick-up's arrival queues a task that creates no
// chain.
struct RuleCase {
    const char* name;
    int level;
    std::vector<int> player;
    std::vector<int> boss;
    char arriving;  // 'p' player, 'b' boss, 'v' a pick-up chain
    MoveDirection arrivedDir;
    size_t spawned;
    OwnerType type;
    MoveDirection newDir;
    bool task;
};

// Together the cases show that chains appear only above level 1, only while the player's head is
// weaker than the boss's, and only when the player or the boss arrives. Equal heads, 8 against 8,
// already spawn nothing.
TEST_F(PlayManagerSpawnTest, TheSpawnRuleByLevelPowerAndArrivingChain) {
    const RuleCase cases[] = {
        {"level one",
         1,
         {1},
         {4},
         'p',
         MoveDirection::UP,
         0,
         OwnerType::VERTICAL,
         MoveDirection::NONE,
         false},
        {"player as strong as the boss",
         8,
         {8},
         {8},
         'p',
         MoveDirection::UP,
         0,
         OwnerType::VERTICAL,
         MoveDirection::NONE,
         false},
        {"player stronger",
         8,
         {9},
         {8},
         'b',
         MoveDirection::LEFT,
         0,
         OwnerType::HORIZONTAL,
         MoveDirection::NONE,
         false},
        {"player arrives below",
         8,
         {3, 1},
         {8},
         'p',
         MoveDirection::DOWN,
         2,
         OwnerType::VERTICAL,
         MoveDirection::UP,
         true},
        {"boss arrives left",
         8,
         {3},
         {8, 2},
         'b',
         MoveDirection::LEFT,
         2,
         OwnerType::HORIZONTAL,
         MoveDirection::RIGHT,
         true},
        {"boss arrives right",
         12,
         {3},
         {8},
         'b',
         MoveDirection::RIGHT,
         1,
         OwnerType::HORIZONTAL,
         MoveDirection::LEFT,
         true},
        {"a pick-up arrives",
         8,
         {3},
         {8},
         'v',
         MoveDirection::UP,
         0,
         OwnerType::VERTICAL,
         MoveDirection::NONE,
         true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the effects of the previous case, so that the count of 0 or 1 below belongs to
        // this case alone.
        stage->Reset();
        // Field sets the level too, but SideX in its argument list is evaluated before Field runs
        // and would otherwise use the previous case's level.
        InGame_Imp::_CurrentLevel = c.level;
        Field(c.level, c.player, c.boss,
              {Record(OwnerType::VERTICAL, {2, 1}, TrackIndex::VERTICAL_LEFT, MoveDirection::NONE,
                      {SideX(TrackIndex::VERTICAL_LEFT), 0.0f}, 2)});
        BallOwner* arriving = c.arriving == 'p'   ? manager->_ballOwner_Player
                              : c.arriving == 'b' ? manager->_ballOwner_Boss
                                                  : manager->_ballOwner_Enemy_List[1];
        // Stands in for a travel: the direction tells the manager which edge was reached, though
        // the chain still stands where Field put it.
        arriving->Set_moveDir(c.arrivedDir);
        manager->Callback_MoveEnd(arriving);

        const std::vector<BallOwner*> spawned = Spawned(2);
        ASSERT_EQ(spawned.size(), c.spawned);
        // One task serves the whole batch: two chains for [3, 1] still make a count of 1. It also
        // shows that Field's reset leaves no task from the case before.
        EXPECT_EQ(manager->_thread_Generate_List.Count(), c.task ? 1u : 0u);
        EXPECT_EQ(stage->_createEffect_List.size(), c.spawned > 0 ? 1u : 0u);
        if (c.spawned > 0) {
            EXPECT_EQ(stage->_createEffect_List[0]->_dir, c.arrivedDir);
        }
        const float w = InGame_Imp::_StageWidth_Current();
        const float h = InGame_Imp::_StageHeight_Current();
        for (const BallOwner* chain : spawned) {
            // No step has run since the arrival, and it is the task's steps that show the chains.
            EXPECT_FALSE(Visible(chain));
            EXPECT_EQ(chain->_ownerType(), c.type);
            EXPECT_EQ(chain->_moveDir(), c.newDir);
            const float r = InGame_Imp::GetBallRadius_ByPower(chain->_HeadPower());
            const Vector3 at = HeadAt(chain);
            // A new chain touches the edge it moves away from, so its head is one radius inside:
            // moving up it starts at r - h / 2, moving left at w / 2 - r. DOWN is covered by the
            // first test and counts as a failure here.
            switch (c.newDir) {
                case MoveDirection::UP:
                    EXPECT_EQ(at, Vector3(SideX(chain->_TrackIndex()), r - h / 2.0f));
                    break;
                case MoveDirection::RIGHT:
                    EXPECT_EQ(at, Vector3(r - w / 2.0f, SideY(chain->_TrackIndex())));
                    break;
                case MoveDirection::LEFT:
                    EXPECT_EQ(at, Vector3(w / 2.0f - r, SideY(chain->_TrackIndex())));
                    break;
                default:
                    ADD_FAILURE();
            }
        }
    }
}

TEST_F(PlayManagerSpawnTest, EachNewChainDrawsItsPowerThenItsSideTrack) {
    Field(16, {3, 2, 1}, {16});
    // Seeded after Field, so that a draw made during the set-up cannot shift the sequence away
    // from the twin's.
    manager->_random = Random(1234);
    Random twin(1234);
    manager->_ballOwner_Player->Set_moveDir(MoveDirection::UP);
    manager->Callback_MoveEnd(manager->_ballOwner_Player);

    const std::vector<BallOwner*> pickUps = Spawned(1);
    ASSERT_EQ(pickUps.size(), 3u);
    for (const BallOwner* pickUp : pickUps) {
        // Range leaves out its upper bound, so at level 16 it gives 1 to 4, and 4 * n - 4 gives 0,
        // 4, 8 or 12, with 0 raised to 1. The power must be drawn before the track: swapping the
        // two, or adding a draw between them, puts the twin out of step for this and the following
        // chains.
        const int power = std::max(4 * twin.Range(1, 5) - 4, 1);
        const TrackIndex track =
            twin.Value() < 0.5f ? TrackIndex::VERTICAL_LEFT : TrackIndex::VERTICAL_RIGHT;
        EXPECT_EQ(pickUp->_HeadPower(), power);
        EXPECT_EQ(pickUp->_TrackIndex(), track);
    }
}

TEST_F(PlayManagerSpawnTest, RandomPowersAreOneOrMultiplesOfFourBelowTheLevel) {
    const struct {
        int level;
        std::set<int> powers;
    } cases[] = {{1, {1}},
                 {4, {1}},
                 {8, {1, 4}},
                 {16, {1, 4, 8, 12}},
                 {40, {1, 4, 8, 12, 16, 20, 24, 28, 32, 36}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        InGame_Imp::_CurrentLevel = c.level;
        std::set<int> seen;
        for (int draw = 0; draw < 2000; ++draw) {
            // The argument is far above the levels used here, so it is the level that limits the
            // result. Comparing whole sets finds a power that should not occur as well as one that
            // is never drawn; with at most ten values, 2000 draws make missing one by chance
            // practically impossible.
            seen.insert(manager->GetRandomPower(999));
        }
        EXPECT_EQ(seen, c.powers);
    }
}

TEST_F(PlayManagerSpawnTest, EatingTheFirstBossBringsABossOfFourAndPickUpsAtTheArrival) {
    // A default PlayStatus stands for a new game: level 1 and a boss of power 1.
    manager->Reset(PlayStatus());
    manager->GameStart();
    BallOwner* first = manager->_ballOwner_Boss;
    ASSERT_TRUE(Tap());
    // The two power-1 heads meet in the middle of the field; the player takes the tie.
    for (int step = 0; step < 100 && deadBosses.empty(); ++step) {
        FixedStep();
    }
    ASSERT_EQ(deadBosses, std::vector<BallOwner*>{first});
    EXPECT_EQ(InGame_Imp::_CurrentLevel, 4);
    // The eaten 1 merges with the player's own 1 into a single 2 instead of trailing behind it.
    EXPECT_EQ(Powers(manager->_ballOwner_Player), std::vector<int>{2});
    EXPECT_EQ(scores.back(), 2.0f);

    BallOwner* boss = manager->_ballOwner_Boss;
    ASSERT_NE(boss, first);
    EXPECT_EQ(manager->_ballOwner_Enemy_List, std::vector<BallOwner*>{boss});
    EXPECT_EQ(Powers(boss), std::vector<int>{4});
    // Measured on the field of the raised level: at level 4 this is 15.6 - 1.3 = 14.3. The boss
    // has its move task but has not moved yet.
    EXPECT_EQ(HeadAt(boss), Vector3(InGame_Imp::_StageWidth_Current() / 2.0f -
                                        InGame_Imp::GetBallRadius_ByPower(4),
                                    0.0f));
    EXPECT_EQ(boss->_moveDir(), MoveDirection::LEFT);
    EXPECT_TRUE(boss->_thread_Move.IsSet());
    EXPECT_TRUE(Visible(boss));
    EXPECT_EQ(boss->_CreateIndex(), 2);
    EXPECT_EQ(manager->_createCount, 3);
    EXPECT_FALSE(Visible(first));
    // The dead boss is handed back to the pool and not destroyed, which is why the old pointer can
    // still be examined here.
    EXPECT_EQ(first->transform().parent(), &ObjectPool::_instance->transform());

    // Now the player [2] is weaker than the boss: its arrival at the top brings one pick-up.
    StepUntilRest();
    ASSERT_EQ(manager->_ballOwner_Enemy_List.size(), 2u);
    EXPECT_EQ(manager->_ballOwner_Enemy_List[1]->_ownerType(), OwnerType::VERTICAL);
    EXPECT_EQ(manager->_ballOwner_Enemy_List[1]->_CreateIndex(), 3);
    EXPECT_EQ(stage->_createEffect_List.size(), 1u);
    EXPECT_EQ(turnEnds, std::vector<PlayerMoveState>{PlayerMoveState::STAY_UP});
}

TEST_F(PlayManagerSpawnTest, TheNextBossIsAsStrongAsTheRaisedLevel) {
    const struct {
        int level;
        int next;
    } cases[] = {{4, 8}, {8, 12}, {12, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // A player of 20 is stronger than each boss in the table, and the boss is a single ball,
        // so linking its head kills it at once.
        Field(c.level, {20}, {c.level});
        // An arbitrary count, to show that the new boss takes the current value as its index and
        // then raises it.
        manager->_createCount = 9;
        // Kept before the link, because the link itself replaces _ballOwner_Boss.
        BallOwner* old = manager->_ballOwner_Boss;
        manager->_ballOwner_Player->LinkOtherBall(old->_HeadBall());

        EXPECT_EQ(InGame_Imp::_CurrentLevel, c.next);
        BallOwner* boss = manager->_ballOwner_Boss;
        EXPECT_EQ(manager->_ballOwner_Enemy_List, std::vector<BallOwner*>{boss});
        EXPECT_EQ(Powers(boss), std::vector<int>{c.next});
        // The width is read after the level went up, so a boss placed by the old field's width
        // would fail here.
        EXPECT_EQ(HeadAt(boss), Vector3(InGame_Imp::_StageWidth_Current() / 2.0f -
                                            InGame_Imp::GetBallRadius_ByPower(c.next),
                                        0.0f));
        EXPECT_EQ(boss->_TrackIndex(), TrackIndex::HORIZONTAL_CENTER);
        EXPECT_EQ(boss->_moveDir(), MoveDirection::LEFT);
        EXPECT_EQ(boss->_CreateIndex(), 9);
        EXPECT_EQ(manager->_createCount, 10);
    }
}

TEST_F(PlayManagerSpawnTest, ThePlayersDeathEndsTheGameWithoutEndingTheTurn) {
    Field(8, {2}, {8});
    ASSERT_TRUE(Tap());
    for (int step = 0; step < 5; ++step) {
        FixedStep();
    }
    // The player has one ball, so losing its head leaves the chain empty, and that is its death.
    manager->_ballOwner_Boss->LinkOtherBall(manager->_ballOwner_Player->_HeadBall());
    EXPECT_EQ(gameOvers, 1);
    // With the callback cleared, nothing that still arrives later can report the end of a turn;
    // the 300 steps below give it time to try.
    EXPECT_FALSE(manager->_callback_TurnEnd);
    for (int step = 0; step < 300; ++step) {
        FixedStep();
    }
    EXPECT_TRUE(turnEnds.empty());
    EXPECT_EQ(manager->_ballOwner_Player->_ball_List.size(), 0u);
    // With no ball left the reported player power falls back to 1, not 0.
    EXPECT_EQ(InGame_Imp::_PlayerPower(), 1);
    // The eaten 2 is weaker than the 8 and is kept behind it as a ball of its own.
    EXPECT_EQ(Powers(manager->_ballOwner_Boss), (std::vector<int>{8, 2}));
}

}  // namespace
