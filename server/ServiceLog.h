// One line per event on stderr, with the time; never a token, a body or a header.
#pragma once

#include <string>

namespace ServiceLog {
void Info(const std::string& message);
void Warn(const std::string& message);
}  // namespace ServiceLog
