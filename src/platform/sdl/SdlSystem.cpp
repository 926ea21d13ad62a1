/*
 * Answers the engine's questions about the desktop through SDL, the environment and the user
 * database. The language and the data path are worked out once, in the constructor, and later
 * calls return the stored values. The directory itself is made only when its path is first asked
 * for. Failures to make it, open an address, set the clipboard or show a message box are logged,
 * not reported to the caller.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/log.h"
#include "platform/sdl/Letterbox.h"

namespace {
// An environment variable, or empty when it is unset.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    // std::string must not be built from a null pointer; an unset variable therefore reads the
    // same as an empty one.
    return value != nullptr ? std::string(value) : std::string();
}

std::string WithSlash(std::string path) {
    // An empty path would become "/", the root, so callers test for empty first.
    if (path.empty() || path.back() != '/') {
        path.push_back('/');
    }
    return path;
}

std::string HomeDirectory() {
    std::string home = Env("HOME");
    if (home.empty()) {
        // The entry lives in storage that a later lookup may overwrite, so its directory is copied
        // out.
        if (const passwd* entry = ::getpwuid(::getuid())) {
            home = entry->pw_dir != nullptr ? entry->pw_dir : "";
        }
    }
    return home;
}

// The first of the desktop's preferred locales, as "ll_CC"; empty when it names none.
std::string PreferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string locale;
    if (locales != nullptr && locales[0].language != nullptr) {
        locale = locales[0].language;
        if (locales[0].country != nullptr) {
            locale += std::string("_") + locales[0].country;
        }
    }
    // Both strings belong to this allocation, so they are copied into locale before it is freed.
    SDL_free(locales);
    return locale;
}
}  // namespace

SdlSystem::SdlSystem() : _language(DetectLanguage()), _dataPath(ResolveDataPath()) {}

int SdlSystem::ScreenWidth() const {
    return Letterbox::kLogicalWidth;
}
int SdlSystem::ScreenHeight() const {
    return Letterbox::kLogicalHeight;
}

SystemLanguage SdlSystem::DetectLanguage() {
    std::string locale = PreferredLocale();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first non-empty source wins: with no desktop locale and only LANG=ko_KR.UTF-8 set,
        // that whole string is passed on.
        if (locale.empty()) {
            locale = Env(name);
        }
    }
    return System::LanguageFromLocale(locale);
}

std::string SdlSystem::ResolveDataPath() {
    if (const std::string overridden = Env("PLIMBO_DATA_DIR"); !overridden.empty()) {
        return WithSlash(overridden);
    }
    // The XDG rules ignore a relative data home.
    if (const std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') {
        return WithSlash(xdg) + "plimbo/";
    }
    const std::string home = HomeDirectory();
    if (home.empty()) {
        Log::Warning("No home directory; saves go to ./plimbo/");
        return "./plimbo/";
    }
    return WithSlash(home) + ".local/share/plimbo/";
}

std::string SdlSystem::PersistentDataPath() const {
    if (!_dataPathChecked) {
        // Set before the attempt, so a failure is logged once, never retried, and the path is
        // returned regardless.
        _dataPathChecked = true;
        if (!System::CreateDirectories(_dataPath)) {
            Log::Error("Cannot create the data directory " + _dataPath);
        }
    }
    return _dataPath;
}

void SdlSystem::SetSleepTimeout(SleepTimeout timeout) {
    if (timeout == SleepTimeout::NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void SdlSystem::OpenURL(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Cannot open " + address + ": " + SDL_GetError());
    }
}

void SdlSystem::ShowNotice(const std::string& text) {
    if (_noticeDisplay) {
        _noticeDisplay(text);
    } else {
        Log::Info("Notice: " + text);
    }
}

void SdlSystem::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("Cannot set the clipboard: ") + SDL_GetError());
    }
}

void SdlSystem::ShowAlreadyRunning(const std::string& text) const {
    // Logged first, so the message is kept even when no box can be shown.
    Log::Error(text + " (the data folder " + _dataPath + " is in use)");
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "PLIMBO", text.c_str(), nullptr) !=
        0) {
        Log::Warning(std::string("Cannot show a message box: ") + SDL_GetError());
    }
}
