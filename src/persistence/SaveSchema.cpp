/*
 * Describes the classes a save file can hold: their names, their members with types, and the
 * functions that write their values. One shared instance serves both directions: encoding calls
 * the write functions, and SaveGraphReader compares classes with the shapes. Nested objects, lists
 * and enums are written by handing the child and its schema entry back to the GraphWriter. Values
 * are passed without names, so the calls in a write function must follow the member order of its
 * shape.
 */
#include "persistence/SaveSchema.h"

#include "persistence/SaveData_AC.h"
#include "persistence/SaveData_PlayStatus.h"
#include "persistence/SaveData_Progress.h"
#include "persistence/SaveData_PromoCondition.h"
#include "persistence/SaveData_Setting.h"
#include "records/PlayStatus.h"

namespace {
using nrbf::ClassShape;
using nrbf::GraphWriter;
using nrbf::MemberType;
using nrbf::PrimitiveType;

// The SaveSchema constructor uses these constants. Get() should not be called first from the
// static initialization of another source file, where they may not have been constructed yet.
const MemberType kSingle = MemberType::Primitive(PrimitiveType::Single);
const MemberType kBoolean = MemberType::Primitive(PrimitiveType::Boolean);
const MemberType kInt32 = MemberType::Primitive(PrimitiveType::Int32);
const MemberType kDateTime = MemberType::Primitive(PrimitiveType::DateTime);

// A member of one of the game's own classes; the writer fills in the library id.
MemberType GameClass(std::string_view name) {
    return MemberType::Class(name, 0);
}

template <typename T>
const T& As(const void* object) {
    // Nothing checks this cast. The pointer must have been a T pointer when it became void,
    // because a pointer to a base class may hold another address.
    return *static_cast<const T*>(object);
}

void WriteProgress(GraphWriter& out, const void* object) {
    out.Single(As<SaveData_Progress>(object)._score_Best);
}

void WriteSetting(GraphWriter& out, const void* object) {
    const auto& record = As<SaveData_Setting>(object);
    out.Boolean(record._tutorialPlayed);
    out.Boolean(record._onSound);
    out.Boolean(record._showRequestRating);
}

void WritePromoCondition(GraphWriter& out, const void* object) {
    const auto& record = As<SaveData_PromoCondition>(object);
    out.Int32(record._playCount);
    out.Boolean(record._isRated);
    out.Boolean(record._isFacebookVisited);
    out.DateTime(record._expiredTime_RequestRate.ToBinary());
    out.DateTime(record._expiredTime_RequestFacebookVisit.ToBinary());
}

void WriteAC(GraphWriter& out, const void* object) {
    out.Single(As<SaveData_AC>(object)._elapsedTime);
}

void WritePlayStatusRecord(GraphWriter& out, const void* object) {
    // With no unfinished game the pointer is empty and get() passes null as the object. Calling
    // SaveSchema::Get() is fine at write time, but a write function must not run inside the
    // schema's constructor, as that would enter the static's initialization again.
    out.Object(As<SaveData_PlayStatus>(object)._playStatus.get(), SaveSchema::Get().playStatus);
}

void WritePlayStatus(GraphWriter& out, const void* object) {
    const auto& status = As<PlayStatus>(object);
    const SaveSchema& schema = SaveSchema::Get();
    // The score and the player data are held by pointer, so get() is passed; the enemy list is a
    // part of the status itself, so its address is passed.
    out.Object(status._score.get(), schema.wrappedFloat);
    out.Int32(status._currentLevel);
    out.Object(status._playerData.get(), schema.ballOwnerData);
    out.List(&status._enemyData_List, schema.ballOwnerDataList);
    out.Enum(schema.playerMoveState, static_cast<int32_t>(status._moveState));
    out.Int32(status._createCount);
    out.Boolean(status._onMove);
}

void WriteWrappedFloat(GraphWriter& out, const void* object) {
    const auto& holder = As<Wrapped_Float>(object);
    // The three stored numbers go out as they are; no score is worked out from them here.
    out.Int32(holder._key);
    out.Int32(holder._masked);
    out.Int32(holder._check);
}

void WriteBallOwnerData(GraphWriter& out, const void* object) {
    const auto& owner = As<BallOwnerData>(object);
    const SaveSchema& schema = SaveSchema::Get();
    out.Enum(schema.ownerType, static_cast<int32_t>(owner._ownerType));
    out.List(&owner._ballData_List, schema.ballDataList);
    out.Enum(schema.moveDirection, static_cast<int32_t>(owner._moveDir));
    out.Single(owner._moveDistance);
    out.Int32(owner._createIndex);
    out.Enum(schema.trackIndex, static_cast<int32_t>(owner._trackIndex));
}

void WriteBallData(GraphWriter& out, const void* object) {
    const auto& ball = As<BallData>(object);
    // Only x and y have members in the shape, so z does not reach the file.
    const Vector3 position = ball._position();
    out.Int32(ball._power);
    out.Single(position.x);
    out.Single(position.y);
}

// The list accessors of a vector of shared pointers to T.
template <typename T>
void SetListAccess(GraphWriter::ListType& type) {
    using List = std::vector<std::shared_ptr<T>>;
    // `List` must be exactly the vector type whose address the write functions pass to
    // GraphWriter::List, since the cast can't notice a mismatch.
    type.count = [](const void* list) { return As<List>(list).size(); };
    // The vector keeps ownership: the raw pointer is good only while the list holds the item. The
    // index is not checked and must be below the count.
    type.at = [](const void* list, size_t index) -> const void* {
        return As<List>(list)[index].get();
    };
}
}  // namespace

const SaveSchema& SaveSchema::Get() {
    // Built on the first call and kept at one address for the rest of the run. The reader depends
    // on that, because it compares shapes by address.
    static const SaveSchema schema;
    return schema;
}

// The initializer list makes the entries that need no list type; those that do are filled in by
// the body. Here the constructor only stores the write functions and does not call them.
SaveSchema::SaveSchema()
    : progress{ClassShape{"SaveData_Progress", false, {{"_score_Best", kSingle}}}, WriteProgress},
      setting{ClassShape{"SaveData_Setting",
                         false,
                         {{"_tutorialPlayed", kBoolean},
                          {"_onSound", kBoolean},
                          {"_showRequestRating", kBoolean}}},
              WriteSetting},
      promoCondition{ClassShape{"SaveData_PromoCondition",
                                false,
                                {{"_playCount", kInt32},
                                 {"_isRated", kBoolean},
                                 {"_isFacebookVisited", kBoolean},
                                 {"_expiredTime_RequestRate", kDateTime},
                                 {"_expiredTime_RequestFacebookVisit", kDateTime}}},
                     WritePromoCondition},
      ac{ClassShape{"SaveData_AC", false, {{"_elapsedTime", kSingle}}}, WriteAC},
      playStatusRecord{
          ClassShape{"SaveData_PlayStatus", false, {{"_playStatus", GameClass("PlayStatus")}}},
          WritePlayStatusRecord},
      wrappedFloat{
          ClassShape{
              "Wrapped_Float", false, {{"_key", kInt32}, {"_masked", kInt32}, {"_check", kInt32}}},
          WriteWrappedFloat},
      ballData{ClassShape{"BallData",
                          false,
                          {{"_power", kInt32}, {"_position_X", kSingle}, {"_position_Y", kSingle}}},
               WriteBallData},
      ownerType(GraphWriter::MakeEnumType("OwnerType")),
      moveDirection(GraphWriter::MakeEnumType("MoveDirection")),
      trackIndex(GraphWriter::MakeEnumType("TrackIndex")),
      playerMoveState(GraphWriter::MakeEnumType("PlayerMoveState")) {
    // The order of the steps from here on matters: the ball list needs ballData, ballOwnerData
    // needs the name of the ball list, the owner list needs ballOwnerData, and playStatus needs
    // the name of the owner list.
    ballDataList = GraphWriter::MakeListType(ballData, "BallData", kLibraryName);
    // The accessors are set after the assignment above, which would otherwise overwrite them.
    SetListAccess<BallData>(ballDataList);
    // The list member takes its class name from the list's shape, so the declared member and the
    // list class can't drift apart; the reader compares these names exactly.
    ballOwnerData = {
        ClassShape{"BallOwnerData",
                   false,
                   {{"_ownerType", GameClass("OwnerType")},
                    {"_ballData_List", MemberType::SystemClass(ballDataList.shape.name)},
                    {"_moveDir", GameClass("MoveDirection")},
                    {"_moveDistance", kSingle},
                    {"_createIndex", kInt32},
                    {"_trackIndex", GameClass("TrackIndex")}}},
        WriteBallOwnerData};
    ballOwnerDataList = GraphWriter::MakeListType(ballOwnerData, "BallOwnerData", kLibraryName);
    SetListAccess<BallOwnerData>(ballOwnerDataList);
    // The positions double as the member indexes given to SaveGraphReader, with _score as 0,
    // _moveState as 4 and _onMove as 6. Moving a member means changing WritePlayStatus and those
    // indexes as well.
    playStatus = {
        ClassShape{"PlayStatus",
                   false,
                   {{"_score", GameClass("Wrapped_Float")},
                    {"_currentLevel", kInt32},
                    {"_playerData", GameClass("BallOwnerData")},
                    {"_enemyData_List", MemberType::SystemClass(ballOwnerDataList.shape.name)},
                    {"_moveState", GameClass("PlayerMoveState")},
                    {"_createCount", kInt32},
                    {"_onMove", kBoolean}}},
        WritePlayStatus};
    // This is the reader's allow list: a class described above but left out here would be written
    // and then refused on loading. The entries point into this object, so a copied schema would
    // still refer to the shapes of the first one.
    allShapes = {
        &progress.shape,         &setting.shape,      &promoCondition.shape,   &ac.shape,
        &playStatusRecord.shape, &playStatus.shape,   &wrappedFloat.shape,     &ballOwnerData.shape,
        &ballData.shape,         &ownerType.shape,    &moveDirection.shape,    &trackIndex.shape,
        &playerMoveState.shape,  &ballDataList.shape, &ballOwnerDataList.shape};
}
