#include "ui/AddressOpener.h"

#include "platform/log.h"
#include "platform/system.h"

namespace AddressOpener {

void Open(const AppConfig::Text& address, const std::string& owner, const std::string& name) {
    if (!address.has_value()) {
        Log::Warning(owner + ": no address for " + name);
        return;
    }
    System::OpenURL(*address);
}

}  // namespace AddressOpener
