// The save records to bytes and back: the layout of the .NET binary formatter, round trips of
// every record and of a whole snapshot, and the allow-list that turns anything else into
// "another class".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/LevelScope.h"
#include "persistence/SaveDataCodec.h"
#include "persistence/SaveData_AC.h"
#include "persistence/SaveData_PlayStatus.h"
#include "persistence/SaveData_Progress.h"
#include "persistence/SaveData_PromoCondition.h"
#include "persistence/SaveData_Setting.h"
#include "persistence/nrbf/GraphWriter.h"
#include "persistence/nrbf/RecordReader.h"
#include "persistence/nrbf/RecordWriter.h"

namespace {
using Bytes = std::vector<uint8_t>;

// Reads two digits at a time and skips spaces between pairs, so a space may group bytes but must
// not split one. "01 3D" gives the bytes 1 and 61.
Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

Bytes Ascii(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Replaces the first occurrence of `from` by `to`, of the same length.
Bytes Patched(Bytes bytes, const std::string& from, const std::string& to) {
    // Equal lengths matter because names in the stream carry a length prefix: a 17-letter class
    // name stays valid behind its 0x11, and only the name itself is wrong. The text must occur in
    // the bytes, as the copy starts where the search ends.
    const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    EXPECT_NE(at, bytes.end()) << from;
    std::copy(to.begin(), to.end(), at);
    return bytes;
}

std::shared_ptr<BallOwnerData> Chain(OwnerType owner, TrackIndex track, MoveDirection direction,
                                     int32_t createIndex, std::vector<int32_t> powers) {
    auto chain = std::make_shared<BallOwnerData>();
    chain->_ownerType = owner;
    chain->_trackIndex = track;
    chain->_moveDir = direction;
    // Each chain gets a distance of its own, so that mixed-up chains show in a comparison: number
    // 3 travels -10.9 + 3 = -7.9.
    chain->_moveDistance = -10.9f + static_cast<float>(createIndex);
    chain->_createIndex = createIndex;
    for (const int32_t power : powers) {
        // The list's size before the push is the ball's index, which spreads the balls out: the
        // third one lands at (3, -9, 3).
        const float offset = static_cast<float>(chain->_ballData_List.size());
        chain->_ballData_List.push_back(
            std::make_shared<BallData>(power, Vector3(1.5f * offset, -11.0f + offset, 3.0f)));
    }
    return chain;
}

// A player chain, the boss, and enemy and pick-up chains on every side track: every owner
// type, direction and track, and one chain with no balls at all.
std::shared_ptr<PlayStatus> FullSnapshot(PlayerMoveState state = PlayerMoveState::ON_MOVE) {
    const LevelScope level(12);
    auto status = std::make_shared<PlayStatus>();
    status->_score = std::make_shared<Wrapped_Float>(1234.5f);
    status->_currentLevel = 12;
    status->_playerData = Chain(OwnerType::PLAYER, TrackIndex::VERTICAL_CENTER, MoveDirection::UP,
                                0, {9, 7, 5, 3, 1});
    // Other tests depend on this list. The layout test expects its 7 chains and the ball counts 0,
    // 1, 2, 5, 7 and 9, and needs two chains without balls to see them share an array; the reject
    // cases edit enemies 0 to 2 by index.
    status->_enemyData_List = {
        Chain(OwnerType::BOSS, TrackIndex::HORIZONTAL_CENTER, MoveDirection::LEFT, 1, {12}),
        Chain(OwnerType::HORIZONTAL, TrackIndex::HORIZONTAL_DOWN, MoveDirection::RIGHT, 2, {4, 2}),
        Chain(OwnerType::HORIZONTAL, TrackIndex::HORIZONTAL_UP, MoveDirection::LEFT, 3,
              {7, 6, 5, 4, 3, 2, 1}),
        Chain(OwnerType::VERTICAL, TrackIndex::VERTICAL_LEFT, MoveDirection::DOWN, 4, {3}),
        Chain(OwnerType::VERTICAL, TrackIndex::VERTICAL_RIGHT, MoveDirection::NONE, 5, {}),
        Chain(OwnerType::VERTICAL, TrackIndex::VERTICAL_RIGHT, MoveDirection::UP, 6, {}),
        Chain(OwnerType::HORIZONTAL, TrackIndex::HORIZONTAL_UP, MoveDirection::RIGHT, 7,
              {10, 9, 8, 7, 6, 5, 4, 3, 2}),
    };
    status->_moveState = state;
    status->_createCount = 8;
    // Kept in step with the move state, so that the flag takes both values across the states
    // tested.
    status->_onMove = state == PlayerMoveState::ON_MOVE;
    return status;
}

// A null status is allowed and gives a record whose only member is null.
Bytes Encoded(const std::shared_ptr<PlayStatus>& status) {
    SaveData_PlayStatus record;
    record._playStatus = status;
    return SaveDataCodec::Encode(record);
}

// Compares floats exactly, because a round trip copies their bits and has no rounding to forgive.
// The size check is an ASSERT since the loop indexes both lists; it leaves this function only, and
// the calling test runs on.
void ExpectSameChain(const BallOwnerData& a, const BallOwnerData& b) {
    EXPECT_EQ(a._ownerType, b._ownerType);
    EXPECT_EQ(a._moveDir, b._moveDir);
    EXPECT_EQ(a._moveDistance, b._moveDistance);
    EXPECT_EQ(a._createIndex, b._createIndex);
    EXPECT_EQ(a._trackIndex, b._trackIndex);
    ASSERT_EQ(a._ballData_List.size(), b._ballData_List.size());
    for (size_t i = 0; i < a._ballData_List.size(); ++i) {
        EXPECT_EQ(a._ballData_List[i]->_power, b._ballData_List[i]->_power);
        EXPECT_EQ(a._ballData_List[i]->_position(), b._ballData_List[i]->_position());
    }
}

void ExpectSameStatus(const PlayStatus& a, const PlayStatus& b) {
    // Both scores must be null or neither, which makes the dereferences below valid for both
    // sides.
    ASSERT_EQ(a._score == nullptr, b._score == nullptr);
    if (a._score) {
        EXPECT_EQ(a._score->Get(), b._score->Get());
        // The key is compared as well as the value, since a score masked anew with another key
        // would read the same but encode to different bytes.
        EXPECT_EQ(a._score->_key, b._score->_key);
    }
    EXPECT_EQ(a._currentLevel, b._currentLevel);
    ExpectSameChain(*a._playerData, *b._playerData);
    ASSERT_EQ(a._enemyData_List.size(), b._enemyData_List.size());
    for (size_t i = 0; i < a._enemyData_List.size(); ++i) {
        ExpectSameChain(*a._enemyData_List[i], *b._enemyData_List[i]);
    }
    EXPECT_EQ(a._moveState, b._moveState);
    EXPECT_EQ(a._createCount, b._createCount);
    EXPECT_EQ(a._onMove, b._onMove);
}

// Pins the whole file down byte by byte. The header takes 17 bytes: a record type, then root id 1,
// header id -1 and version 1.0 as little-endian integers. The library record follows with id 2 and
// a name of 0x3D = 61 characters, then the class record with id 1, a 17-character name and one
// member. The value 12.5 is 0x41480000, stored as 00 00 48 41.
TEST(SaveDataCodec, ProgressExampleIsByteIdentical) {
    const std::string library = "Plimbo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    const Bytes expected = Concat({
        FromHex("00 01000000 FFFFFFFF 01000000 00000000"),
        FromHex("0C 02000000 3D"),
        Ascii(library),
        FromHex("05 01000000 11"),
        Ascii("SaveData_Progress"),
        FromHex("01000000 0B"),
        Ascii("_score_Best"),
        FromHex("00 0B 02000000"),
        FromHex("00004841"),
        FromHex("0B"),
    });
    // Guards the hand-written bytes themselves: 17 + 6 + 61 + 6 + 17 + 5 + 11 + 6 + 4 + 1 = 134.
    // The byte 0B has three meanings here: the length of "_score_Best", the type code for a single
    // float, and the record that ends the stream.
    ASSERT_EQ(expected.size(), 134u);
    SaveData_Progress progress;
    progress._score_Best = 12.5f;
    EXPECT_EQ(SaveDataCodec::Encode(progress), expected);
}

TEST(SaveDataCodec, SimpleRecordsRoundTrip) {
    SaveData_Progress progress;
    progress._score_Best = 98765.25f;
    // The fractions in this test are sums of powers of two that a float holds exactly, so equality
    // is a fair check.
    EXPECT_EQ(SaveDataCodec::Decode<SaveData_Progress>(SaveDataCodec::Encode(progress))
                  .record->_score_Best,
              98765.25f);

    for (const bool flag : {false, true}) {
        SaveData_Setting setting;
        setting._tutorialPlayed = flag;
        // Sound is set opposite to the other two flags, so that reading it from a neighbour's
        // place fails in both rounds.
        setting._onSound = !flag;
        setting._showRequestRating = flag;
        const auto decoded =
            SaveDataCodec::Decode<SaveData_Setting>(SaveDataCodec::Encode(setting)).record;
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->_tutorialPlayed, flag);
        EXPECT_EQ(decoded->_onSound, !flag);
        EXPECT_EQ(decoded->_showRequestRating, flag);
    }

    SaveData_PromoCondition promo(DateTime(637'000'000'000'000'000, DateTime::Kind::Local));
    promo._playCount = 31;
    promo._isFacebookVisited = true;
    // The two dates differ in kind, Local and Utc. ToBinary packs the kind together with the
    // ticks, so comparing its results covers both at once.
    promo._expiredTime_RequestFacebookVisit = DateTime(DateTime::kMaxTicks, DateTime::Kind::Utc);
    const auto decodedPromo =
        SaveDataCodec::Decode<SaveData_PromoCondition>(SaveDataCodec::Encode(promo)).record;
    ASSERT_TRUE(decodedPromo);
    EXPECT_EQ(decodedPromo->_playCount, 31);
    EXPECT_FALSE(decodedPromo->_isRated);
    EXPECT_TRUE(decodedPromo->_isFacebookVisited);
    EXPECT_EQ(decodedPromo->_expiredTime_RequestRate.ToBinary(),
              promo._expiredTime_RequestRate.ToBinary());
    EXPECT_EQ(decodedPromo->_expiredTime_RequestFacebookVisit.ToBinary(),
              promo._expiredTime_RequestFacebookVisit.ToBinary());

    SaveData_AC ac;
    ac._elapsedTime = 75.25f;
    EXPECT_EQ(SaveDataCodec::Decode<SaveData_AC>(SaveDataCodec::Encode(ac)).record->_elapsedTime,
              75.25f);
}

TEST(SaveDataCodec, FullSnapshotRoundTripsInEveryMoveState) {
    for (const PlayerMoveState state :
         {PlayerMoveState::STAY_DOWN, PlayerMoveState::STAY_UP, PlayerMoveState::ON_MOVE}) {
        const auto status = FullSnapshot(state);
        const Bytes bytes = Encoded(status);
        const auto decoded = SaveDataCodec::Decode<SaveData_PlayStatus>(bytes);
        ASSERT_TRUE(decoded.record) << decoded.error;
        ASSERT_TRUE(decoded.record->_playStatus);
        ExpectSameStatus(*status, *decoded.record->_playStatus);
        // The layout depends on the graph alone: decoding and encoding again changes nothing.
        EXPECT_EQ(Encoded(decoded.record->_playStatus), bytes);
    }
}

// Covers the two ways a snapshot can lack parts: a missing score is a null reference, while a
// missing set of enemies is a list that exists and is empty.
TEST(SaveDataCodec, SnapshotWithoutScoreOrEnemiesRoundTrips) {
    auto status = FullSnapshot();
    status->_score = nullptr;
    status->_enemyData_List.clear();
    const auto decoded = SaveDataCodec::Decode<SaveData_PlayStatus>(Encoded(status));
    ASSERT_TRUE(decoded.record) << decoded.error;
    ExpectSameStatus(*status, *decoded.record->_playStatus);
}

TEST(SaveDataCodec, NullPlayStatusIsANullMember) {
    const Bytes bytes = Encoded(nullptr);
    // Reads the raw records first, to show that the null is stored as a null in the root and that
    // no second object is written for it.
    const nrbf::DecodeResult stream = nrbf::RecordReader::Decode(bytes);
    ASSERT_TRUE(stream.ok());
    EXPECT_EQ(stream.stream.objects.size(), 1u);
    EXPECT_EQ(stream.stream.Root()->values[0].kind, nrbf::Value::Kind::Null);
    const auto decoded = SaveDataCodec::Decode<SaveData_PlayStatus>(bytes);
    ASSERT_TRUE(decoded.record);
    EXPECT_EQ(decoded.record->_playStatus, nullptr);
}

// The formatter's rules, read back from the records of a snapshot.
class SnapshotLayout : public testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests below can rely on a
    // decoded stream.
    void SetUp() override {
        bytes = Encoded(FullSnapshot());
        const nrbf::DecodeResult result = nrbf::RecordReader::Decode(bytes);
        ASSERT_TRUE(result.ok());
        stream = result.stream;
    }
    // Follows a member by name to the object it refers to. Names sit in the class metadata and
    // values in the object, in the same order, so the index of one serves for the other. The
    // member must exist and must hold a reference that resolves, as neither is checked.
    const nrbf::Object& Member(const nrbf::Object& object, const std::string& name) const {
        const nrbf::ClassMetadata& metadata = stream.MetadataOf(object);
        const auto at = std::find(metadata.memberNames.begin(), metadata.memberNames.end(), name);
        return *stream.Resolve(
            object.values[static_cast<size_t>(at - metadata.memberNames.begin())]);
    }

    Bytes bytes;
    nrbf::Stream stream;
};

// Root, library and all other objects draw from a single sequence. Inline values carry negative
// ids, so their absolute value is what takes part.
TEST_F(SnapshotLayout, OneCounterHandsOutEveryId) {
    EXPECT_EQ(stream.rootId, 1);
    EXPECT_EQ(stream.headerId, -1);
    ASSERT_EQ(stream.libraries.size(), 1u);
    EXPECT_EQ(stream.libraries[0].id, 2);
    EXPECT_EQ(stream.libraries[0].offset, 17u);  // just before the root's record
    std::set<int32_t> ids = {stream.libraries[0].id};
    for (const nrbf::Object& object : stream.objects) {
        EXPECT_TRUE(ids.insert(std::abs(object.id)).second) << object.id;
    }
    EXPECT_EQ(*ids.begin(), 1);
    // With no duplicates, a lowest id of 1 and a highest equal to the number of ids, the sequence
    // has no gaps.
    EXPECT_EQ(*ids.rbegin(), static_cast<int32_t>(ids.size()));
}

TEST_F(SnapshotLayout, ObjectsFollowInTheOrderTheyWereFirstReferenced) {
    int32_t previous = 0;
    for (const nrbf::Object& object : stream.objects) {
        // Inline values lie inside the record of their owner and have negative ids, so they are
        // left out of the ascending order.
        if (!object.inlineValue) {
            EXPECT_GT(object.id, previous) << "at offset " << object.offset;
            previous = object.id;
        }
    }
}

TEST_F(SnapshotLayout, MetadataComesOnceAndEnumsAreInline) {
    std::map<std::string, int32_t> firstOfClass;
    for (const nrbf::Object& object : stream.objects) {
        if (object.kind != nrbf::ObjectKind::Class) {
            continue;
        }
        const nrbf::ClassMetadata& metadata = stream.MetadataOf(object);
        // An enum is told from a class by its shape: .NET stores it as an object with the single
        // member value__.
        const bool isEnum = metadata.memberNames == std::vector<std::string>{"value__"};
        EXPECT_EQ(isEnum, object.inlineValue) << metadata.name;
        EXPECT_EQ(isEnum, object.id < 0) << metadata.name;
        // emplace keeps the first entry for a name, so first->second stays the id of the object
        // that brought the metadata, even when many more follow.
        const auto [first, fresh] = firstOfClass.emplace(metadata.name, object.id);
        if (fresh) {
            EXPECT_NE(object.record, nrbf::RecordType::ClassWithId) << metadata.name;
            EXPECT_EQ(metadata.IsSystem(), metadata.name.starts_with("System."));
        } else {
            EXPECT_EQ(object.record, nrbf::RecordType::ClassWithId) << metadata.name;
            // A later object of the class carries no names or types and only points back to that
            // first object, which is why the first must come earlier in the stream.
            EXPECT_EQ(metadata.objectId, first->second) << metadata.name;
        }
    }
    EXPECT_EQ(firstOfClass.size(), 11u);  // five classes, four enums, two lists
}

// A .NET list stores its whole backing array, unused slots included. Capacity starts at 4 on the
// first add and doubles when full, so 5 balls need 8 slots and 9 need 16.
TEST_F(SnapshotLayout, ListsHoldCapacityArraysAndShareTheEmptyOne) {
    const nrbf::Object& status = Member(*stream.Root(), "_playStatus");
    const nrbf::Object& enemies = Member(status, "_enemyData_List");
    const nrbf::Object& items = Member(enemies, "_items");
    EXPECT_EQ(items.record, nrbf::RecordType::BinaryArray);
    EXPECT_EQ(items.lengths, std::vector<int32_t>{8});  // 7 chains: capacity 8
    // Seven chains fill eight slots, so the last slot is the padding null.
    EXPECT_EQ(items.values.back().kind, nrbf::Value::Kind::Null);
    std::map<size_t, int32_t> capacityOfSize;
    std::set<int32_t> emptyArrays;
    for (const nrbf::Object& object : stream.objects) {
        // Arrays have no class metadata, hence the null pointer for them; the filter below keeps
        // just the list objects.
        const nrbf::ClassMetadata* metadata =
            object.kind == nrbf::ObjectKind::Class ? &stream.MetadataOf(object) : nullptr;
        if (metadata == nullptr || !metadata->name.starts_with("System.Collections")) {
            continue;
        }
        // In a list object the first value is the reference to its array and the second is the
        // number of items in use.
        const nrbf::Object& array = *stream.Resolve(object.values[0]);
        // Keyed by size, so lists of equal size share an entry: the 7 enemies and the 7-ball chain
        // both have to give 8, but only the later one is kept here.
        capacityOfSize[static_cast<size_t>(object.values[1].AsInt64())] = array.lengths[0];
        if (array.itemCount == 0) {
            // A set of ids, so two empty lists that name the same array add one entry, and two
            // separate arrays would add two.
            emptyArrays.insert(array.id);
        }
    }
    EXPECT_EQ(capacityOfSize,
              (std::map<size_t, int32_t>{{0, 0}, {1, 4}, {2, 4}, {5, 8}, {7, 8}, {9, 16}}));
    EXPECT_EQ(emptyArrays.size(), 1u);  // both empty ball lists name the same array
}

// Tries both sides of each limit. A single null has a record of its own, 2 to 255 use a one-byte
// count, and from 256 on the count takes four bytes: 256 is 00 01 00 00 in little-endian order.
TEST(RecordWriter, WritesNullRunsInTheShortestForm) {
    const std::vector<std::pair<uint32_t, Bytes>> cases = {
        {1, FromHex("0A")},
        {2, FromHex("0D 02")},
        {255, FromHex("0D FF")},
        {256, FromHex("0E 00010000")},
    };
    for (const auto& [count, expected] : cases) {
        Bytes bytes;
        nrbf::RecordWriter(bytes).Nulls(count);
        EXPECT_EQ(bytes, expected) << count;
    }
}

// Cuts the file at each length, from empty to one byte short. The longest cut lacks only the
// closing record, with all the data present, and must still be refused.
TEST(SaveDataCodec, TruncatedSnapshotsNeverDecode) {
    const Bytes bytes = Encoded(FullSnapshot());
    for (size_t length = 0; length < bytes.size(); ++length) {
        const auto decoded =
            SaveDataCodec::Decode<SaveData_PlayStatus>(std::span(bytes.data(), length));
        ASSERT_FALSE(decoded.record) << length;
        ASSERT_FALSE(decoded.error.empty()) << length;
    }
}

// A file that must not decode, with a piece of the message that shows it was refused for the
// intended reason and not by some earlier check.
struct RejectCase {
    const char* name;
    Bytes bytes;
    const char* reason;     // part of the error
    bool progress = false;  // read as "d1" rather than "p"
};

std::vector<RejectCase> RejectCases() {
    SaveData_Progress progress;
    progress._score_Best = 1.0f;
    const Bytes d1 = SaveDataCodec::Encode(progress);
    SaveData_AC ac;
    const Bytes acFile = SaveDataCodec::Encode(ac);
    auto badEnum = FullSnapshot();
    // The encoder writes broken values as they are, which lets the cases below be built from
    // ordinary snapshots; refusing them is up to the decoder.
    badEnum->_enemyData_List[1]->_moveDir = static_cast<MoveDirection>(5);
    auto badPower = FullSnapshot();
    badPower->_playerData->_ballData_List[2]->_power = 0;
    auto badLevel = FullSnapshot();
    badLevel->_currentLevel = 0;
    auto notFinite = FullSnapshot();
    notFinite->_enemyData_List[0]->_moveDistance = NAN;
    auto shared = FullSnapshot();
    // Two chains now hold the same object, which the stream can express as two references to one
    // id. Play gives each ball one owner, so the decoder has to refuse the second use.
    shared->_enemyData_List[2]->_ballData_List[0] = shared->_playerData->_ballData_List[0];
    auto sharedChain = FullSnapshot();
    sharedChain->_enemyData_List[0] = sharedChain->_playerData;
    auto tampered = FullSnapshot();
    // Flips one bit of the masked score and leaves its key alone, so the two no longer agree.
    tampered->_score->_masked ^= 1;
    Bytes selfReference = Encoded(nullptr);
    // The root's one member, null, becomes a reference to the root itself.
    selfReference.pop_back();
    // The encoded file ends in 0A 0B, a null and the end record. With the end dropped, 0A becomes
    // 09, a reference, followed by id 1 in four bytes and a new end record.
    selfReference.back() = 0x09;
    for (const uint8_t byte : {0x01, 0x00, 0x00, 0x00, 0x0B}) {
        selfReference.push_back(byte);
    }
    // A well-formed stream whose root is a string under a save class's name, so it is the kind of
    // object that gets refused and not damaged bytes.
    Bytes withString;
    nrbf::RecordWriter out(withString);
    out.Header(1, -1);
    out.BinaryObjectString(1, "SaveData_Progress");
    out.MessageEnd();
    // The case with another type changes the bytes 00 0B 02, which are a primitive member, its
    // type code for a single float and the first byte of library id 2; 08 makes it a 32-bit
    // integer of the same size. Those patterns are given an explicit length of 3 because a C
    // string would end at the leading zero.
    return {
        {"unknown class", Patched(d1, "SaveData_Progress", "SaveData_Progresz"), "not a save class",
         true},
        {"another library", Patched(d1, "Plimbo,", "Plimbi,"), "library", true},
        {"renamed member", Patched(d1, "_score_Best", "_score_Bext"), "lacks member", true},
        {"member of another type",
         Patched(d1, std::string("\x00\x0B\x02", 3), std::string("\x00\x08\x02", 3)),
         "another type", true},
        {"another record class", acFile, "holds a SaveData_AC, not a SaveData_Progress", true},
        {"enum out of range", Encoded(badEnum), "value 5 is not a MoveDirection"},
        {"power 0", Encoded(badPower), "BallData._power value 0"},
        {"level 0", Encoded(badLevel), "PlayStatus._currentLevel value 0"},
        {"NaN distance", Encoded(notFinite), "not a finite number"},
        {"one ball in two chains", Encoded(shared), "a second time"},
        {"one chain twice", Encoded(sharedChain), "a second time"},
        {"tampered score", Encoded(tampered), "fails its check"},
        {"a root that refers to itself", selfReference, "not a PlayStatus"},
        {"a string", withString, "string object"},
        {"garbage", Ascii("This is not a save file at all."), "offset 0"},
    };
}

TEST(SaveDataCodec, RefusesAnythingButTheGamesClasses) {
    for (const RejectCase& c : RejectCases()) {
        // Only the error is looked at. A file that decoded would leave no message to hold the
        // reason, so a wrong acceptance fails here too.
        const std::string error = c.progress
                                      ? SaveDataCodec::Decode<SaveData_Progress>(c.bytes).error
                                      : SaveDataCodec::Decode<SaveData_PlayStatus>(c.bytes).error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
