/*
 * Keeps the player's choices in memory and mirrors them to a small text file. Initialize starts
 * from the device's defaults and lays a readable file over them; after that, each setter changes
 * the value in memory and rewrites the whole file through Save. A file that failed to load is
 * remembered in _unreadable, so that the first save sets it aside instead of overwriting it.
 */
#include "persistence/PlayerSettings.h"

#include <optional>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/startstate.h"
#include "persistence/AppConfig.h"
#include "platform/DateTime.h"
#include "platform/UnreadableCopies.h"
#include "platform/system.h"

PlayerSettingsValues PlayerSettings::Defaults() {
    PlayerSettingsValues values;
    values.colorBlindSafe = false;
    values.reducedMotion = System::prefersReducedMotion();
    values.vibration = System::hasVibrator();
    return values;
}

bool PlayerSettings::_CanVibrate() {
    return System::hasVibrator();
}

std::string PlayerSettings::Path() {
    const AppConfig::Text& directory = AppConfig::_SaveDataPath_Internal();
    return directory ? *directory + kFileName : std::string();
}

void PlayerSettings::Initialize() {
    _values = Defaults();
    _unreadable = false;
    _writeFailures.Clear();
    const std::string path = Path();
    if (path.empty()) {
        Log::Error("Save data is not initialised; the settings are the defaults");
        return;
    }
    System::RemoveAbandonedTemporaries(path);
    // Whatever stands at the name counts: a directory, FIFO or link is a bad file, not none.
    if (System::KindOf(path) == System::FileKind::Missing) {
        return;
    }
    std::string reason = "not a settings file";
    const std::optional<std::vector<uint8_t>> bytes =
        System::ReadFile(path, PlayerSettingsFile::kMaxBytes, &reason);
    if (bytes) {
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        // _values still holds the device's defaults here, so a name the file lacks keeps them, and
        // a file that fails to parse changes nothing.
        if (const auto parsed = PlayerSettingsFile::Parse(text, _values)) {
            _values = *parsed;
            return;
        }
    }
    Log::Error("Cannot load settings file " + path + " (" + reason + "); using defaults");
    _unreadable = true;
}

// The new value holds for this run even if the save fails.
void PlayerSettings::Set_ColorBlindSafe(bool value) {
    _values.colorBlindSafe = value;
    Save();
}

void PlayerSettings::Set_ReducedMotion(bool value) {
    _values.reducedMotion = value;
    Save();
}

void PlayerSettings::Set_Vibration(bool value) {
    _values.vibration = value;
    Save();
}

void PlayerSettings::Save() {
    const std::string path = Path();
    if (path.empty()) {
        Log::Error("Save data is not initialised; the settings are kept in memory only");
        return;
    }
    if (!System::MayWriteFiles()) {
        return;  // this run keeps no saves: the settings stay in memory
    }
    const std::string text = PlayerSettingsFile::Format(_values);
    std::string failure;
    // The order matters: when the bad file cannot be set aside, the || skips the write, so that
    // file stays untouched and the next save tries again.
    if (!MoveAsideUnreadable(path, failure) ||
        !System::WriteFileAtomic(path, std::vector<uint8_t>(text.begin(), text.end()), true,
                                 &failure)) {
        _writeFailures.Failed(path, failure, DateTime::Now());
        return;
    }
    _writeFailures.Succeeded(path);
}

bool PlayerSettings::MoveAsideUnreadable(const std::string& path, std::string& failure) {
    if (!_unreadable) {
        return true;
    }
    if (!UnreadableCopies::SetAsideBeforeWrite(path, "settings file", failure)) {
        return false;
    }
    // Cleared only once the bad file is out of the way; if the write that follows fails, a later
    // save goes straight to writing.
    _unreadable = false;
    return true;
}

// Resets to the plain struct values, not Defaults(), so the device is not asked; its defaults
// arrive with Initialize.
const bool PlayerSettings::_startStateRegistered =
    StartState::Register(StartState::Stage::Values, [] {
        _values = PlayerSettingsValues{};
        _unreadable = false;
        _writeFailures.Clear();
    });
