/*
 * Builds the record of a new chain with a single ball and works out how far its head is from the
 * track's centre.
 */
#include "records/BallOwnerData.h"

#include "records/FieldGeometry.h"

BallOwnerData::BallOwnerData(OwnerType ownerType, int32_t power, TrackIndex trackIndex,
                             MoveDirection dir, Vector3 initialPosition, int32_t createIndex)
    : _ownerType(ownerType),
      _moveDir(dir),
      _moveDistance(StartDistance(ownerType, power)),
      _createIndex(createIndex),
      _trackIndex(trackIndex) {
    _ballData_List.push_back(std::make_shared<BallData>(power, initialPosition));
}

// At level 1 a ball of power 1 has radius 1 on a field 24 by 19.8: a player starts at -(9.9 + 1) =
// -10.9, a vertical chain at 1 - 9.9 = -8.9, a boss at 1 - 12 = -11.
float BallOwnerData::StartDistance(OwnerType ownerType, int32_t power) {
    const float r = FieldGeometry::GetBallRadius_ByPower(power);
    const float h = FieldGeometry::_StageHeight_Current();
    const float w = FieldGeometry::_StageWidth_Current();
    switch (ownerType) {
        case OwnerType::PLAYER:
            return -(h / 2.0f + r);
        case OwnerType::VERTICAL:
            return r - h / 2.0f;
        case OwnerType::BOSS:
        case OwnerType::HORIZONTAL:
            return r - w / 2.0f;
    }
    return 0.0f;
}
