/*
 * Moves a file to a numbered, time-stamped name beside it, after deleting the oldest of its
 * earlier copies. SetAsideBeforeWrite handles a missing file and the logging, and leaves the work
 * to MoveAside, which lists the copies, prunes them and tries numbers until a name is free. The
 * list is read once, before pruning, so the number of a copy just deleted still counts towards the
 * next one. Nothing is remembered between calls: the names in the folder are the only record.
 */
#include "platform/UnreadableCopies.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/log.h"
#include "platform/system.h"

namespace {
// Names taken meanwhile (another program's files) are skipped; past this the move gives up.
constexpr int kMaxAttempts = 100;
constexpr size_t kTimeLength = 15;  // "YYYYMMDDTHHMMSS"

struct Copy {
    std::string name;
    std::optional<uint64_t> sequence;
};

// Oldest first: the copies of earlier builds by the time in their names (then their "-N"),
// then the numbered ones by number.
bool Older(const Copy& a, const Copy& b, size_t tagEnd) {
    // With one number missing, the copy without it is the older; with both present, the smaller
    // number is. Equal numbers give false both ways, as std::sort requires.
    if (a.sequence || b.sequence) {
        return !a.sequence || (b.sequence && *a.sequence < *b.sequence);
    }
    const size_t timeEnd = tagEnd + kTimeLength;
    const int byTime = a.name.compare(0, timeEnd, b.name, 0, timeEnd);
    if (byTime != 0) {
        return byTime < 0;
    }
    // Length goes before text so that suffixes sort as numbers: "-2" comes before "-10", which
    // plain text order would reverse, and a name with no suffix comes first.
    return a.name.size() != b.name.size() ? a.name.size() < b.name.size() : a.name < b.name;
}

std::vector<Copy> CopiesOf(const std::string& directory, const std::string& base) {
    const std::string prefix = base + UnreadableCopies::kTag;
    std::vector<Copy> copies;
    for (const std::string& name : System::FileNames(directory)) {
        if (name.compare(0, prefix.size(), prefix) == 0) {
            copies.push_back({name, UnreadableCopies::Sequence(name.substr(prefix.size()))});
        }
    }
    std::sort(copies.begin(), copies.end(),
              [&prefix](const Copy& a, const Copy& b) { return Older(a, b, prefix.size()); });
    return copies;
}

// Makes room for one more copy: the oldest go while kKeptCopies or more remain.
void Prune(const std::string& directory, const std::vector<Copy>& copies) {
    const size_t keep = UnreadableCopies::kKeptCopies - 1;
    // Adding `keep` to the index, rather than subtracting it from the size, avoids unsigned
    // wrap-around when there are fewer copies than that. With five copies and `keep` at 2, indexes
    // 0 to 2 go and the newest two stay.
    for (size_t i = 0; i + keep < copies.size(); ++i) {
        const std::string old = directory + copies[i].name;
        if (System::DeleteFile(old)) {
            Log::Warning("Removed the oldest unreadable copy " + old + "; " +
                         std::to_string(UnreadableCopies::kKeptCopies) + " are kept");
        }
    }
}
}  // namespace

std::optional<uint64_t> UnreadableCopies::Sequence(const std::string& afterTag) {
    const size_t dash = afterTag.find('-');
    // Exactly a time's length must follow the first dash. "20261225T051933-2" has one character
    // there, so its leading digits are not taken for a number.
    if (dash == std::string::npos || dash == 0 || afterTag.size() - dash - 1 != kTimeLength) {
        return std::nullopt;
    }
    uint64_t value = 0;
    const char* end = afterTag.data() + dash;
    const auto [stop, error] = std::from_chars(afterTag.data(), end, value);
    // The digits must run right up to the dash: "4x" stops early and a number too large for 64
    // bits sets the error, and both count as unnumbered.
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

bool UnreadableCopies::SetAsideBeforeWrite(const std::string& path, const std::string& what,
                                           std::string& failure) {
    if (System::KindOf(path) == System::FileKind::Missing) {
        return true;
    }
    const std::optional<std::string> copy = MoveAside(path, DateTime::Now(), &failure);
    if (!copy) {
        // `failure` already holds what MoveAside put there, so the sentence is built around it.
        failure = "the unreadable file is kept, and cannot be moved aside: " + failure;
        return false;
    }
    Log::Warning("Moved the unreadable " + what + " " + path + " to " + *copy);
    return true;
}

std::optional<std::string> UnreadableCopies::MoveAside(const std::string& path, DateTime now,
                                                       std::string* failure) {
    const size_t slash = path.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = path.substr(directory.size());
    // A bare file name has no folder part, so the current folder is listed instead. The copy's own
    // path is still built from `path` as given.
    const std::string listed = directory.empty() ? "./" : directory;
    const std::vector<Copy> copies = CopiesOf(listed, base);
    Prune(listed, copies);
    // Numbering starts at 1 when no copy has a number; with copies 2 and 5 present, the next is 6.
    uint64_t next = 1;
    for (const Copy& c : copies) {
        if (c.sequence && *c.sequence >= next) {
            next = *c.sequence + 1;
        }
    }
    const std::string time = now.CompactText();
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt, ++next) {
        const std::string copy = path + kTag + std::to_string(next) + "-" + time;
        if (System::MoveAside(path, copy, failure)) {
            return copy;
        }
        // Something standing under the copy's name means the name is taken, and the next number is
        // worth trying. If nothing is there, another number would not help.
        if (System::KindOf(copy) == System::FileKind::Missing) {
            return std::nullopt;  // the move itself failed, not the name
        }
    }
    return std::nullopt;
}
