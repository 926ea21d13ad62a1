// The two movement tasks on small chains at level 1 (stage 24 x 19.8, line 0.1).
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "game/InGame_Imp.h"
#include "game/LevelScope.h"
#include "game/chain/ChainWorld.h"

namespace {
// Steps chains through their two movement tasks and checks where the balls stand after each fixed
// step. Move carries the player's chain across the field once, rests it beyond the edge, raises
// the chain's move-end callback and then the caller's, and drops the task. PingPongMove runs the
// other chains between two walls and turns at each. In both, a ball away from its place walks
// there under a catch-up limit. FixedStep moves the chains before it runs the contact pass, so a
// ball taken in one step is first laid out in the next.
constexpr float kSpeed = 0.24000047f;  // base travel per fixed step of a power-1 head
// The farthest a ball may walk toward its place in one step while a power-1 head is under way,
// about 0.36. Bigger heads scale it by GetScaleRatio.
constexpr float kLimit = kSpeed * 1.5f;

float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

class ChainMoveTest : public ChainWorld {
protected:
    // A member, so level 1 is in force before a test makes its first chain.
    LevelScope level{1};

    // The default start is the resting place of a power-1 head below the field: 9.9 half height +
    // 0.1 line + 1.0 radius = 11.
    BallOwner* Player(std::vector<int> powers, std::vector<Vector3> positions = {{0, -11, 0}}) {
        return MakeChain({OwnerType::PLAYER, std::move(powers), 0, TrackIndex::VERTICAL_CENTER,
                          MoveDirection::NONE, std::move(positions)});
    }
};

TEST_F(ChainMoveTest, PlayerOfOneCrossesUpAndRestsOnTheTopEdge) {
    BallOwner* player = Player({1});
    // The travel starts at 9.9 + 1.0 = 10.9 below the centre, without the line width, so it
    // differs from the resting place at 11.
    ASSERT_FLOAT_EQ(player->_moveDistance(), -10.9f);
    player->Move(MoveDirection::UP, EndAction(player));

    FixedStep();  // the first step lays out without advancing
    EXPECT_EQ(player->_moveDistance(), -10.9f);
    float distance = player->_moveDistance();
    while (player->_HeadBall()->_transform->localPosition.y < 10.0f) {
        FixedStep();
        // Repeats the chain's own additions one at a time, so rounding builds up the same way and
        // the exact comparison holds. Multiplying kSpeed by the number of steps could round
        // differently.
        distance += kSpeed;
        ASSERT_EQ(player->_moveDistance(), distance);
        ASSERT_EQ(At(player->_HeadBall()).x, 0.0f);
        ASSERT_FLOAT_EQ(At(player->_HeadBall()).y, distance);
    }
    StepUntilRest(player);

    // The resting place is exact, not merely near: the last steps must land on it without
    // overshoot.
    EXPECT_EQ(At(player->_HeadBall()), Vector3(0.0f, 11.0f, 0.0f));
    EXPECT_EQ(player->_moveDir(), MoveDirection::NONE);
    // The first event reads the chain's direction while it is still UP; the second receives UP as
    // its argument but already finds NONE. The direction is thus cleared between the two
    // callbacks, and an end callback must rely on its argument.
    EXPECT_EQ(events, (std::vector<std::string>{"chain0 moveEnd UP", "end UP with moveDir NONE"}));
}

TEST_F(ChainMoveTest, SecondBallRestsItsSpacingLeftOfTheHeadOnTheEdge) {
    // Only one position is given, so the second ball starts on top of the head and has to work its
    // way to its own place.
    BallOwner* player = Player({3, 1});
    player->Move(MoveDirection::UP, EndAction(player));
    StepUntilRest(player);

    const Vector3 head = At(player->_ball_List[0]);
    const Vector3 tail = At(player->_ball_List[1]);
    EXPECT_FLOAT_EQ(head.x, 0.0f);
    EXPECT_FLOAT_EQ(head.y, 9.9f + 0.1f + 1.2f);
    // The spacing is both radii plus the line: 1.2 + 1.0 + 0.1. The row lies along the edge, so
    // both balls share one height.
    EXPECT_FLOAT_EQ(head.x - tail.x, 2.3f);
    EXPECT_FLOAT_EQ(tail.y, head.y);
}

TEST_F(ChainMoveTest, PlayerMovingDownRestsBelowTheField) {
    BallOwner* player = Player({2, 1}, {{0, 11.1f, 0}});
    player->ResetDistance();
    player->Move(MoveDirection::DOWN, EndAction(player));
    StepUntilRest(player);

    EXPECT_FLOAT_EQ(At(player->_ball_List[0]).y, -(9.9f + 0.1f + 1.1f));
    // The second ball lies to the left after a downward trip too, here at 1.1 + 1.0 + 0.1.
    EXPECT_FLOAT_EQ(At(player->_ball_List[0]).x - At(player->_ball_List[1]).x, 2.2f);
    EXPECT_EQ(events.back(), "end DOWN with moveDir NONE");
}

// With no ball to bring to rest the trip still ends by itself, and both callbacks come in the
// usual order, so whoever waits for the end is not left waiting.
TEST_F(ChainMoveTest, AnEmptyChainsTripEndsAtItsSecondStep) {
    BallOwner* player = Player({});
    player->Move(MoveDirection::UP, EndAction(player));
    FixedStep();
    EXPECT_TRUE(events.empty());
    FixedStep();
    EXPECT_EQ(events, (std::vector<std::string>{"chain0 moveEnd UP", "end UP with moveDir NONE"}));
    EXPECT_FALSE(player->_thread_Move.IsSet());
}

// A head already at its end but one unit short of its place: it walks exactly the limit, and
// from the head's arrival on the limit grows by a fifth per step, so the tail closes quickly.
TEST_F(ChainMoveTest, CatchUpLimitHoldsTheTripUntilTheBallArrives) {
    BallOwner* player = Player({1}, {{0, 10.0f, 0}});
    // 10.9 is the end of the head's travel (9.9 + 1.0), while the ball stands at 10 and belongs at
    // 11. Only the ball's walk is left to hold the trip open.
    player->Set_moveDistance(10.9f);
    player->Move(MoveDirection::UP, EndAction(player));

    FixedStep();
    EXPECT_NEAR(At(player->_HeadBall()).y - 10.0f, kLimit, 1e-6f);
    FixedStep();
    // The second step may cover 0.24 x 1.2 x 1.5 = 0.432, which brings the ball to about 10.792.
    EXPECT_NEAR(At(player->_HeadBall()).y - 10.0f, kLimit + kSpeed * 1.2f * 1.5f, 1e-5f);
    FixedStep();
    // The 0.208 left is below the limit, so the ball lands exactly on its place.
    EXPECT_EQ(At(player->_HeadBall()).y, 11.0f);
    // Arriving does not end the trip within the same step; the next step finds everything in place
    // and raises both callbacks.
    EXPECT_TRUE(events.empty());
    FixedStep();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ChainMoveTest, BouncingBallFarFromItsTargetMovesExactlyTheLimit) {
    // The upper track runs at y = 6, so this ball starts at least 6 units from its place, far
    // beyond one step's limit.
    BallOwner* enemy = MakeChain({OwnerType::HORIZONTAL,
                                  {1},
                                  2,
                                  TrackIndex::HORIZONTAL_UP,
                                  MoveDirection::LEFT,
                                  {{5.0f, 0.0f, 0}}});
    enemy->PingPongMove(MoveDirection::LEFT);
    const Vector3 before = At(enemy->_HeadBall());
    FixedStep();
    // The limit applies to the straight distance, not to x and y separately.
    EXPECT_NEAR(Vector3::Distance(At(enemy->_HeadBall()), before), kLimit, 1e-6f);
}

struct Leg {
    const char* name;
    OwnerType type;
    int power;
    TrackIndex track;
    MoveDirection dir;
    // Where the head's centre stands at the walls, one radius inside: 12 - 1.1 = 10.9 for power 2
    // across, 9.9 - 1.2 = 8.7 for power 3 upright.
    Vector3 start;
    Vector3 end;
    MoveDirection back;
};

// Failure messages name the case rather than dumping its bytes.
void PrintTo(const Leg& c, std::ostream* os) {
    *os << c.name;
}

class BouncingLegTest : public ChainMoveTest, public ::testing::WithParamInterface<Leg> {};

// The head runs its leg along the track line, raises the move-end callback at the far wall
// while still facing it, and turns.
TEST_P(BouncingLegTest, RunsBetweenTheWallsAndTurns) {
    const Leg& leg = GetParam();
    BallOwner* chain = MakeChain({leg.type, {leg.power}, 4, leg.track, leg.dir, {leg.start}});
    chain->PingPongMove(leg.dir);
    Ball* head = chain->_HeadBall();
    const Vector3 along = leg.end - leg.start;
    const float length = along.magnitude();

    int steps = 0;
    // The first event marks the far wall. A 22-unit leg at 0.24 per step takes about 92 steps, so
    // the cap of 200 only stops a chain that never arrives, which the event check below then
    // reports.
    while (events.empty() && steps++ < 200) {
        FixedStep();
        const Vector3 at = At(head);
        // How far along the leg the head has come, in units, found by projecting its offset from
        // the start.
        const float progress = Dot(at - leg.start, along) / length;
        ASSERT_GE(progress, -1e-5f);
        ASSERT_LE(progress, length + 1e-5f);
        // Compares the head with the point of the leg at the same progress, which leaves just its
        // distance off the track line.
        ASSERT_NEAR(Vector3::Distance(at, leg.start + along * (progress / length)), 0.0f, 1e-5f);
    }
    // The name is built inside the callback from the chain's direction at that moment, so it
    // proves that the turn comes after the callback.
    ASSERT_EQ(events, (std::vector<std::string>{"chain4 moveEnd " + DirName(leg.dir)}));
    EXPECT_NEAR(At(head).x, leg.end.x, 1e-5f);
    EXPECT_NEAR(At(head).y, leg.end.y, 1e-5f);
    EXPECT_EQ(chain->_moveDir(), leg.back);

    // Ten steps on, the head must have left the wall toward its start and not stay pinned there.
    for (int i = 0; i < 10; ++i) {
        FixedStep();
    }
    EXPECT_LT(Vector3::Distance(At(head), leg.start), length);
}

INSTANTIATE_TEST_SUITE_P(Tracks, BouncingLegTest,
                         ::testing::Values(Leg{"EnemyOnUpperTrack",
                                               OwnerType::HORIZONTAL,
                                               2,
                                               TrackIndex::HORIZONTAL_UP,
                                               MoveDirection::LEFT,
                                               {10.9f, 6, 0},
                                               {-10.9f, 6, 0},
                                               MoveDirection::RIGHT},
                                           Leg{"BossOnCentreTrack",
                                               OwnerType::BOSS,
                                               1,
                                               TrackIndex::HORIZONTAL_CENTER,
                                               MoveDirection::RIGHT,
                                               {-11, 0, 0},
                                               {11, 0, 0},
                                               MoveDirection::LEFT},
                                           Leg{"PickUpOnLeftTrack",
                                               OwnerType::VERTICAL,
                                               1,
                                               TrackIndex::VERTICAL_LEFT,
                                               MoveDirection::DOWN,
                                               {-6, 8.9f, 0},
                                               {-6, -8.9f, 0},
                                               MoveDirection::UP},
                                           Leg{"PickUpOnRightTrack",
                                               OwnerType::VERTICAL,
                                               3,
                                               TrackIndex::VERTICAL_RIGHT,
                                               MoveDirection::UP,
                                               {6, -8.7f, 0},
                                               {6, 8.7f, 0},
                                               MoveDirection::DOWN}),
                         [](const ::testing::TestParamInfo<Leg>& p) {
                             return std::string(p.param.name);
                         });

// At the wall the body folds back through itself onto its resting places: once the chain has
// closed up, no ball ever has to catch up, not even at a turn.
TEST_F(ChainMoveTest, NothingJumpsAtATurn) {
    // The other two balls start on the head's place as well, so the chain has to spread out before
    // steps can be measured.
    BallOwner* enemy = MakeChain({OwnerType::HORIZONTAL,
                                  {3, 2, 1},
                                  2,
                                  TrackIndex::HORIZONTAL_DOWN,
                                  MoveDirection::LEFT,
                                  {{10.8f, -6, 0}}});
    enemy->PingPongMove(MoveDirection::LEFT);
    for (int i = 0; i < 40; ++i) {
        FixedStep();  // the body takes its places behind the head
    }
    // The head's own travel per step. Using it as the bound, without the factor 1.5 of the
    // catch-up limit, makes any ball that has to catch up fail.
    const float speed = kSpeed * InGame_Imp::GetScaleRatio(3);
    for (int step = 0; step < 400; ++step) {
        std::vector<Vector3> before;
        for (const Ball* ball : enemy->_ball_List) {
            before.push_back(At(ball));
        }
        FixedStep();
        for (size_t i = 0; i < before.size(); ++i) {
            ASSERT_LE(Vector3::Distance(At(enemy->_ball_List[i]), before[i]), speed + 1e-5f)
                << "ball " << i << " jumps at step " << step;
        }
    }
    // Without this the test could pass on a chain that never reached a turn.
    EXPECT_GE(events.size(), 2u);  // both walls were met
}

// Lengths are read again at every step: a level-up in mid-leg moves the track line at once.
TEST_F(ChainMoveTest, AGrowingStageMovesTheTrackOfAChainInFlight) {
    BallOwner* enemy = MakeChain({OwnerType::HORIZONTAL,
                                  {1},
                                  2,
                                  TrackIndex::HORIZONTAL_UP,
                                  MoveDirection::LEFT,
                                  {{11, 6, 0}}});
    enemy->PingPongMove(MoveDirection::LEFT);
    for (int i = 0; i < 5; ++i) {
        FixedStep();
    }
    // Changed in mid-leg, with neither the chain nor its movement task started again.
    InGame_Imp::_CurrentLevel = 4;
    // Gives the head time to cover the 1.8 units between the old line and the new one.
    for (int i = 0; i < 10; ++i) {
        FixedStep();
    }
    // The line keeps its share of the stage: 6 at width 24 becomes 7.8 at width 31.2.
    EXPECT_FLOAT_EQ(At(enemy->_HeadBall()).y, 7.8f);
}

// A chain that takes a ball during its trip lays the new order out at the next step; the taken
// ball walks toward its place at the catch-up limit and ends its spacing behind the head.
TEST_F(ChainMoveTest, BallsTakenMidTripFollowAtTheirSpacing) {
    BallOwner* player = Player({3});
    player->ResetDistance();
    // Stands still in the player's path. Once emptied it stays in `chains` and is still stepped,
    // which must do no harm.
    MakeChain({OwnerType::HORIZONTAL,
               {1},
               5,
               TrackIndex::HORIZONTAL_CENTER,
               MoveDirection::NONE,
               {{0, 0, 0}}});
    player->Move(MoveDirection::UP, EndAction(player));
    // Stops at the step whose contact pass hands the ball over. The second condition ends the loop
    // if the trip finishes without a contact.
    while (player->_ball_List.size() == 1 && player->_thread_Move.IsSet()) {
        FixedStep();
    }
    ASSERT_EQ(Powers(player), (std::vector<int>{3, 1}));
    EXPECT_EQ(Plays("playerGet"), 1);
    // No move end is among the events yet, so the take happened during the trip and did not cut it
    // short.
    EXPECT_EQ(events, (std::vector<std::string>{"chain5 die", "chain0 mergeFinished 3.250000"}));

    Ball* taken = player->_ball_List[1];
    const Vector3 before = At(taken);
    FixedStep();
    // The ball was met ahead of the head and belongs behind it, so it is far enough away to walk
    // the full limit, scaled for a head of 3.
    EXPECT_NEAR(Vector3::Distance(At(taken), before), kSpeed * InGame_Imp::GetScaleRatio(3) * 1.5f,
                1e-5f);

    StepUntilRest(player);
    EXPECT_FLOAT_EQ(At(player->_ball_List[0]).x - At(taken).x, 2.3f);
    EXPECT_FLOAT_EQ(At(taken).y, 11.2f);
}
}  // namespace
