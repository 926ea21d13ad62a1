#include "tools/sim/TemporaryDirectory.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/log.h"

std::optional<TemporaryDirectory> TemporaryDirectory::Create(const std::string& prefix) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    const std::string pattern =
        (error ? std::filesystem::path("/tmp") : base) / (prefix + "XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        Log::Error("Cannot create a temporary directory at " + pattern);
        return std::nullopt;
    }
    return TemporaryDirectory(std::string(name.data()));
}

TemporaryDirectory::~TemporaryDirectory() {
    if (_path.empty()) {
        return;
    }
    std::error_code error;
    std::filesystem::remove_all(_path, error);
    if (error) {
        Log::Warning("Cannot remove the temporary directory " + _path + ": " + error.message());
    }
}
