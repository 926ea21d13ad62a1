// Device and operating-system services: language, platform, screen, sleep, links, quit, the
// data directories and file access. Backends install a SystemBackend; the file functions are
// plain POSIX and shared by every backend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class SystemLanguage { Unknown, English, Korean, Japanese, Chinese, French, German, Spanish };
enum class RuntimePlatform { Android, IPhonePlayer, Other };
enum class ScreenOrientation { Portrait, Landscape };
enum class SleepTimeout { SystemSetting, NeverSleep };

class SystemBackend {
public:
    virtual ~SystemBackend() = default;
    virtual SystemLanguage Language() const = 0;
    virtual RuntimePlatform Platform() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual void SetSleepTimeout(SleepTimeout timeout) = 0;
    virtual void OpenURL(const std::string& address) = 0;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    // The per-app save directory and the application data directory, each ending in "/".
    virtual std::string PersistentDataPath() const = 0;
    virtual std::string DataPath() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // Whether durable writes wait for the disk (fsync). A simulator's throw-away folders need
    // not, and its long runs would otherwise wait on the disk at every save.
    virtual bool SyncsWrites() const { return true; }
    // A short message to the player over the game's picture, as a phone's toast; it fades by
    // itself and a new one replaces it.
    virtual void ShowNotice(const std::string& text) = 0;
};

struct System {
    static void Install(SystemBackend* backend);
    static SystemBackend& Backend();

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

    // Parses a POSIX locale name ("ko_KR.UTF-8", "en_US", "C") into a language.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    static bool FileExists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    // Creates the directory and its missing parents; true when it exists afterwards.
    static bool CreateDirectories(const std::string& path);
    // The whole file, or nothing when it cannot be read or is larger than maxBytes.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path,
                                                        size_t maxBytes = 16u << 20);
    // Replaces the file so that at every instant it holds the complete old or the complete new
    // bytes: a temporary file in the same directory, flushed and synced (when durable), renamed
    // over the old one, then the directory synced. Returns false, leaving the old file, on error.
    // The backend may turn the syncing off (SyncsWrites); the rest stays atomic.
    static bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                                bool durable = true);
    static bool DeleteFile(const std::string& path);
};
