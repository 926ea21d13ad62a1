// Opening one of the configured web addresses with the system's link opener.
#pragma once

#include <string>

#include "persistence/AppConfig.h"

namespace AddressOpener {
// Opens the address, or logs which one the build left unset ("OWNER: no address for NAME") and
// opens nothing.
void Open(const AppConfig::Text& address, const std::string& owner, const std::string& name);
}  // namespace AddressOpener
