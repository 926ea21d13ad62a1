/*
 * Connects setting names and value words to the game's setters and getters through one table,
 * which both the script command and the settings dump walk. A new row is therefore accepted and
 * dumped at once, but the unknown-setting message lists the names by hand and has to be extended
 * with it.
 */
#include "tools/sim/SimSettings.h"

#include <array>
#include <string>
#include <string_view>

#include "persistence/PlayerSettings.h"
#include "tools/sim/ScriptError.h"
#include "tools/sim/SimContext.h"
#include "ui/SettingsActions.h"

namespace {
// `off` and `on` are the words for false and true: for motion, "reduced" is true and "full" is
// false.
struct Setting {
    std::string_view name;
    std::string_view off;
    std::string_view on;
    void (*set)(bool);
    bool (*get)();
};

constexpr std::array<Setting, 3> kSettings = {{
    {"colors", "standard", "colorblind", &SettingsActions::SetColorBlindSafe,
     &PlayerSettings::_ColorBlindSafe},
    {"motion", "full", "reduced", &SettingsActions::SetReducedMotion,
     &PlayerSettings::_ReducedMotion},
    {"vibration", "off", "on", &SettingsActions::SetVibration, &PlayerSettings::_Vibration},
}};
}  // namespace

SimAction CompileSetting(const ScriptArgs& args) {
    const std::string& name = args.Word(0);
    const std::string& value = args.Word(1);
    for (const Setting& setting : kSettings) {
        if (name != setting.name) {
            continue;
        }
        if (value != setting.off && value != setting.on) {
            throw ScriptError("\"" + value + "\" is not a value of " + name + " (" +
                              std::string(setting.off) + " or " + std::string(setting.on) + ")");
        }
        // The action keeps its own copies of the setter and the bool, so it does not depend on
        // args when it runs later: "motion reduced" becomes SetReducedMotion(true).
        return [set = setting.set, on = value == setting.on](SimContext&) { set(on); };
    }
    throw ScriptError("\"" + name + "\" is not a setting (colors, motion, vibration)");
}

void DumpSettings(const SimContext& /*sim*/, DumpFields& fields) {
    DumpFields settings = DumpFields::object();
    for (const Setting& setting : kSettings) {
        settings[std::string(setting.name)] = std::string(setting.get() ? setting.on : setting.off);
    }
    fields["settings"] = std::move(settings);
}

void DumpVibrations(const SimContext& sim, DumpFields& fields) {
    DumpFields vibrations = DumpFields::array();
    for (const int milliseconds : sim.system().TakeNewVibrations()) {
        vibrations.push_back(milliseconds);
    }
    fields["vibrations"] = std::move(vibrations);
}
