/*
 * Hands a configured address to the system's link opener; emptiness is tested as well as presence
 * because a set address may still be an empty string.
 */
#include "ui/AddressOpener.h"

#include "engine/log.h"
#include "platform/system.h"
#include "ui/NoticeText.h"

namespace AddressOpener {

void Open(const AppConfig::Text& address, const std::string& owner, const std::string& name) {
    if (!address.has_value() || address->empty()) {
        Log::Warning(owner + ": no address for " + name);
        System::ShowNotice(NoticeText::NoAddress(System::systemLanguage()));
        return;
    }
    System::OpenURL(*address);
}

}  // namespace AddressOpener
