// Decoding: the record layer reads the stream, the graph reader holds it against the save
// schema, and the functions here build the game's records from the checked values.
#include <memory>

#include "persistence/SaveDataCodec.h"
#include "persistence/SaveData_AC.h"
#include "persistence/SaveData_PlayStatus.h"
#include "persistence/SaveData_Progress.h"
#include "persistence/SaveData_PromoCondition.h"
#include "persistence/SaveData_Setting.h"
#include "persistence/SaveGraphReader.h"
#include "persistence/nrbf/RecordReader.h"

namespace {
using Object = nrbf::Object;

// Reads an enum member through its stored integer. The callers pass the enumerator with the
// highest accepted value as `last`, so an enumerator added behind it needs the call changed as
// well. The cast happens only once the reader has accepted the integer, and `out` is left alone on
// failure.
template <typename Enum>
bool ReadEnum(SaveGraphReader& in, const Object& object, size_t member,
              const SaveSchema::EnumType& type, Enum last, Enum& out) {
    int32_t value = 0;
    if (!in.Enum(object, member, type, static_cast<int32_t>(last), value)) {
        return false;
    }
    out = static_cast<Enum>(value);
    return true;
}

// Only x and y are read, and z is set to 0. The highest power allowed depends on the level, which
// a single ball does not know, so that limit is left to SaveBounds.
bool ReadBall(SaveGraphReader& in, const Object& object, std::shared_ptr<BallData>& out) {
    using M = SaveSchema::BallDataMember;
    int32_t power = 0;
    float x = 0.0f;
    float y = 0.0f;
    if (!in.Int32(object, M::_power, power, 1) || !in.Single(object, M::_position_X, x) ||
        !in.Single(object, M::_position_Y, y)) {
        return false;
    }
    out = std::make_shared<BallData>(power, Vector3(x, y, 0.0f));
    return true;
}

// Builds one chain, for the player and the enemies alike. The members are read into a local object
// that reaches `out` only when everything, balls included, has been read, so a failure never hands
// over a half-filled chain.
bool ReadBallOwner(SaveGraphReader& in, const Object& object, std::shared_ptr<BallOwnerData>& out) {
    using M = SaveSchema::BallOwnerDataMember;
    const SaveSchema& schema = SaveSchema::Get();
    auto owner = std::make_shared<BallOwnerData>();
    std::vector<const Object*> balls;
    // The first read that fails ends the condition, and the remaining members are not read.
    if (!ReadEnum(in, object, M::_ownerType, schema.ownerType, OwnerType::HORIZONTAL,
                  owner->_ownerType) ||
        !in.List(object, M::_ballData_List, schema.ballDataList, balls) ||
        !ReadEnum(in, object, M::_moveDir, schema.moveDirection, MoveDirection::NONE,
                  owner->_moveDir) ||
        !in.Single(object, M::_moveDistance, owner->_moveDistance) ||
        !in.Int32(object, M::_createIndex, owner->_createIndex, 0) ||
        !ReadEnum(in, object, M::_trackIndex, schema.trackIndex, TrackIndex::HORIZONTAL_UP,
                  owner->_trackIndex)) {
        return false;
    }
    // The slots start as null and are filled by index, which keeps the stored ball order. Success
    // means every slot was filled, and SaveBounds depends on that when it dereferences each ball.
    owner->_ballData_List.assign(balls.size(), nullptr);
    for (size_t i = 0; i < balls.size(); ++i) {
        if (!ReadBall(in, *balls[i], owner->_ballData_List[i])) {
            return false;
        }
    }
    out = std::move(owner);
    return true;
}

// Tells two cases apart: an absent holder is a success with a null score, while a holder whose
// integers do not fit together is a failure.
bool ReadScore(SaveGraphReader& in, const Object& object, std::shared_ptr<Wrapped_Float>& out) {
    using M = SaveSchema::WrappedFloatMember;
    const Object* holder = nullptr;
    int32_t key = 0;
    int32_t masked = 0;
    int32_t check = 0;
    // The `true` lets the member be null, unlike the `false` used for the player chain in
    // ReadPlayStatus.
    if (!in.ClassObject(object, SaveSchema::PlayStatusMember::_score,
                        SaveSchema::Get().wrappedFloat.shape, true, holder)) {
        return false;
    }
    if (holder == nullptr) {
        out = nullptr;  // no holder yet: a status saved before its first score
        return true;
    }
    if (!in.Int32(*holder, M::_key, key) || !in.Int32(*holder, M::_masked, masked) ||
        !in.Int32(*holder, M::_check, check)) {
        return false;
    }
    // The key, the masked value and the check are judged together by FromStored. When it returns
    // nothing, the score is rejected instead of being replaced by a default.
    const std::optional<Wrapped_Float> stored = Wrapped_Float::FromStored(key, masked, check);
    if (!stored) {
        return in.Reject("PlayStatus._score fails its check");
    }
    out = std::make_shared<Wrapped_Float>(*stored);
    return true;
}

// Reads the score, the player chain and the enemy chains into a new status, which is handed over
// only when complete. It checks members one at a time; rules that span several of them, such as
// unique creation numbers, belong to SaveBounds.
bool ReadPlayStatus(SaveGraphReader& in, const Object& object, std::shared_ptr<PlayStatus>& out) {
    using M = SaveSchema::PlayStatusMember;
    const SaveSchema& schema = SaveSchema::Get();
    auto status = std::make_shared<PlayStatus>();
    const Object* player = nullptr;
    std::vector<const Object*> enemies;
    // The order matters: ClassObject must set `player` before ReadBallOwner dereferences it, and
    // the || chain stops if that lookup fails.
    if (!ReadScore(in, object, status->_score) ||
        !in.Int32(object, M::_currentLevel, status->_currentLevel, 1) ||
        !in.ClassObject(object, M::_playerData, schema.ballOwnerData.shape, false, player) ||
        !ReadBallOwner(in, *player, status->_playerData) ||
        !in.List(object, M::_enemyData_List, schema.ballOwnerDataList, enemies) ||
        !ReadEnum(in, object, M::_moveState, schema.playerMoveState, PlayerMoveState::ON_MOVE,
                  status->_moveState) ||
        !in.Int32(object, M::_createCount, status->_createCount, 0) ||
        !in.Boolean(object, M::_onMove, status->_onMove)) {
        return false;
    }
    // As with the balls, enemies keep their stored order and no slot stays null after success.
    status->_enemyData_List.assign(enemies.size(), nullptr);
    for (size_t i = 0; i < enemies.size(); ++i) {
        if (!ReadBallOwner(in, *enemies[i], status->_enemyData_List[i])) {
            return false;
        }
    }
    out = std::move(status);
    return true;
}

// One ReadRecord overload exists for each record class, and Decode picks it by the type of its
// record. The 0 is the index of the only member read here.
bool ReadRecord(SaveGraphReader& in, const Object& root, SaveData_Progress& out) {
    return in.Single(root, 0, out._score_Best);
}

bool ReadRecord(SaveGraphReader& in, const Object& root, SaveData_Setting& out) {
    using M = SaveSchema::SettingMember;
    return in.Boolean(root, M::_tutorialPlayed, out._tutorialPlayed) &&
           in.Boolean(root, M::_onSound, out._onSound) &&
           in.Boolean(root, M::_showRequestRating, out._showRequestRating);
}

// The two times arrive as raw 64-bit values and become DateTime objects only after all five
// members have been read. No lower limit is passed for the play count; SaveBounds refuses a
// negative one.
bool ReadRecord(SaveGraphReader& in, const Object& root, SaveData_PromoCondition& out) {
    using M = SaveSchema::PromoConditionMember;
    uint64_t rate = 0;
    uint64_t visit = 0;
    if (!in.Int32(root, M::_playCount, out._playCount) ||
        !in.Boolean(root, M::_isRated, out._isRated) ||
        !in.Boolean(root, M::_isFacebookVisited, out._isFacebookVisited) ||
        !in.DateTime(root, M::_expiredTime_RequestRate, rate) ||
        !in.DateTime(root, M::_expiredTime_RequestFacebookVisit, visit)) {
        return false;
    }
    // The record layer has checked both values' ranges.
    out._expiredTime_RequestRate = DateTime::FromBinary(rate).value_or(DateTime());
    // The fallback, tick 0 of unspecified kind, only serves to unwrap the optional without a
    // branch.
    out._expiredTime_RequestFacebookVisit = DateTime::FromBinary(visit).value_or(DateTime());
    return true;
}

bool ReadRecord(SaveGraphReader& in, const Object& root, SaveData_AC& out) {
    return in.Single(root, 0, out._elapsedTime);
}

// A null member is a valid record without a stored game. `_playStatus` is then null and the read
// succeeds; otherwise the result is that of ReadPlayStatus.
bool ReadRecord(SaveGraphReader& in, const Object& root, SaveData_PlayStatus& out) {
    const Object* status = nullptr;
    if (!in.ClassObject(root, 0, SaveSchema::Get().playStatus.shape, true, status)) {
        return false;
    }
    out._playStatus = nullptr;
    return status == nullptr || ReadPlayStatus(in, *status, out._playStatus);
}

// The pointer parameter of these overloads is unnamed and never read; its type alone selects the
// class shape that the root object must have. A further record class needs an overload here and
// one of ReadRecord.
const nrbf::ClassShape& ShapeOf(const SaveData_Progress*) {
    return SaveSchema::Get().progress.shape;
}
const nrbf::ClassShape& ShapeOf(const SaveData_Setting*) {
    return SaveSchema::Get().setting.shape;
}
const nrbf::ClassShape& ShapeOf(const SaveData_PromoCondition*) {
    return SaveSchema::Get().promoCondition.shape;
}
const nrbf::ClassShape& ShapeOf(const SaveData_AC*) {
    return SaveSchema::Get().ac.shape;
}
const nrbf::ClassShape& ShapeOf(const SaveData_PlayStatus*) {
    return SaveSchema::Get().playStatusRecord.shape;
}
}  // namespace

// Parses the bytes, then passes the stream to the other overload. The stream is a local object,
// which is enough because the finished record holds its own values and keeps no pointer into it.
template <typename T>
SaveDataCodec::Decoded<T> SaveDataCodec::Decode(std::span<const uint8_t> bytes) {
    const nrbf::DecodeResult stream = nrbf::RecordReader::Decode(bytes);
    if (!stream.ok()) {
        return {nullptr, stream.error->Describe()};
    }
    return Decode<T>(stream.stream);
}

template <typename T>
SaveDataCodec::Decoded<T> SaveDataCodec::Decode(const nrbf::Stream& stream) {
    SaveGraphReader in(stream);
    const Object* root = nullptr;
    auto record = std::make_shared<T>();
    // The order is needed: the allow list is checked before anything is read, and Root sets `root`
    // before it is dereferenced. If any step fails, the partly filled record is dropped and the
    // caller gets null with the reader's error.
    if (!in.CheckAllowList() || !in.Root(ShapeOf(record.get()), root) ||
        !ReadRecord(in, *root, *record)) {
        return {nullptr, in.error()};
    }
    return {std::move(record), {}};
}

// The template bodies are in this source file, so other sources can link only to the versions
// instantiated here. Each record class needs two, one for bytes and one for a stream already read.
template SaveDataCodec::Decoded<SaveData_Progress> SaveDataCodec::Decode(std::span<const uint8_t>);
template SaveDataCodec::Decoded<SaveData_Setting> SaveDataCodec::Decode(std::span<const uint8_t>);
template SaveDataCodec::Decoded<SaveData_PromoCondition> SaveDataCodec::Decode(
    std::span<const uint8_t>);
template SaveDataCodec::Decoded<SaveData_AC> SaveDataCodec::Decode(std::span<const uint8_t>);
template SaveDataCodec::Decoded<SaveData_PlayStatus> SaveDataCodec::Decode(
    std::span<const uint8_t>);
template SaveDataCodec::Decoded<SaveData_Progress> SaveDataCodec::Decode(const nrbf::Stream&);
template SaveDataCodec::Decoded<SaveData_Setting> SaveDataCodec::Decode(const nrbf::Stream&);
template SaveDataCodec::Decoded<SaveData_PromoCondition> SaveDataCodec::Decode(const nrbf::Stream&);
template SaveDataCodec::Decoded<SaveData_AC> SaveDataCodec::Decode(const nrbf::Stream&);
template SaveDataCodec::Decoded<SaveData_PlayStatus> SaveDataCodec::Decode(const nrbf::Stream&);
