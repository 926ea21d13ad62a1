// The game's save classes as the codec sees them: for each, the class name, the members in
// order with their types, and how an object's members are written. The writer lays files out
// from these; the reader accepts exactly these classes and nothing else. Each shape sits next
// to its member writer, so the two cannot drift apart.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "persistence/nrbf/GraphWriter.h"

class SaveSchema {
public:
    // Member positions within the shapes, named after the fields.
    struct SettingMember {
        enum : size_t { _tutorialPlayed, _onSound, _showRequestRating };
    };
    struct PromoConditionMember {
        enum : size_t {
            _playCount,
            _isRated,
            _isFacebookVisited,
            _expiredTime_RequestRate,
            _expiredTime_RequestFacebookVisit
        };
    };
    struct PlayStatusMember {
        enum : size_t {
            _score,
            _currentLevel,
            _playerData,
            _enemyData_List,
            _moveState,
            _createCount,
            _onMove
        };
    };
    struct WrappedFloatMember {
        enum : size_t { _key, _masked, _check };
    };
    struct BallOwnerDataMember {
        enum : size_t {
            _ownerType,
            _ballData_List,
            _moveDir,
            _moveDistance,
            _createIndex,
            _trackIndex
        };
    };
    struct BallDataMember {
        enum : size_t { _power, _position_X, _position_Y };
    };

    using ClassType = nrbf::GraphWriter::ClassType;
    using EnumType = nrbf::GraphWriter::EnumType;
    using ListType = nrbf::GraphWriter::ListType;

    // The library every save class is declared in; written into every file.
    static constexpr std::string_view kLibraryName =
        "Plimbo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    static const SaveSchema& Get();

    ClassType progress;
    ClassType setting;
    ClassType promoCondition;
    ClassType ac;
    ClassType playStatusRecord;
    ClassType playStatus;
    ClassType wrappedFloat;
    ClassType ballOwnerData;
    ClassType ballData;
    EnumType ownerType;
    EnumType moveDirection;
    EnumType trackIndex;
    EnumType playerMoveState;
    ListType ballDataList;
    ListType ballOwnerDataList;

    // Every shape a save file may contain.
    std::vector<const nrbf::ClassShape*> allShapes;

    SaveSchema(const SaveSchema&) = delete;
    SaveSchema& operator=(const SaveSchema&) = delete;

private:
    SaveSchema();
};
