// Device and operating-system services: language, platform, screen, sleep, links, quit, the
// vibration motor, the reduced-motion preference, the data directories and file access.
// Backends install a SystemBackend; the file functions are plain POSIX and shared by every
// backend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/screen.h"

enum class SystemLanguage { Unknown, English, Korean, Japanese, Chinese, French, German, Spanish };
enum class RuntimePlatform { Android, IPhonePlayer, Other };
enum class ScreenOrientation { Portrait, Landscape };
enum class SleepTimeout { SystemSetting, NeverSleep };

class SystemBackend : public ScreenSource {
public:
    virtual ~SystemBackend() = default;
    virtual SystemLanguage Language() const = 0;
    virtual RuntimePlatform Platform() const = 0;
    virtual void SetSleepTimeout(SleepTimeout timeout) = 0;
    virtual void OpenURL(const std::string& address) = 0;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    // The per-app save directory and the application data directory, each ending in "/".
    virtual std::string PersistentDataPath() const = 0;
    virtual std::string DataPath() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // Whether this run may change the data files (a second browser tab of the game may not).
    virtual bool MayWriteFiles() const { return true; }
    // A data file was replaced or deleted: where files live in a store of their own (the
    // browser's), this is when they go there.
    virtual void FilesChanged() {}
    // Whether durable writes wait for the disk (fsync). A simulator's throw-away folders need
    // not, and its long runs would otherwise wait on the disk at every save.
    virtual bool SyncsWrites() const { return true; }
    // A short message to the player over the game's picture, as a phone's toast; it fades by
    // itself and a new one replaces it.
    virtual void ShowNotice(const std::string& text) = 0;
    // The local wall clock (see System::LocalClockTicks); the real one unless a backend
    // keeps time of its own.
    virtual int64_t LocalClockTicks() const;
    // Whether the device has a vibration motor the game may use (a phone); a desktop has none.
    virtual bool HasVibrator() const { return false; }
    // One vibration of about `milliseconds`; nothing where there is no motor.
    virtual void Vibrate(int /*milliseconds*/) {}
    // The player asked the system for less motion on screen (an accessibility setting).
    virtual bool PrefersReducedMotion() const { return false; }
};

struct System {
    static void Install(SystemBackend* backend);
    static SystemBackend& Backend();
    // Whether a backend is installed (Backend() stops the program when none is).
    static bool HasBackend();

    static SystemLanguage systemLanguage() { return Backend().Language(); }
    static RuntimePlatform platform() { return Backend().Platform(); }
    static int screenWidth() { return Backend().ScreenWidth(); }
    static int screenHeight() { return Backend().ScreenHeight(); }
    static ScreenOrientation orientation() {
        return screenHeight() >= screenWidth() ? ScreenOrientation::Portrait
                                               : ScreenOrientation::Landscape;
    }
    static void setSleepTimeout(SleepTimeout timeout) { Backend().SetSleepTimeout(timeout); }
    static void OpenURL(const std::string& address) { Backend().OpenURL(address); }
    static void Quit() { Backend().Quit(); }
    static std::string persistentDataPath() { return Backend().PersistentDataPath(); }
    static std::string dataPath() { return Backend().DataPath(); }
    static void SetClipboardText(const std::string& text) { Backend().SetClipboardText(text); }
    static void ShowNotice(const std::string& text) { Backend().ShowNotice(text); }
    static bool hasVibrator() { return Backend().HasVibrator(); }
    static void Vibrate(int milliseconds) { Backend().Vibrate(milliseconds); }
    static bool prefersReducedMotion() { return Backend().PrefersReducedMotion(); }

    // Parses a POSIX locale name ("ko_KR.UTF-8", "en_US", "C") into a language.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    // What stands at a path, without following a last symbolic link.
    enum class FileKind { Missing, Regular, Directory, SymbolicLink, Fifo, Device, Socket, Other };
    static FileKind KindOf(const std::string& path);
    static const char* FileKindName(FileKind kind);

    // True only for a regular file (a link to one counts: existence follows links).
    static bool FileExists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    // Creates the directory and its missing parents; true when it exists afterwards.
    static bool CreateDirectories(const std::string& path);
    // The names in a directory (no "." or ".."), in no particular order; empty when unreadable.
    static std::vector<std::string> FileNames(const std::string& directory);
    // The whole file, or nothing when it cannot be read, is larger than maxBytes, or is not a
    // regular file (links are not followed, and a FIFO or device is never opened for reading
    // in a way that could block). `failure`, when given, receives the reason.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path,
                                                        size_t maxBytes = 16u << 20,
                                                        std::string* failure = nullptr);
    // Replaces the file so that at every instant it holds the complete old or the complete new
    // bytes: a temporary file of its own in the same directory (a name no other writer uses,
    // created exclusively, never through a link), flushed and synced (when durable), renamed
    // over the old one, then the directory synced. Returns false, leaving the old file, on
    // error; `failure`, when given, receives the reason.
    // The backend may turn the syncing off (SyncsWrites); the rest stays atomic.
    // A backend may also forbid this run any writes (MayWriteFiles); it hears of every change.
    static bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                                bool durable = true, std::string* failure = nullptr);
    // Removes the temporary files that writers of `path` left behind when they died. Those of a
    // process still running are left alone.
    static void RemoveAbandonedTemporaries(const std::string& path);
    // Renames `from` (whatever it is) to `to` unless something already stands at `to`.
    static bool MoveAside(const std::string& from, const std::string& to,
                          std::string* failure = nullptr);
    static bool DeleteFile(const std::string& path);
    // False when the backend has turned the syncing of durable writes off.
    static bool WritesAreSynced();
    // False when the backend lets this run change no files (SystemBackend::MayWriteFiles).
    static bool MayWriteFiles();
    // Tells the backend that a data file was replaced, moved or deleted.
    static void FilesChanged();

    // The local wall-clock time as 100-nanosecond ticks since 0001-01-01 00:00: the backend's
    // clock (the simulator's is virtual), or the real one when no backend is installed.
    static int64_t LocalClockTicks();
    // The real local wall-clock time in the same ticks.
    static int64_t RealLocalClockTicks();
};
