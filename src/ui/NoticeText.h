// The few texts this edition shows in a notice where a phone would show nothing, in the two
// languages of the text tables: Korean for a Korean device, English for every other.
#pragma once

#include <string>

#include "platform/system.h"

namespace NoticeText {
// A button whose page this build was not given an address for.
std::string NoAddress(SystemLanguage language);
// The first save of a run that fails (a read-only or full data folder); play goes on.
std::string SaveFailed(SystemLanguage language);
// A second copy started on a data folder another copy is using; it exits.
std::string AlreadyRunning(SystemLanguage language);
}  // namespace NoticeText
