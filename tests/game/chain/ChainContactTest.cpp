// Who takes whom when balls of two chains touch. Each case lets both balls report as the
// physics would deliver them (a ball reports only when its number is at least the other's),
// in the given order, and shows both chains afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "game/chain/ChainWorld.h"
#include "look/LogCapture.h"

namespace {
// Sets up two standing chains for each table row, lets their touching balls report to each other
// in the row's order, and compares both chains' powers, the clip played and the die events with
// the row. The later tests call Callback_Trigger, LinkOtherBall and SteelLinkedBall directly,
// which shows what a chain itself refuses and what it hands over. Results are read from the
// `events` and `audio` records that the fixture shares among its chains. No frame or fixed step
// runs here, so each outcome is the immediate effect of the calls.
struct Side {
    OwnerType type;
    // The lower index is the older chain: between two enemies tied head to head, 5 takes from 7.
    // It also names the chain in `events`.
    int createIndex;
    std::vector<int> powers;
    int ball;  // index of the touching ball
};

struct Contact {
    const char* name;
    Side a;
    Side b;
    // Decides some rows by itself: with an enemy of index 9 and a pick-up of index 3, both of
    // power 2, whichever reports first takes the other.
    bool aReportsFirst;
    std::vector<int> aAfter;
    std::vector<int> bAfter;
    const char* sound;  // the clip played, or "" for none
};

// Failure messages name the case rather than dumping its bytes.
void PrintTo(const Contact& c, std::ostream* os) {
    *os << c.name;
}

class ChainContactTest : public ChainWorld, public ::testing::WithParamInterface<Contact> {
protected:
    // Stacks the balls upward from the head, 3 units apart, with no movement task started. The
    // chains stay where they are put and meet only through Report.
    BallOwner* Make(const Side& side, float x) {
        std::vector<Vector3> positions;
        for (size_t i = 0; i < side.powers.size(); ++i) {
            positions.push_back({x, 3.0f * static_cast<float>(i), 0});
        }
        return MakeChain({side.type, side.powers, side.createIndex, TrackIndex::HORIZONTAL_CENTER,
                          MoveDirection::NONE, positions});
    }

    // Stands in for the contact pass by handing the other ball's collider straight to the handler,
    // so the ball's own filter on the numbers still runs.
    static void Report(Ball* mine, Ball* other) { mine->OnTriggerEnter(*other->_collider); }
};

TEST_P(ChainContactTest, DecidesTheTaker) {
    const Contact& c = GetParam();
    BallOwner* a = Make(c.a, -8.0f);
    BallOwner* b = Make(c.b, 8.0f);
    // Both balls are looked up before any report, because a take shortens one list and the row's
    // index might then point past its end.
    Ball* ballA = a->_ball_List[static_cast<size_t>(c.a.ball)];
    Ball* ballB = b->_ball_List[static_cast<size_t>(c.b.ball)];

    // The second report is made even when the first has already moved or merged a ball, and it
    // must then change nothing. In PlayerTakesOnATieAndMerges the two 3s have become a 4 before
    // ballB reports.
    if (c.aReportsFirst) {
        Report(ballA, ballB);
        Report(ballB, ballA);
    } else {
        Report(ballB, ballA);
        Report(ballA, ballB);
    }

    EXPECT_EQ(Powers(a), c.aAfter);
    EXPECT_EQ(Powers(b), c.bAfter);
    const std::string sound = c.sound;
    // The whole list is compared, so a clip played again by the second report fails the case as
    // well.
    EXPECT_EQ(audio.played, sound.empty() ? std::vector<std::string>{} : std::vector{sound});
    for (BallOwner* chain : {a, b}) {
        // An emptied chain must die exactly once, and a chain that keeps a ball not at all. Names
        // come from createIndex, so the row where both chains have index 4 could not tell their
        // deaths apart; it expects none.
        const auto deaths = std::count(events.begin(), events.end(), Name(chain) + " die");
        EXPECT_EQ(deaths, chain->_ball_List.empty() ? 1 : 0) << Name(chain);
    }
}

using O = OwnerType;
// The touching balls, then who reports first, then both chains after the reports.
// clang-format off
const Contact kContacts[] = {
    {"BiggerTakesTheBallAndThoseBehind",
     {O::HORIZONTAL, 3, {4}, 0}, {O::HORIZONTAL, 2, {5, 3, 1}, 1}, true, {4, 3, 1}, {5}, ""},
    {"SmallerNeverTakes",
     {O::HORIZONTAL, 2, {3}, 0}, {O::HORIZONTAL, 3, {5, 2}, 0}, true, {}, {5, 3, 2}, ""},
    {"PlayerTakesOnATieAndMerges",
     {O::PLAYER, 0, {3}, 0}, {O::HORIZONTAL, 1, {3}, 0}, true, {4}, {}, "playerGet"},
    {"EnemyLeavesATieWithThePlayerToThePlayer",
     {O::HORIZONTAL, 1, {4}, 0}, {O::PLAYER, 0, {4}, 0}, true, {}, {5}, "playerGet"},
    {"PlayerBodyTakesEnemyHeadOnATie",
     {O::PLAYER, 0, {5, 3}, 1}, {O::HORIZONTAL, 6, {3}, 0}, false, {5, 4}, {}, "playerGet"},
    {"EnemyHeadTakesPlayerBody",
     {O::HORIZONTAL, 4, {4}, 0}, {O::PLAYER, 0, {6, 3, 1}, 1}, true, {4, 3, 1}, {6}, "enemyGet"},
    {"OlderEnemyTakesHeadToHead",
     {O::HORIZONTAL, 7, {2}, 0}, {O::HORIZONTAL, 5, {2}, 0}, true, {}, {3}, ""},
    {"OlderEnemyTakesBodyToBody",
     {O::HORIZONTAL, 5, {6, 2}, 1}, {O::HORIZONTAL, 7, {5, 2}, 1}, false, {6, 3}, {5}, ""},
    {"HeadTakesBodyWhateverTheAges",
     {O::HORIZONTAL, 9, {3}, 0}, {O::VERTICAL, 2, {5, 4, 3}, 2}, false, {4}, {5, 4}, ""},
    {"BodyHitByAHeadLeavesItToTheHead",
     {O::HORIZONTAL, 2, {5, 3}, 1}, {O::HORIZONTAL, 9, {3}, 0}, true, {5}, {4}, ""},
    {"EnemyEatsOlderPickUpWhenItReportsFirst",
     {O::HORIZONTAL, 9, {2}, 0}, {O::VERTICAL, 3, {2}, 0}, true, {3}, {}, ""},
    {"OlderPickUpTakesTheEnemyWhenItReportsFirst",
     {O::HORIZONTAL, 9, {2}, 0}, {O::VERTICAL, 3, {2}, 0}, false, {}, {3}, ""},
    {"BossEatsYoungerPickUp",
     {O::VERTICAL, 9, {2}, 0}, {O::BOSS, 1, {2}, 0}, true, {}, {3}, ""},
    {"YoungerPickUpLeavesATieToTheEnemy",
     {O::VERTICAL, 9, {1}, 0}, {O::HORIZONTAL, 4, {1}, 0}, true, {}, {2}, ""},
    {"ChainsOfOneAgeTakeNothing",
     {O::HORIZONTAL, 4, {2}, 0}, {O::HORIZONTAL, 4, {2}, 0}, true, {2}, {2}, ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, ChainContactTest, ::testing::ValuesIn(kContacts),
                         [](const ::testing::TestParamInfo<Contact>& p) {
                             // GoogleTest appends this to the test name, so case names must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(p.param.name);
                         });

class ChainTakeTest : public ChainWorld {};

// The chain's own guards, reached without the ball's filter.
TEST_F(ChainTakeTest, ASmallerOrOwnerlessBallIsNeverTaken) {
    // The player wins ties but not against a bigger ball: its 2 may not take the 3, even when the
    // chain is called directly.
    BallOwner* small = MakeChain({OwnerType::PLAYER, {2}, 0});
    BallOwner* big = MakeChain({OwnerType::HORIZONTAL, {3}, 4});
    small->Callback_Trigger(small->_HeadBall(), big->_HeadBall());
    EXPECT_EQ(Powers(big), std::vector<int>{3});

    // Power 1 is below the chain's 3, so the missing owner is the only reason left to refuse it.
    Ball* loose = MakeBall(nullptr, 1);
    big->Callback_Trigger(big->_HeadBall(), loose);
    EXPECT_EQ(Powers(big), std::vector<int>{3});
    // A refused take stops before mergeFinished is raised.
    EXPECT_TRUE(events.empty());
}

// Goes one level below Callback_Trigger, which would have turned the ownerless ball away earlier.
TEST_F(ChainTakeTest, TakingAnOwnerlessBallWarnsAndTakesNothing) {
    LogCapture log;
    BallOwner* player = MakeChain({OwnerType::PLAYER, {3, 1}, 0});
    player->LinkOtherBall(MakeBall(nullptr, 2));

    EXPECT_EQ(Powers(player), (std::vector<int>{3, 1}));
    EXPECT_EQ(std::count(log.entries.begin(), log.entries.end(),
                         std::make_pair(LogLevel::Warning, std::string("Owner is null"))),
              1);
    // The finish callback is still raised though nothing was taken, with the unchanged score of
    // [3, 1].
    EXPECT_EQ(events, std::vector<std::string>{"chain0 mergeFinished 3.250000"});
}

TEST_F(ChainTakeTest, LosingABodyBallKeepsTheChainAliveAndMoving) {
    BallOwner* player = MakeChain({OwnerType::PLAYER, {6, 3, 1}, 0});
    player->Move(MoveDirection::UP, nullptr);
    // The ball passed in leaves together with all balls behind it, in chain order: index 1 of [6,
    // 3, 1] yields 3 and 1.
    const std::vector<Ball*> taken = player->SteelLinkedBall(player->_ball_List[1]);

    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0]->_Power(), 3);
    EXPECT_EQ(taken[1]->_Power(), 1);
    EXPECT_EQ(Powers(player), std::vector<int>{6});
    EXPECT_TRUE(player->_thread_Move.IsSet());
    EXPECT_TRUE(events.empty());
}

TEST_F(ChainTakeTest, LosingTheHeadStopsTheChainAndKillsItOnce) {
    BallOwner* enemy = MakeChain({OwnerType::HORIZONTAL, {4, 2}, 3});
    enemy->PingPongMove(MoveDirection::LEFT);
    // Taking from the head empties the chain, which also drops its movement task.
    EXPECT_EQ(enemy->SteelLinkedBall(enemy->_HeadBall()).size(), 2u);
    EXPECT_FALSE(enemy->_thread_Move.IsSet());
    EXPECT_EQ(events, std::vector<std::string>{"chain3 die"});

    // The chain is already empty here. A ball it does not hold yields nothing and must not raise a
    // second die.
    Ball* stranger = MakeBall(nullptr, 1);
    EXPECT_TRUE(enemy->SteelLinkedBall(stranger).empty());
    EXPECT_EQ(events.size(), 1u);
}

// The taken balls join the taker's object where they stand and turn to its colors.
TEST_F(ChainTakeTest, TakenBallsKeepTheirPlaceAndJoinTheTaker) {
    BallOwner* enemy = MakeChain({OwnerType::HORIZONTAL,
                                  {5},
                                  3,
                                  TrackIndex::HORIZONTAL_CENTER,
                                  MoveDirection::NONE,
                                  {{0, 0, 0}}});
    BallOwner* pickUp = MakeChain({OwnerType::VERTICAL,
                                   {3, 2},
                                   4,
                                   TrackIndex::VERTICAL_LEFT,
                                   MoveDirection::NONE,
                                   {{-6, 2, 0}, {-6, 4.3f, 0}}});
    // The 5 takes 3 and 2. No neighbours in [5, 3, 2] are equal, so nothing merges and both
    // newcomers can still be examined in the list.
    enemy->Callback_Trigger(enemy->_HeadBall(), pickUp->_HeadBall());

    ASSERT_EQ(Powers(enemy), (std::vector<int>{5, 3, 2}));
    for (size_t i = 1; i < 3; ++i) {
        Ball* ball = enemy->_ball_List[i];
        EXPECT_EQ(ball->_owner, enemy);
        EXPECT_EQ(ball->transform().parent(), enemy->_transform);
        EXPECT_TRUE(ball->_thread_ColorDirector.IsSet());
    }
    // This is the local position under the new parent, so changing parents must not have shifted
    // the ball.
    EXPECT_EQ(At(enemy->_ball_List[2]), Vector3(-6, 4.3f, 0));
}
}  // namespace
