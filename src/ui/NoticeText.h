// The few texts this edition shows in a notice where a phone would show nothing, in the two
// languages of the text tables: Korean for a Korean device, English for every other.
#pragma once

#include <string>

#include "platform/system.h"

namespace NoticeText {
// A button whose page this build was not given an address for.
std::string NoAddress(SystemLanguage language);
}  // namespace NoticeText
