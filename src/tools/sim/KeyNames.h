// The key names a script uses: back (the device back key, Escape), menu, space, the arrows,
// return, letters and digits.
#pragma once

#include <optional>
#include <string_view>

#include "engine/input.h"

std::optional<KeyCode> KeyFromName(std::string_view name);
