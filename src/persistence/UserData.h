// The game's only persistent store. Five small records stay in memory for the whole run; each
// property reads its record's field, and each setter stores the field and writes that record's
// whole file at once (even when the value did not change), so nothing is lost if the app is
// killed. There is no deferred write and no write on exit.
//
// A missing file gives the record's defaults and creates nothing. A file that cannot be read,
// is damaged, holds another class or values no game reaches also gives defaults, with one error
// in the log; it is left alone until the next set, which first moves it aside (it is never
// written over) and then writes the record. A failed write is logged (see SaveFailureLog), the
// player is told once per run, and the value stays in memory to be written with the whole
// record at the next set. Single-threaded, like the whole game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "persistence/SaveData.h"
#include "persistence/SaveData_AC.h"
#include "persistence/SaveData_PlayStatus.h"
#include "persistence/SaveData_Progress.h"
#include "persistence/SaveData_PromoCondition.h"
#include "persistence/SaveData_Setting.h"
#include "persistence/SaveFailureLog.h"
#include "platform/DateTime.h"
#include "records/PlayStatus.h"

class UserData {
public:
    // Registers the five file names and loads the five records; after AppConfig::Initialize.
    static void Initialize();
    // The record of class T, read from its file or made fresh.
    template <typename T>
    static std::shared_ptr<T> Load();
    // Writes `data` to the file registered for its class.
    static void Save(const SaveData& data);

    static float _Score_Best() { return _progress->_score_Best; }
    static void Set_Score_Best(float value);
    static bool _IsTutorialCleared() { return _setting->_tutorialPlayed; }
    static void Set_IsTutorialCleared(bool value);
    static bool _OnSound() { return _setting->_onSound; }
    static void Set_OnSound(bool value);
    static bool _ShowRequesetRating() { return _setting->_showRequestRating; }
    static void Set_ShowRequesetRating(bool value);
    static int32_t _PlayCount() { return _promoCondition->_playCount; }
    static void Set_PlayCount(int32_t value);
    static bool _IsRated() { return _promoCondition->_isRated; }
    static void Set_IsRated(bool value);
    static bool _IsFacebookVisited() { return _promoCondition->_isFacebookVisited; }
    static void Set_IsFacebookVisited(bool value);
    static DateTime _ExpiredTime_RequestRate() { return _promoCondition->_expiredTime_RequestRate; }
    static void Set_ExpiredTime_RequestRate(DateTime value);
    static DateTime _ExpiredTime_RequestFacebookVisit() {
        return _promoCondition->_expiredTime_RequestFacebookVisit;
    }
    static void Set_ExpiredTime_RequestFacebookVisit(DateTime value);
    static float _AC_ElapsedTime() { return _ac->_elapsedTime; }
    static void Set_AC_ElapsedTime(float value);
    // The unfinished game, or null. Setting stores the reference, not a copy: later changes
    // to the status reach the file at its next set.
    static std::shared_ptr<PlayStatus> _PlayStatus() { return _playStatus->_playStatus; }
    static void Set_PlayStatus(std::shared_ptr<PlayStatus> value);

    // Called once per run, at the first write that fails, to tell the player; the game goes on.
    static inline std::function<void()> _callback_SaveFailed;
    // A write that did not reach the device's storage after all (a browser refusing to store
    // the folder): told to the player as a failed write, once per run.
    static void TellSaveFailed();

private:
    // The full path of the file registered for `type`, built in _strBuilder; null when the
    // class has no file or the save directory is not configured.
    static const std::string* BuildPath(const std::type_index& type);
    // Before the first write over a file that failed to load: moves it aside. False, with the
    // reason, when it stays (and must then not be written over).
    static bool MoveAsideUnreadable(const std::string& path, std::string& failure);

    static inline std::unordered_map<std::type_index, std::string> _fileName_Dic;
    // Usable defaults even before Initialize, so an early reader cannot crash.
    static inline std::shared_ptr<SaveData_Progress> _progress =
        std::make_shared<SaveData_Progress>();
    static inline std::shared_ptr<SaveData_Setting> _setting = std::make_shared<SaveData_Setting>();
    static inline std::shared_ptr<SaveData_PromoCondition> _promoCondition =
        std::make_shared<SaveData_PromoCondition>();
    static inline std::shared_ptr<SaveData_AC> _ac = std::make_shared<SaveData_AC>();
    static inline std::shared_ptr<SaveData_PlayStatus> _playStatus =
        std::make_shared<SaveData_PlayStatus>();
    static inline std::string _strBuilder;
    // Files that failed to load and still stand where the next write would go.
    static inline std::unordered_set<std::string> _unreadable;
    static inline SaveFailureLog _writeFailures;
    static inline bool _failureNoticeShown = false;
    // Fresh records and no files again (see platform/startstate.h).
    static const bool _startStateRegistered;
};
