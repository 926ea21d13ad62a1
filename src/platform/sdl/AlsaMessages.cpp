/*
 * Turns the sound library's error callbacks into single lines in the debug log. Report is compiled
 * in every build and can be called without the library; Handler and its registration need ALSA.
 */
#include "platform/sdl/AlsaMessages.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/log.h"

#ifdef PLIMBO_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace {
#ifdef PLIMBO_HAVE_ALSA
void Handler(const char* file, int line, const char* function, int error, const char* format, ...) {
    char message[512];
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 511 characters plus the terminator.
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    AlsaMessages::Report(file, line, function, error, message);
}
#endif
}  // namespace

namespace AlsaMessages {

void SendToDebugLog() {
#ifdef PLIMBO_HAVE_ALSA
    snd_lib_error_set_handler(&Handler);
#endif
}

void Report(const char* file, int line, const char* function, int error, const char* message) {
    std::string text = std::string("ALSA: ") + (file != nullptr ? file : "?") + ":" +
                       std::to_string(line) + " (" + (function != nullptr ? function : "?") + ") " +
                       (message != nullptr ? message : "");
    // ALSA reports errors as negative errno values while strerror expects positive ones, so -2 is
    // looked up as 2. Zero adds no error text.
    if (error != 0) {
        text += std::string(": ") + std::strerror(error < 0 ? -error : error);
    }
    Log::Debug(text);
}

}  // namespace AlsaMessages
