// A fresh, private directory that is removed with everything in it when this object goes.
#pragma once

#include <optional>
#include <string>

class TemporaryDirectory {
public:
    // Creates "<system temporary directory>/<prefix>XXXXXX"; nothing when that fails (logged).
    static std::optional<TemporaryDirectory> Create(const std::string& prefix);
    // The same in memory (the system's shared-memory folder, a tmpfs), where writes never
    // wait for a disk; in the system temporary directory where there is none.
    static std::optional<TemporaryDirectory> CreateInMemory(const std::string& prefix);

    TemporaryDirectory(TemporaryDirectory&& other) noexcept : _path(std::move(other._path)) {
        other._path.clear();
    }
    TemporaryDirectory& operator=(TemporaryDirectory&&) = delete;
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return _path; }

private:
    explicit TemporaryDirectory(std::string path) : _path(std::move(path)) {}
    std::string _path;
};
