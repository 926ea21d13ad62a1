/*
 * Loads the records into memory and writes a record's file on every set. A setter changes its
 * field and calls Save, which finds the path by the record's class, moves an unreadable file out
 * of the way and stores the record; a failure goes to the log and, once, to the callback. Load
 * notes in `_unreadable` the files that Save must not write over. Initialize has to come first:
 * without registered names both Load and Save find no path and work in memory only.
 */
#include "persistence/UserData.h"

#include <typeinfo>
#include <utility>

#include "engine/log.h"
#include "engine/startstate.h"
#include "persistence/AppConfig.h"
#include "persistence/SaveFile.h"
#include "platform/UnreadableCopies.h"
#include "platform/system.h"

void UserData::Initialize() {
    // Names and failure state are set up before the first Load, which looks up its path here and
    // may add to `_unreadable`; clearing that set later would let a save write over a damaged
    // file.
    _fileName_Dic.clear();
    _fileName_Dic.emplace(typeid(SaveData_Progress), "d1");
    _fileName_Dic.emplace(typeid(SaveData_Setting), "d2");
    _fileName_Dic.emplace(typeid(SaveData_PromoCondition), "PromoCondition");
    _fileName_Dic.emplace(typeid(SaveData_AC), "ac");
    _fileName_Dic.emplace(typeid(SaveData_PlayStatus), "p");
    _unreadable.clear();
    _writeFailures.Clear();
    _failureNoticeShown = false;
    _progress = Load<SaveData_Progress>();
    _setting = Load<SaveData_Setting>();
    _promoCondition = Load<SaveData_PromoCondition>();
    _ac = Load<SaveData_AC>();
    _playStatus = Load<SaveData_PlayStatus>();
}

// The result points into the shared `_strBuilder`, so the next call overwrites it; a caller must
// be done with one path before asking for another.
const std::string* UserData::BuildPath(const std::type_index& type) {
    const auto fileName = _fileName_Dic.find(type);
    const AppConfig::Text& directory = AppConfig::_SaveDataPath_Internal();
    if (fileName == _fileName_Dic.end() || !directory) {
        return nullptr;
    }
    _strBuilder.clear();
    // Joined without a separator, so the directory must end in one: "saves/" and "d1" give
    // "saves/d1".
    _strBuilder += *directory;
    _strBuilder += fileName->second;
    return &_strBuilder;
}

template <typename T>
std::shared_ptr<T> UserData::Load() {
    const std::string* path = BuildPath(typeid(T));
    if (path == nullptr) {
        Log::Error("Save data is not initialised; using defaults");
        return std::make_shared<T>();
    }
    // A writer killed mid-save leaves its temporary file; this copy owns the folder now.
    System::RemoveAbandonedTemporaries(*path);
    SaveFile::Loaded<T> loaded = SaveFile::Load<T>(*path);
    // A missing file is neither logged nor marked: there is nothing to move aside before the first
    // write.
    if (loaded.status == SaveFile::Status::Defaulted) {
        Log::Error("Cannot load save file " + *path + " (" + loaded.reason + "); using defaults");
        _unreadable.insert(*path);
    }
    return std::move(loaded.record);
}

void UserData::Save(const SaveData& data) {
    // SaveData has a virtual destructor, so typeid yields the record's actual class even through
    // this base reference.
    const std::string* path = BuildPath(typeid(data));
    if (path == nullptr) {
        Log::Error("Save data is not initialised; the value is kept in memory only");
        return;
    }
    if (!System::MayWriteFiles()) {
        return;  // the run said at its start that it keeps no saves: values stay in memory
    }
    std::string failure;
    // The order matters: when the unreadable file cannot be moved, Store is not reached and the
    // file stays untouched.
    if (!MoveAsideUnreadable(*path, failure) || !SaveFile::Store(*path, data, &failure)) {
        _writeFailures.Failed(*path, failure, DateTime::Now());
        // Comes after the last use of `path`, since a callback that sets a value would rebuild the
        // buffer behind it.
        TellSaveFailed();
        return;
    }
    _writeFailures.Succeeded(*path);
}

void UserData::TellSaveFailed() {
    if (_failureNoticeShown) {
        return;
    }
    // Set before the call, so a callback whose own save fails does not call itself again.
    _failureNoticeShown = true;
    if (_callback_SaveFailed) {
        _callback_SaveFailed();
    }
}

bool UserData::MoveAsideUnreadable(const std::string& path, std::string& failure) {
    if (!_unreadable.contains(path)) {
        return true;
    }
    if (!UnreadableCopies::SetAsideBeforeWrite(path, "save file", failure)) {
        return false;
    }
    // Forgotten only once moved: a failed move is tried again at the next save, while later saves
    // go straight to Store.
    _unreadable.erase(path);
    return true;
}

void UserData::Set_Score_Best(float value) {
    _progress->_score_Best = value;
    Save(*_progress);
}

void UserData::Set_IsTutorialCleared(bool value) {
    _setting->_tutorialPlayed = value;
    Save(*_setting);
}

void UserData::Set_OnSound(bool value) {
    _setting->_onSound = value;
    Save(*_setting);
}

void UserData::Set_ShowRequesetRating(bool value) {
    _setting->_showRequestRating = value;
    Save(*_setting);
}

// The five prompt values share one file, so each of their setters also writes the other four as
// they stand in memory.
void UserData::Set_PlayCount(int32_t value) {
    _promoCondition->_playCount = value;
    Save(*_promoCondition);
}

void UserData::Set_IsRated(bool value) {
    _promoCondition->_isRated = value;
    Save(*_promoCondition);
}

void UserData::Set_IsFacebookVisited(bool value) {
    _promoCondition->_isFacebookVisited = value;
    Save(*_promoCondition);
}

void UserData::Set_ExpiredTime_RequestRate(DateTime value) {
    _promoCondition->_expiredTime_RequestRate = value;
    Save(*_promoCondition);
}

void UserData::Set_ExpiredTime_RequestFacebookVisit(DateTime value) {
    _promoCondition->_expiredTime_RequestFacebookVisit = value;
    Save(*_promoCondition);
}

void UserData::Set_AC_ElapsedTime(float value) {
    _ac->_elapsedTime = value;
    Save(*_ac);
}

// Null drops the unfinished game; the file is still written, with a record that holds none.
void UserData::Set_PlayStatus(std::shared_ptr<PlayStatus> value) {
    _playStatus->_playStatus = std::move(value);
    Save(*_playStatus);
}

// The body of Load is visible only in this source file, so other files can link to just these five
// instances.
template std::shared_ptr<SaveData_Progress> UserData::Load();
template std::shared_ptr<SaveData_Setting> UserData::Load();
template std::shared_ptr<SaveData_PromoCondition> UserData::Load();
template std::shared_ptr<SaveData_AC> UserData::Load();
template std::shared_ptr<SaveData_PlayStatus> UserData::Load();

const bool UserData::_startStateRegistered = StartState::Register(StartState::Stage::Values, [] {
    // Without names BuildPath returns null, so the fresh records stay off the disk until
    // Initialize registers the files again.
    _fileName_Dic.clear();
    _progress = std::make_shared<SaveData_Progress>();
    _setting = std::make_shared<SaveData_Setting>();
    _promoCondition = std::make_shared<SaveData_PromoCondition>();
    _ac = std::make_shared<SaveData_AC>();
    _playStatus = std::make_shared<SaveData_PlayStatus>();
    _strBuilder.clear();
    _callback_SaveFailed = nullptr;
});
