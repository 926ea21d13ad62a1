// The settings the player chooses in the settings pop-up: the chains' colors, reduced motion and
// vibration on touch. They live in a small file of their own, "settings" in the save folder,
// beside the five records (sound stays in the record it has always been in). Like those
// records, each setter writes the whole file at once; a missing file gives the defaults, and a
// file that is not a settings file gives them too, with one error in the log, and is moved
// aside before the first write over it. Defaults that depend on the device: reduced motion
// follows the system's own preference, vibration is on where the device can vibrate.
#pragma once

#include <string>

#include "persistence/PlayerSettingsFile.h"
#include "persistence/SaveFailureLog.h"

class PlayerSettings {
public:
    static constexpr const char* kFileName = "settings";

    // Reads the file from the save folder; after AppConfig::Initialize.
    static void Initialize();

    static bool _ColorBlindSafe() { return _values.colorBlindSafe; }
    static void Set_ColorBlindSafe(bool value);
    static bool _ReducedMotion() { return _values.reducedMotion; }
    static void Set_ReducedMotion(bool value);
    // The chosen value; it only acts where the device can vibrate.
    static bool _Vibration() { return _values.vibration; }
    static void Set_Vibration(bool value);
    // Whether the device vibrates at all; the pop-up shows the setting only where it does.
    static bool _CanVibrate();

    // What a player who never chose gets on this device.
    static PlayerSettingsValues Defaults();

private:
    static void Save();
    // The file's path, or empty when the save folder is not configured.
    static std::string Path();
    static bool MoveAsideUnreadable(const std::string& path, std::string& failure);

    static inline PlayerSettingsValues _values;
    // The file at the path failed to load and still stands there.
    static inline bool _unreadable = false;
    static inline SaveFailureLog _writeFailures;
    static const bool _startStateRegistered;  // see platform/startstate.h
};
