// Order, merging and the chain's own numbers: equal neighbours merge at once, the losers fly
// into their targets, and the score counts the balls behind the head.
#include <gtest/gtest.h>

#include "game/InGame_Imp.h"
#include "game/LevelScope.h"
#include "game/chain/ChainWorld.h"
#include "look/ObjectPool.h"

namespace {
// Makes chains take or hold equal balls and checks the two stages of a merge. The chain's list and
// its mergeFinished event are settled within the call, while the losing balls wait in
// BallMergeDirector's static list until frames have run; the head's power-up is reported only
// then. Tests that need the second stage must therefore call LandFlights before looking at sounds
// or power-up events. The remaining tests call single chain methods and check their results on
// full, short and empty chains.
class ChainMergeTest : public ChainWorld {
protected:
    // Frames until every flight has landed (0.3 s at 60 frames a second, with room to spare).
    void LandFlights(const std::vector<BallOwner*>& owners) {
        for (int i = 0; i < 30; ++i) {
            // Gathered anew for each frame so that it follows the owners' current lists. Losing
            // balls have already left those lists, so only the survivors are passed.
            std::vector<Ball*> balls;
            for (BallOwner* owner : owners) {
                balls.insert(balls.end(), owner->_ball_List.begin(), owner->_ball_List.end());
            }
            Frame(balls);
        }
    }
};

// [5, 4] takes a lone 4: the sort keeps its own 4 ahead of the newcomer, [5, 4, 4] carries
// to [5, 5] and then [6], the newcomer flies into the own 4 and that one into the head.
TEST_F(ChainMergeTest, TakingALoneEqualBallCarriesIntoTheHead) {
    BallOwner* player = MakeChain({OwnerType::PLAYER, {5, 4}, 0});
    BallOwner* pickUp = MakeChain({OwnerType::VERTICAL, {4}, 6});
    Ball* head = player->_ball_List[0];
    Ball* own = player->_ball_List[1];
    Ball* lone = pickUp->_HeadBall();

    player->Callback_Trigger(own, lone);

    // Checked before any frame runs: the list already holds the final 6 while both losers are
    // still to fly.
    EXPECT_EQ(Powers(player), std::vector<int>{6});
    EXPECT_EQ(player->_HeadBall(), head);
    // The losers are queued in the order of the carry: first the newcomer into the own 4, then
    // that ball into the head.
    ASSERT_EQ(BallMergeDirector::_mergeBall_List, (std::vector<Ball*>{lone, own}));
    EXPECT_EQ(lone->_mergeTarget, own);
    EXPECT_EQ(own->_mergeTarget, head);
    // The pick-up dies before the merge is announced, and two merges in a row give one
    // mergeFinished.
    EXPECT_EQ(events, (std::vector<std::string>{"chain6 die", "chain0 mergeFinished 6.000000"}));

    LandFlights({player});
    EXPECT_TRUE(BallMergeDirector::_mergeBall_List.empty());
    EXPECT_EQ(audio.played, (std::vector<std::string>{"playerGet", "success"}));
    EXPECT_EQ(events.back(), "chain0 headPowerUp");
}

// An enemy's head growth and a merge in the player's body are silent.
TEST_F(ChainMergeTest, OnlyThePlayersHeadGrowthSoundsSuccess) {
    BallOwner* enemy = MakeChain({OwnerType::HORIZONTAL, {5, 4}, 3});
    BallOwner* player = MakeChain({OwnerType::PLAYER, {6, 2}, 0});
    BallOwner* pickUp = MakeChain({OwnerType::VERTICAL, {2}, 7});
    // The enemy's [5, 4] carries through [5, 5] to [6], so its head does grow.
    enemy->Callback_Trigger(enemy->_HeadBall(),
                            MakeChain({OwnerType::VERTICAL, {4}, 8})->_HeadBall());
    // [6, 2] with another 2 becomes [6, 3]: a merge that stops short of the head.
    player->Callback_Trigger(player->_ball_List[1], pickUp->_HeadBall());
    EXPECT_EQ(Powers(enemy), std::vector<int>{6});
    EXPECT_EQ(Powers(player), (std::vector<int>{6, 3}));

    LandFlights({enemy, player});
    // The one clip belongs to the player's take; neither landing adds another.
    EXPECT_EQ(audio.played, std::vector<std::string>{"playerGet"});
    EXPECT_EQ(std::count(events.begin(), events.end(), "chain0 headPowerUp"), 0);
}

// A chain built from unsorted records sorts and merges at once.
TEST_F(ChainMergeTest, InitializeSortsAndMergesItsRecords) {
    // Sorted to [5, 2, 1, 1], the records carry through [5, 2, 2] to [5, 3], which leaves two
    // losers.
    BallOwner* player = MakeChain({OwnerType::PLAYER, {1, 2, 1, 5}, 0});
    EXPECT_EQ(Powers(player), (std::vector<int>{5, 3}));
    EXPECT_EQ(BallMergeDirector::_mergeBall_List.size(), 2u);
}

TEST_F(ChainMergeTest, TryToMergeFindsTheFirstEqualNeighbour) {
    struct Case {
        std::vector<int> powers;
        int index;
    };
    for (const Case& c : {Case{{}, -1}, Case{{3}, -1}, Case{{3, 2, 1}, -1}}) {
        EXPECT_EQ(MakeChain({OwnerType::HORIZONTAL, c.powers, 3})->TryToMerge(), c.index);
    }
    BallOwner* chain = MakeChain({OwnerType::HORIZONTAL, {4}, 3});
    for (int power : {2, 2, 1}) {
        // Pushed straight into the list, because a chain made with equal neighbours would have
        // merged them during Initialize.
        chain->_ball_List.push_back(MakeBall(chain, power));
    }
    // In [4, 2, 2, 1] the equal pair stands at indexes 1 and 2, and the result is the index of the
    // rear one. Without a pair it is -1.
    EXPECT_EQ(chain->TryToMerge(), 2);
}

TEST_F(ChainMergeTest, ScoreCountsTheBallsBehindTheHead) {
    // The fraction is a sum of binary fractions, so the float is exact and can be compared with
    // ==.
    EXPECT_EQ(MakeChain({OwnerType::PLAYER, {5, 3, 2}, 0})->_Score(), 5.375f);
    EXPECT_EQ(MakeChain({OwnerType::PLAYER, {7}, 0})->_Score(), 7.0f);
    BallOwner* empty = MakeChain({OwnerType::PLAYER, {}, 0});
    // An empty chain scores 0 although its head power reads as 1, and its head ball is null, which
    // callers have to check for.
    EXPECT_EQ(empty->_Score(), 0.0f);
    EXPECT_EQ(empty->_HeadPower(), 1);
    EXPECT_EQ(empty->_HeadBall(), nullptr);
}

TEST_F(ChainMergeTest, OnlyThePlayersHeadReportsAPowerUp) {
    BallOwner* player = MakeChain({OwnerType::PLAYER, {4, 2}, 0});
    BallOwner* enemy = MakeChain({OwnerType::HORIZONTAL, {4}, 3});
    player->Callback_PowerUp(player->_ball_List[1]);
    enemy->Callback_PowerUp(enemy->_HeadBall());
    EXPECT_TRUE(events.empty());
    player->Callback_PowerUp(player->_HeadBall());
    EXPECT_EQ(events, std::vector<std::string>{"chain0 headPowerUp"});
}

TEST_F(ChainMergeTest, BallRecordsFollowTheBallsAndRefillTheChainRecord) {
    BallOwner* enemy = MakeChain({OwnerType::HORIZONTAL, {3, 1}, 3});
    enemy->_ball_List[1]->_transform->localPosition = Vector3(2.5f, -1.5f, 0);
    enemy->FixedMoveNext();
    // Emptied so that the two records found below can only have come from the balls.
    enemy->_data->_ballData_List.clear();

    const auto& records = enemy->GetBallData_List();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], enemy->_ball_List[0]->_data);
    EXPECT_EQ(records[1]->_position(), Vector3(2.5f, -1.5f, 0));
    // The caller gets the chain record's own list and not a copy.
    EXPECT_EQ(&records, &enemy->_data->_ballData_List);
}

TEST_F(ChainMergeTest, ClearChildReturnsEveryBallToThePool) {
    BallOwner* enemy = MakeChain({OwnerType::HORIZONTAL, {3, 1}, 3});
    // Copied first, since ClearChild empties the chain's list.
    const std::vector<Ball*> balls = enemy->_ball_List;
    enemy->ClearChild();
    EXPECT_TRUE(enemy->_ball_List.empty());
    for (Ball* ball : balls) {
        EXPECT_FALSE(ball->gameObject().activeSelf());
        EXPECT_EQ(ball->transform().parent(), &ObjectPool::_instance->transform());
        EXPECT_EQ(ball->_renderer_Trail->time, 0.0f);
    }
}

TEST_F(ChainMergeTest, ResetDistancePutsTheHeadAtItsTrackStart) {
    LevelScope level(4);  // stage 31.2 x 25.74; a head of 3 has radius 1.2
    struct Case {
        OwnerType type;
        float distance;
    };
    // The player starts one radius outside the lower edge, -(12.87 + 1.2) = -14.07. The others
    // start one radius inside their wall: 1.2 - 15.6 = -14.4 across and 1.2 - 12.87 = -11.67
    // upright.
    for (const Case& c :
         {Case{OwnerType::PLAYER, -(25.74f / 2 + 1.2f)},
          Case{OwnerType::HORIZONTAL, 1.2f - 31.2f / 2}, Case{OwnerType::BOSS, 1.2f - 31.2f / 2},
          Case{OwnerType::VERTICAL, 1.2f - 25.74f / 2}}) {
        BallOwner* chain = MakeChain({c.type, {3}, 3});
        // Zeroed so that the expected distance must come from ResetDistance.
        chain->Set_moveDistance(0.0f);
        chain->ResetDistance();
        EXPECT_FLOAT_EQ(chain->_moveDistance(), c.distance) << static_cast<int>(c.type);
    }
}
}  // namespace
