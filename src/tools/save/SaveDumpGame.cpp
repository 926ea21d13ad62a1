/*
 * Turns a decoded save stream into JSON shaped like the game's own records. Typed looks at the
 * root object's class name, and TypedAs runs SaveDataCodec for that class and passes the record to
 * the matching RecordJson overload. For a saved game the overload goes on through StatusJson,
 * OwnerJson and BallJson, down to the single balls. A decoding failure becomes an "error" entry in
 * place of the record. SingleJson and DateTimeJson also serve the record view in SaveDump, so a
 * number or date looks the same in both.
 */
#include "tools/save/SaveDumpGame.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "persistence/SaveDataCodec.h"
#include "persistence/SaveData_AC.h"
#include "persistence/SaveData_PlayStatus.h"
#include "persistence/SaveData_Progress.h"
#include "persistence/SaveData_PromoCondition.h"
#include "persistence/SaveData_Setting.h"
#include "records/GameEnumNames.h"

using nlohmann::json;

namespace {
// Indexed by the top two bits of a DateTime; the fourth entry keeps the value 3 inside the table.
constexpr const char* kKinds[] = {"Unspecified", "Utc", "Local", "?"};

// Proleptic Gregorian date of a day count from 1970-01-01.
void CivilFromDays(int64_t days, int64_t& year, unsigned& month, unsigned& day) {
    // Counts from 0000-03-01 instead, so that a leap day comes last in its year and cannot shift
    // the months before it. Day 0 (1970-01-01) becomes 719468.
    days += 719468;
    // An era is 400 years, or 146097 days. Taking off 146096 first makes the division round down
    // for negative days: -1 falls in era -1, not era 0. Day 719468 falls in era 4.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days before dividing by 365, giving 0 to 399. Day 135080 of the era is in
    // year 369.
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months from March fall into five-month runs of 153 days, which this formula follows without
    // a table. Day 306 gives month 10, counted from March as 0, and the next line makes it day 1.
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // January and February belong to the year that began the March before, so they add one: 1600 +
    // 369 + 1 = 1970.
    year = static_cast<int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

json BallJson(const BallData& ball) {
    const Vector3 position = ball._position();
    return {{"_power", ball._power},
            {"_position_X", SaveDumpGame::SingleJson(position.x)},
            {"_position_Y", SaveDumpGame::SingleJson(position.y)}};
}

// Serves the player and the enemies alike. The entries of the ball list are dereferenced directly
// and must not be null.
json OwnerJson(const BallOwnerData& owner) {
    json balls = json::array();
    for (const auto& ball : owner._ballData_List) {
        balls.push_back(BallJson(*ball));
    }
    return {{"_ownerType", GameEnumNames::Of(owner._ownerType)},
            {"_ballData_List", std::move(balls)},
            {"_moveDir", GameEnumNames::Of(owner._moveDir)},
            {"_moveDistance", SaveDumpGame::SingleJson(owner._moveDistance)},
            {"_createIndex", owner._createIndex},
            {"_trackIndex", GameEnumNames::Of(owner._trackIndex)}};
}

json StatusJson(const PlayStatus& status) {
    // The score may be absent and then prints as null. Otherwise the value from Get() stands
    // beside the three stored fields.
    json score = nullptr;
    if (status._score) {
        score = {{"value", SaveDumpGame::SingleJson(status._score->Get())},
                 {"_key", status._score->_key},
                 {"_masked", status._score->_masked},
                 {"_check", status._score->_check}};
    }
    json enemies = json::array();
    for (const auto& enemy : status._enemyData_List) {
        enemies.push_back(OwnerJson(*enemy));
    }
    return {{"_score", std::move(score)},
            {"_currentLevel", status._currentLevel},
            {"_playerData", OwnerJson(*status._playerData)},
            {"_enemyData_List", std::move(enemies)},
            {"_moveState", GameEnumNames::Of(status._moveState)},
            {"_createCount", status._createCount},
            {"_onMove", status._onMove}};
}

json RecordJson(const SaveData_Progress& record) {
    return {{"_score_Best", SaveDumpGame::SingleJson(record._score_Best)}};
}

json RecordJson(const SaveData_Setting& record) {
    return {{"_tutorialPlayed", record._tutorialPlayed},
            {"_onSound", record._onSound},
            {"_showRequestRating", record._showRequestRating}};
}

json RecordJson(const SaveData_PromoCondition& record) {
    return {{"_playCount", record._playCount},
            {"_isRated", record._isRated},
            {"_isFacebookVisited", record._isFacebookVisited},
            {"_expiredTime_RequestRate",
             SaveDumpGame::DateTimeJson(record._expiredTime_RequestRate.ToBinary())},
            {"_expiredTime_RequestFacebookVisit",
             SaveDumpGame::DateTimeJson(record._expiredTime_RequestFacebookVisit.ToBinary())}};
}

json RecordJson(const SaveData_AC& record) {
    return {{"_elapsedTime", SaveDumpGame::SingleJson(record._elapsedTime)}};
}

// A null _playStatus is a valid record: there is no game to continue.
json RecordJson(const SaveData_PlayStatus& record) {
    return {{"_playStatus", record._playStatus ? StatusJson(*record._playStatus) : json(nullptr)}};
}

// T picks both the decoder and the RecordJson overload, so a new save class needs an overload here
// and a branch in Typed.
template <typename T>
json TypedAs(const nrbf::Stream& stream) {
    const SaveDataCodec::Decoded<T> decoded = SaveDataCodec::Decode<T>(stream);
    if (!decoded.record) {
        return {{"error", decoded.error}};
    }
    return {{"record", RecordJson(*decoded.record)}};
}
}  // namespace

json SaveDumpGame::Typed(const nrbf::Stream& stream) {
    const nrbf::Object* root = stream.Root();
    if (root == nullptr || root->kind != nrbf::ObjectKind::Class) {
        return nullptr;
    }
    const std::string& name = stream.MetadataOf(*root).name;
    json out;
    if (name == "SaveData_Progress") {
        out = TypedAs<SaveData_Progress>(stream);
    } else if (name == "SaveData_Setting") {
        out = TypedAs<SaveData_Setting>(stream);
    } else if (name == "SaveData_PromoCondition") {
        out = TypedAs<SaveData_PromoCondition>(stream);
    } else if (name == "SaveData_AC") {
        out = TypedAs<SaveData_AC>(stream);
    } else if (name == "SaveData_PlayStatus") {
        out = TypedAs<SaveData_PlayStatus>(stream);
    } else {
        return nullptr;
    }
    // Set after the branches, so that a record and an error both carry the class name.
    out["class"] = name;
    return out;
}

// Goes through text because widening the float directly would show digits it never had: 0.1f would
// print as 0.10000000149011612, not 0.1.
json SaveDumpGame::SingleJson(float value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    char text[32];
    // to_chars writes no terminator, so one byte is held back for the null that strtod needs.
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// The low 62 bits are the ticks and the top two the kind.
json SaveDumpGame::DateTimeJson(uint64_t raw) {
    const auto ticks = static_cast<int64_t>(raw & nrbf::kDateTimeTicksMask);
    int64_t year = 0;
    unsigned month = 0;
    unsigned day = 0;
    // Ticks count from 0001-01-01, which is 719162 days before 1970-01-01. 637134336000000000
    // ticks are 737424 days, leaving 18262, which is 2020-01-01.
    CivilFromDays(ticks / DateTime::kTicksPerDay - 719162, year, month, day);
    const int64_t ofDay = ticks % DateTime::kTicksPerDay;
    const int64_t seconds = ofDay / DateTime::kTicksPerSecond;
    char text[48];
    // The fraction has seven digits because a tick is 100 nanoseconds.
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%07lld",
                  static_cast<long long>(year), month, day, static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60),
                  static_cast<long long>(ofDay % DateTime::kTicksPerSecond));
    return {{"ticks", ticks}, {"kind", kKinds[raw >> 62]}, {"text", text}};
}
