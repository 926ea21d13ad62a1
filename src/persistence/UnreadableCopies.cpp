#include "persistence/UnreadableCopies.h"

#include <algorithm>
#include <vector>

#include "engine/log.h"
#include "platform/system.h"

namespace {
// Two copies of one second get "-2", "-3", ...; past this the move gives up.
constexpr int kMaxSameSecond = 99;
constexpr size_t kTimeLength = 15;  // "YYYYMMDDTHHMMSS"

// The existing copies of `path`, oldest first (their names sort by time).
std::vector<std::string> CopiesOf(const std::string& directory, const std::string& base) {
    const std::string prefix = base + UnreadableCopies::kTag;
    std::vector<std::string> copies;
    for (const std::string& name : System::FileNames(directory)) {
        if (name.compare(0, prefix.size(), prefix) == 0) {
            copies.push_back(name);
        }
    }
    // By the time in the name, then by the "-N" of the same second (none first).
    const size_t timeEnd = prefix.size() + kTimeLength;
    std::sort(copies.begin(), copies.end(), [timeEnd](const std::string& a, const std::string& b) {
        const int byTime = a.compare(0, timeEnd, b, 0, timeEnd);
        if (byTime != 0) {
            return byTime < 0;
        }
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return copies;
}

// Makes room for one more copy: the oldest go while kKeptCopies or more remain.
void Prune(const std::string& directory, const std::string& base) {
    std::vector<std::string> copies = CopiesOf(directory, base);
    const size_t keep = UnreadableCopies::kKeptCopies - 1;
    for (size_t i = 0; i + keep < copies.size(); ++i) {
        const std::string old = directory + copies[i];
        if (System::DeleteFile(old)) {
            Log::Warning("Removed the oldest unreadable copy " + old + "; " +
                         std::to_string(UnreadableCopies::kKeptCopies) + " are kept");
        }
    }
}
}  // namespace

std::optional<std::string> UnreadableCopies::MoveAside(const std::string& path, DateTime now,
                                                       std::string* failure) {
    const size_t slash = path.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = path.substr(directory.size());
    Prune(directory.empty() ? "./" : directory, base);
    const std::string stem = path + kTag + now.CompactText();
    std::string copy = stem;
    for (int n = 2; n <= kMaxSameSecond + 1; ++n) {
        if (System::MoveAside(path, copy, failure)) {
            return copy;
        }
        if (System::KindOf(copy) == System::FileKind::Missing) {
            return std::nullopt;  // the move itself failed, not the name
        }
        copy = stem + "-" + std::to_string(n);
    }
    return std::nullopt;
}
