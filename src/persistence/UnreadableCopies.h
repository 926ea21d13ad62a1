// A save file that failed to load is never written over: before the first write the game moves
// it aside, in the same folder, under a name that says so and when ("d1.unreadable-
// 20261225T051933"), so that nothing the game could not read is lost by its next save. Only
// the newest few such copies of each file are kept; the oldest beyond them go.
#pragma once

#include <optional>
#include <string>

#include "persistence/DateTime.h"

class UnreadableCopies {
public:
    static constexpr int kKeptCopies = 3;
    static constexpr const char* kTag = ".unreadable-";

    // Moves whatever stands at `path` aside; the copy's path, or nothing (and why, in
    // `failure`) when it could not be moved.
    static std::optional<std::string> MoveAside(const std::string& path, DateTime now,
                                                std::string* failure);
};
