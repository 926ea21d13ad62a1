/*
 * Reads the pop-up shown, the play count and the interstitial counters from the application's
 * global objects, and replaces what is absent with null or 0 so that a dump works before those
 * objects exist.
 */
#include "tools/sim/SimDumpFlow.h"

#include <utility>

#include "app/Main.h"
#include "persistence/UserData.h"
#include "ui/howtoplay/HowToPlay.h"
#include "ui/popup/PopUp.h"
#include "ui/popup/PopUpController_Imp.h"

namespace {
// Compares addresses with the controller's fields. Null means no pop-up or no controller;
// "unknown" means one is shown that the table lacks, so a new pop-up needs a row.
const char* PopUpName(const PopUp* shown) {
    const PopUpController_Imp* controller = PopUpController_Imp::_instance;
    if (shown == nullptr || controller == nullptr) {
        return nullptr;
    }
    const std::pair<const PopUp*, const char*> named[] = {
        {controller->_quit, "quit"},
        {controller->_pause, "pause"},
        {controller->_requestRating, "rating"},
        {controller->_requestFacebook, "facebook"},
        {controller->_howToPlay, "howtoplay"},
        {controller->_settings, "settings"},
    };
    for (const auto& [popUp, name] : named) {
        if (popUp == shown) {
            return name;
        }
    }
    return "unknown";
}
}  // namespace

void DumpPopUp(const SimContext& /*sim*/, DumpFields& fields) {
    const char* name = PopUpName(PopUpController::_currentPopUp);
    // A null char pointer cannot become a JSON string, so JSON null is chosen explicitly.
    fields["popup"] = name != nullptr ? DumpFields(name) : DumpFields();
}

void DumpPlayCount(const SimContext& /*sim*/, DumpFields& fields) {
    fields["playCount"] = UserData::_PlayCount();
}

void DumpInterstitial(const SimContext& /*sim*/, DumpFields& fields) {
    const Main* main = Main::_main;
    // Without Main both numbers are 0, not null.
    fields["interstitial"] = {
        {"chance", SimDump::JsonFloat(main != nullptr ? main->_interstitialChance_Current : 0.0f)},
        {"elapsed",
         SimDump::JsonFloat(main != nullptr ? main->_interstitialChance_ElapsedTime : 0.0f)}};
}
