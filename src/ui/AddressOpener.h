// Opening one of the configured web addresses with the system's link opener.
#pragma once

#include <string>

#include "persistence/AppConfig.h"

namespace AddressOpener {
// Opens the address. An address the build left unset or empty opens nothing: the log says
// which one ("OWNER: no address for NAME") and a notice tells the player.
void Open(const AppConfig::Text& address, const std::string& owner, const std::string& name);
}  // namespace AddressOpener
