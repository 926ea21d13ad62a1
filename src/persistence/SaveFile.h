// One save file on disk: loading it as the game does (missing, readable, or damaged and
// replaced by defaults) and replacing it atomically. Damaged covers everything that is not a
// sound record of the right class with values play can produce: an unreadable file, a
// directory, FIFO or link at its name, a malformed stream, another class, impossible values.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "persistence/SaveData.h"

class SaveFile {
public:
    enum class Status { Ok, Missing, Defaulted };

    template <typename T>
    struct Loaded {
        Status status = Status::Missing;
        std::shared_ptr<T> record;  // never null: the file's record or a new default one
        std::string reason;         // why a damaged file was defaulted
    };

    // Save records are tiny; a larger file is damaged, and is not read into memory.
    static constexpr size_t kMaxBytes = size_t{1} << 20;

    // For each of the five record classes. Nothing is written, whatever the outcome.
    template <typename T>
    static Loaded<T> Load(const std::string& path);
    // Writes the record through a synced temporary file renamed over the old one, so that the
    // file always holds the whole old or the whole new record. False when it could not, with
    // the reason in `failure` when given.
    static bool Store(const std::string& path, const SaveData& data,
                      std::string* failure = nullptr);

    static const char* StatusName(Status status);
};
