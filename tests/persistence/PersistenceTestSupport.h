// Test fixtures for the save code: a throw-away directory, a system backend whose data
// directories point into it, and a capture of the log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/system.h"

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return _path; }
    // The path of `name` inside the directory, as text.
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

// The headless device with its data directories in the given one, installed for its lifetime.
// The directory is handed out as given, without the "/" the headless backend would add, so
// that the save code's own handling of a bare directory is what the tests see.
class FakeSystem : public HeadlessSystem {
public:
    explicit FakeSystem(std::string dataDirectory,
                        RuntimePlatform platform = RuntimePlatform::Other);
    ~FakeSystem() override;

    std::string PersistentDataPath() const override { return _dataDirectory; }
    std::string DataPath() const override { return _dataDirectory; }
    bool MayWriteFiles() const override { return writable; }

    bool writable = true;

private:
    std::string _dataDirectory;
};

// Collects the log's entries while it lives.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& entries() const { return _entries; }
    size_t Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
