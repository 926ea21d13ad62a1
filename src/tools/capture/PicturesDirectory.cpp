/*
 * Chooses the pictures folder from two environment variables and builds a file name from the local
 * time, stepping past names already taken. Folders leave here ending in "/", because the file name
 * is appended to them directly.
 */
#include "tools/capture/PicturesDirectory.h"

#include <cstdlib>
#include <ctime>

#include "engine/log.h"
#include "platform/system.h"

namespace {
constexpr int kMaxSuffix = 10000;

// The path must not be empty, since back() needs a last character; the callers test that first.
std::string WithSlash(std::string path) {
    if (path.back() != '/') {
        path.push_back('/');
    }
    return path;
}

// An unset variable reads as an empty string, so unset and empty are treated alike.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}
}  // namespace

std::string ResolvePicturesDirectory(const std::string& xdgPicturesDir, const std::string& home) {
    if (!xdgPicturesDir.empty()) {
        if (System::CreateDirectories(xdgPicturesDir)) {
            return WithSlash(xdgPicturesDir);
        }
        Log::Warning("Cannot use the pictures directory " + xdgPicturesDir);
    }
    // Unlike the XDG folder, this one is used only if it exists and is not created.
    if (!home.empty() && System::DirectoryExists(WithSlash(home) + "Pictures")) {
        return WithSlash(home) + "Pictures/";
    }
    return "./";
}

std::string PicturesDirectory() {
    return ResolvePicturesDirectory(Env("XDG_PICTURES_DIR"), Env("HOME"));
}

std::string NewPicturePath(const std::string& directory, const std::string& stamp) {
    const std::string stem = directory + "plimbo-capture-" + stamp;
    std::string path = stem + ".png";
    // With the plain name and "-2" taken, the loop stops at "-3".
    for (int suffix = 2; System::FileExists(path) && suffix <= kMaxSuffix; ++suffix) {
        path = stem + "-" + std::to_string(suffix) + ".png";
    }
    return path;
}

std::string PictureStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string(text, length);
}
