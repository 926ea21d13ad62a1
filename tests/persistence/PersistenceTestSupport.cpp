/*
 * Gives the save tests a scratch directory, an installed system backend, a log sink and raw file
 * access. The backend and the sink sit in process-wide slots: a constructor fills its slot and the
 * destructor clears it instead of restoring what was there, so two of a kind must not overlap.
 * Declare the directory before the backend that points into it, so that it is removed last.
 */
#include "persistence/PersistenceTestSupport.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

TempDirectory::TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plimbo-save-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    _path = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

FakeSystem::FakeSystem(std::string dataDirectory, RuntimePlatform platform)
    : HeadlessSystem({.platform = platform, .dataDirectory = dataDirectory}),
      _dataDirectory(std::move(dataDirectory)) {
    System::Install(this);
}

FakeSystem::~FakeSystem() {
    System::Install(nullptr);
}

LogCapture::LogCapture() {
    Log::SetSink([this](LogLevel level, std::string_view message) {
        _entries.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink({});
}

size_t LogCapture::Count(LogLevel level) const {
    size_t count = 0;
    for (const Entry& entry : _entries) {
        count += entry.level == level ? 1 : 0;
    }
    return count;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}
