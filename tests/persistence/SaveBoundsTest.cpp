// Values no game reaches make a save file bad: each case changes one thing of a snapshot that
// play could have written, and the file must then load as defaults with the reason logged.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "persistence/PersistenceTestSupport.h"
#include "persistence/SaveBounds.h"
#include "persistence/SaveDataCodec.h"
#include "persistence/SaveFile.h"
#include "records/PlayLimits.h"
#include "tools/save/SaveSamples.h"

namespace {

// Builds a chain whose balls all rest at one point and whose travel is -3, both within the bounds,
// so that a case fails only through the one value it changes.
std::shared_ptr<BallOwnerData> Chain(OwnerType owner, TrackIndex track, MoveDirection dir,
                                     int32_t createIndex, std::vector<int32_t> powers) {
    auto chain = std::make_shared<BallOwnerData>();
    chain->_ownerType = owner;
    chain->_trackIndex = track;
    chain->_moveDir = dir;
    chain->_createIndex = createIndex;
    chain->_moveDistance = -3.0f;
    for (const int32_t power : powers) {
        chain->_ballData_List.push_back(std::make_shared<BallData>(power, Vector3(0, -14, 0)));
    }
    return chain;
}

// A level-8 game a few turns in: the player [9, 3, 1] resting above, the boss of 8, a pick-up.
std::shared_ptr<PlayStatus> Played() {
    auto status = std::make_shared<PlayStatus>();
    status->_score = std::make_shared<Wrapped_Float>(9.625f);
    status->_currentLevel = 8;
    status->_playerData =
        Chain(OwnerType::PLAYER, TrackIndex::VERTICAL_CENTER, MoveDirection::NONE, 0, {9, 3, 1});
    status->_enemyData_List = {
        Chain(OwnerType::BOSS, TrackIndex::HORIZONTAL_CENTER, MoveDirection::LEFT, 11, {8}),
        Chain(OwnerType::VERTICAL, TrackIndex::VERTICAL_LEFT, MoveDirection::DOWN, 9, {4})};
    status->_moveState = PlayerMoveState::STAY_UP;
    // Creation numbers are handed out from 0, so a count of 12 covers the player's 0, the
    // pick-up's 9 and the boss's 11.
    status->_createCount = 12;
    return status;
}

// One broken value: the label shown when the case fails, and the edit that turns a good snapshot
// into a bad one.
struct Impossible {
    const char* name;
    std::function<void(PlayStatus&)> change;
};

// The edits rely on the order in Played(): enemy 0 is the boss, numbered 11, and enemy 1 is the
// pick-up, numbered 9. With 12 chains created the highest number handed out is 11, so 12 is the
// first one out of range, while 11 and 0 are in range but collide with the boss and the player.
const std::vector<Impossible> kImpossible = {
    {"the largest int as a power",
     [](PlayStatus& s) { s._playerData->_ballData_List[0]->_power = INT_MAX; }},
    {"a power past the mass bound",
     [](PlayStatus& s) { s._playerData->_ballData_List[0]->_power = 8 + 32; }},
    {"more mass than the chains created",
     [](PlayStatus& s) { s._playerData->_ballData_List[0]->_power = 12; }},
    {"power 0", [](PlayStatus& s) { s._enemyData_List[1]->_ballData_List[0]->_power = 0; }},
    {"level 0", [](PlayStatus& s) { s._currentLevel = 0; }},
    {"level 7", [](PlayStatus& s) { s._currentLevel = 7; }},
    {"a level past the limit", [](PlayStatus& s) { s._currentLevel = PlayLimits::kMaxLevel + 4; }},
    {"a level with too few bosses", [](PlayStatus& s) { s._currentLevel = 48; }},
    {"one chain created", [](PlayStatus& s) { s._createCount = 1; }},
    {"chains created past the limit",
     [](PlayStatus& s) { s._createCount = PlayLimits::kMaxCreateCount + 1; }},
    {"a creation number not handed out",
     [](PlayStatus& s) { s._enemyData_List[1]->_createIndex = 12; }},
    {"a negative creation number", [](PlayStatus& s) { s._enemyData_List[1]->_createIndex = -1; }},
    {"two chains of one number", [](PlayStatus& s) { s._enemyData_List[1]->_createIndex = 11; }},
    {"an enemy numbered as the player",
     [](PlayStatus& s) { s._enemyData_List[1]->_createIndex = 0; }},
    {"a player record of another kind",
     [](PlayStatus& s) { s._playerData->_ownerType = OwnerType::BOSS; }},
    {"moving without a direction", [](PlayStatus& s) { s._moveState = PlayerMoveState::ON_MOVE; }},
    {"a direction while resting",
     [](PlayStatus& s) { s._playerData->_moveDir = MoveDirection::UP; }},
    {"a ball far outside the field",
     [](PlayStatus& s) {
         // A million is still a finite number, so the codec's refusal of non-finite values does
         // not catch it; the bounds have to.
         s._enemyData_List[0]->_ballData_List[0]->Set_position(Vector3(1e6f, 0, 0));
     }},
    {"a travel far outside the field",
     [](PlayStatus& s) { s._enemyData_List[0]->_moveDistance = -1e6f; }},
    {"a score past the level's reach",
     [](PlayStatus& s) { s._score = std::make_shared<Wrapped_Float>(41.0f); }},
    {"a negative score", [](PlayStatus& s) { s._score = std::make_shared<Wrapped_Float>(-1.0f); }},
};

// An empty text means no problem was found. Without this test a check that refused everything
// would still pass the cases below.
TEST(SaveBounds, ASnapshotPlayCouldWritePasses) {
    EXPECT_EQ(SaveBounds::Problem(*Played()), "");
    EXPECT_EQ(SaveBounds::Problem(PlayStatus()), "");  // a new game
    EXPECT_EQ(SaveBounds::Problem(*SaveSamples::Snapshot()), "");
}

// Checks each case twice: directly on the snapshot, and through a file that is stored and loaded
// again. The folder is declared before the system so that the system is uninstalled before its
// directory goes away.
TEST(SaveBounds, EachValueNoGameReachesMakesTheSnapshotFileBad) {
    const TempDirectory folder;
    const FakeSystem system(folder.path().string());
    for (const Impossible& c : kImpossible) {
        SCOPED_TRACE(c.name);
        SaveData_PlayStatus record;
        // A fresh snapshot for each case keeps the edits from adding up.
        record._playStatus = Played();
        c.change(*record._playStatus);
        EXPECT_NE(SaveBounds::Problem(*record._playStatus), "");
        // Storing a bad snapshot must succeed, since it is the load that is under test. All cases
        // write the same file, so going on after a failed store would judge the file of the case
        // before.
        ASSERT_TRUE(SaveFile::Store(folder.File("p"), record));
        const auto loaded = SaveFile::Load<SaveData_PlayStatus>(folder.File("p"));
        EXPECT_EQ(loaded.status, SaveFile::Status::Defaulted);
        // The stored record had a snapshot, so a null one shows that the defaults took its place.
        EXPECT_EQ(loaded.record->_playStatus, nullptr);
        EXPECT_FALSE(loaded.reason.empty());
    }
}

// Tries values on both sides of each range: a best score below zero, too large or infinite fails
// while 87.5 passes, and play counts fail at -1 and from one past the maximum.
TEST(SaveBounds, TheSmallRecordsHoldOnlyWhatPlayCanSet) {
    const float inf = std::numeric_limits<float>::infinity();
    for (const float best : {-0.5f, 2.0e6f, inf}) {
        SaveData_Progress progress;
        progress._score_Best = best;
        EXPECT_NE(SaveBounds::Problem(progress), "") << best;
    }
    SaveData_Progress progress;
    progress._score_Best = 87.5f;
    EXPECT_EQ(SaveBounds::Problem(progress), "");

    for (const int32_t plays : {-1, SaveBounds::kMaxPlayCount + 1, INT_MAX}) {
        SaveData_PromoCondition promo;
        promo._playCount = plays;
        EXPECT_NE(SaveBounds::Problem(promo), "") << plays;
    }
    SaveData_AC ac;
    ac._elapsedTime = -1.0f;
    EXPECT_NE(SaveBounds::Problem(ac), "");
    ac._elapsedTime = 5000.0f;
    EXPECT_EQ(SaveBounds::Problem(ac), "");
}

// Ticks count from the start of year 1, so 0 is 1 January 0001. In the third case 951,782,400
// seconds are 11,016 days after 1970: 10,957 days to the start of 2000 and 59 more to 29 February,
// a leap day because 2000 divides by 400. The other 3,723 seconds are 1 hour, 2 minutes and 3
// seconds, hence 010203.
TEST(DateTimeText, IsTheCalendarsDateAndTimeOfDay) {
    const std::vector<std::pair<int64_t, const char*>> cases = {
        {0, "00010101T000000"},
        {DateTime::kUnixEpochTicks, "19700101T000000"},
        {DateTime::kUnixEpochTicks + 951'782'400LL * DateTime::kTicksPerSecond +
             3723LL * DateTime::kTicksPerSecond,
         "20000229T010203"},
        {DateTime::kMaxTicks, "99991231T235959"},
    };
    for (const auto& [ticks, text] : cases) {
        // The kind is Local, yet the text must show the ticks as they stand, with no shift for the
        // time zone of the machine running the test.
        EXPECT_EQ(DateTime(ticks, DateTime::Kind::Local).CompactText(), text);
    }
}

}  // namespace
