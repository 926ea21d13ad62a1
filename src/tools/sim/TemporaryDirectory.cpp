/*
 * Makes a uniquely named directory and deletes its whole tree when the owning object goes. Both
 * factories build the name through MakeUnder; CreateInMemory falls back to Create when shared
 * memory cannot be used.
 */
#include "tools/sim/TemporaryDirectory.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/log.h"

namespace {
std::optional<std::string> MakeUnder(const std::filesystem::path& base, const std::string& prefix) {
    const std::string pattern = base / (prefix + "XXXXXX");
    // mkdtemp replaces the six X's in place, so it needs a writable copy ending in a null
    // character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        return std::nullopt;
    }
    return std::string(name.data());
}
}  // namespace

std::optional<TemporaryDirectory> TemporaryDirectory::Create(const std::string& prefix) {
    std::error_code error;
    const std::filesystem::path found = std::filesystem::temp_directory_path(error);
    const std::filesystem::path base = error ? std::filesystem::path("/tmp") : found;
    if (std::optional<std::string> made = MakeUnder(base, prefix)) {
        return TemporaryDirectory(std::move(*made));
    }
    Log::Error("Cannot create a temporary directory at " + (base / (prefix + "XXXXXX")).string());
    return std::nullopt;
}

std::optional<TemporaryDirectory> TemporaryDirectory::CreateInMemory(const std::string& prefix) {
    if (std::optional<std::string> made = MakeUnder("/dev/shm", prefix)) {
        return TemporaryDirectory(std::move(*made));
    }
    return Create(prefix);
}

TemporaryDirectory::~TemporaryDirectory() {
    // A moved-from object has an empty path and must leave the directory to its new owner.
    if (_path.empty()) {
        return;
    }
    // With an error code, a failed removal is logged instead of thrown out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(_path, error);
    if (error) {
        Log::Warning("Cannot remove the temporary directory " + _path + ": " + error.message());
    }
}
