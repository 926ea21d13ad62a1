#include "platform/sdl/VideoDriverCheck.h"

#include <string_view>

bool VideoDriverCheck::Usable(const char* current, const char* requested) {
    if (current == nullptr) {
        return false;
    }
    if (requested != nullptr && *requested != '\0') {
        return true;  // asked for: a test harness or a capture knows what it does
    }
    const std::string_view driver = current;
    return driver != "offscreen" && driver != "dummy";
}
