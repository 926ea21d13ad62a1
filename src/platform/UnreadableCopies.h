// A save file that failed to load is never written over: before the first write the game moves
// it aside, in the same folder, under a name that says so, which copy it is and when
// ("d1.unreadable-4-20261225T051933"), so that nothing the game could not read is lost by its
// next save. Only the newest few such copies of each file are kept; the oldest beyond them go.
// Copies are told apart by their number, counted up from the highest one present, never by
// their time: a clock set back must not make an old copy look newer than the ones after it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/DateTime.h"

class UnreadableCopies {
public:
    static constexpr int kKeptCopies = 3;
    static constexpr const char* kTag = ".unreadable-";

    // Moves whatever stands at `path` aside; the copy's path, or nothing (and why, in
    // `failure`) when it could not be moved.
    static std::optional<std::string> MoveAside(const std::string& path, DateTime now,
                                                std::string* failure);
    // Before the first write over a file that could not be read: moves it aside now, logging
    // where (`what` names the file to the reader: "save file", "settings file"). True when
    // nothing is left to keep (moved, or gone meanwhile); false, with the reason in
    // `failure`, when it stays and must not be written over.
    static bool SetAsideBeforeWrite(const std::string& path, const std::string& what,
                                    std::string& failure);

    // The number in a copy's name after the tag: "4-20261225T051933" is 4. Names of earlier
    // builds ("20261225T051933", "20261225T051933-2") have none: they are older than every
    // numbered copy.
    static std::optional<uint64_t> Sequence(const std::string& afterTag);
};
