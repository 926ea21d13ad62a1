// The sound library under SDL's ALSA driver prints its own lines to standard error when no
// sound card answers, nine of them on a machine without one. The game already says once that
// it runs muted, so the library's lines go to the log's debug level instead.
#pragma once

namespace AlsaMessages {
// Routes the library's messages into the log from now on. Does nothing in builds without it.
void SendToDebugLog();
// One message as the library's handler receives it, with its printf arguments expanded.
void Report(const char* file, int line, const char* function, int error, const char* message);
}  // namespace AlsaMessages
