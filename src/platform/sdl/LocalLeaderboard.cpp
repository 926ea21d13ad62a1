/*
 * Keeps the best scores sorted in memory and mirrored in one text file. The constructor reads the
 * file once; after that memory leads, and Report changes memory first and then rewrites the whole
 * file from it. Parse turns text into a Board and Format turns a Board into text, neither touching
 * the disk or the members. Anything unreadable found while loading sets _damaged, which makes the
 * next write move the old file aside first.
 */
#include "platform/sdl/LocalLeaderboard.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "engine/log.h"
#include "platform/DateTime.h"
#include "platform/UnreadableCopies.h"
#include "platform/system.h"

namespace {
constexpr size_t kMaxFileBytes = 64 * 1024;  // ten lines need a few hundred bytes

// Reads two characters unchecked, so IsDate calls it only after its length and digit tests; "05"
// gives 0 * 10 + 5 = 5.
int TwoDigits(std::string_view text, size_t at) {
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// YYYY-MM-DD with a month and a day of the month that exist in some year.
bool IsDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    const int month = TwoDigits(text, 5);
    const int day = TwoDigits(text, 8);
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

struct ParsedLine {
    LeaderboardEntry entry;
    bool whole = true;  // false: its date could not be read
};

// "1234 2024-05-01", or "1234" for an entry whose date was lost before; a score whose date
// cannot be read ("1234 2024-05-0") is kept, undated.
std::optional<ParsedLine> ParseLine(std::string_view line) {
    const size_t space = line.find(' ');
    const std::string_view number = line.substr(0, space);
    ParsedLine parsed;
    const char* last = number.data() + number.size();
    // from_chars reports a number beyond int64_t as an error and stops at the first character that
    // is no digit. "12x4" therefore leaves end short of last, and the line is refused instead of
    // being kept as 12.
    const auto [end, error] = std::from_chars(number.data(), last, parsed.entry.score);
    if (number.empty() || error != std::errc{} || end != last) {
        return std::nullopt;
    }
    if (space == std::string_view::npos) {
        return parsed;
    }
    const std::string_view date = line.substr(space + 1);
    parsed.whole = IsDate(date);
    if (parsed.whole) {
        parsed.entry.date.assign(date);
    }
    return parsed;
}

// "posted 9c3e1f0a5b7d2e48": sixteen lowercase hexadecimal digits.
std::optional<uint64_t> ParsePosted(std::string_view line) {
    constexpr std::string_view kKey = "posted ";
    if (!line.starts_with(kKey) || line.size() != kKey.size() + 16) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (char c : line.substr(kKey.size())) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && !(c >= 'a' && c <= 'f')) {
            return std::nullopt;
        }
        // Sixteen digits of four bits fill the 64 bits exactly, so the product cannot overflow;
        // "9c" gives 9 * 16 + 12 = 156.
        value = value * 16 + static_cast<uint64_t>(digit ? c - '0' : c - 'a' + 10);
    }
    return value;
}

// Pads with zeros because ParsePosted accepts exactly sixteen digits; the buffer's seventeenth
// character is the terminator.
std::string PostedLine(uint64_t value) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(value));
    return std::string("posted ") + hex + "\n";
}

// Best first; a new score goes after the equal ones already there.
void Insert(std::vector<LeaderboardEntry>& entries, LeaderboardEntry entry) {
    // The comparison is reversed for descending order, so this finds the first entry with a lower
    // score: 30 put into 50, 30, 10 lands just before the 10. The entries must already be sorted.
    const auto at = std::upper_bound(
        entries.begin(), entries.end(), entry,
        [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
    entries.insert(at, std::move(entry));
    if (entries.size() > LocalLeaderboard::kKept) {
        // Cuts the lowest entry, which may be the one just inserted.
        entries.resize(LocalLeaderboard::kKept);
    }
}
}  // namespace

LocalLeaderboard::LocalLeaderboard(std::string path) : _path(std::move(path)) {
    Load();
}

void LocalLeaderboard::Load() {
    if (!System::FileExists(_path)) {
        return;  // nothing reported yet
    }
    const auto bytes = System::ReadFile(_path, kMaxFileBytes);
    // A failed read and a text that is no board both end as an empty result, so one branch handles
    // both.
    const auto parsed =
        bytes ? Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
              : std::nullopt;
    if (!parsed) {
        _damaged = true;
        Log::Warning("The local leaderboard " + _path +
                     " cannot be read; starting with an empty board, and the file is moved "
                     "aside before the next score is written.");
        return;
    }
    _entries = parsed->entries;
    _posted = parsed->posted;
    if (parsed->unreadableLines > 0) {
        _damaged = true;
        Log::Warning(std::to_string(parsed->unreadableLines) + " lines of the local leaderboard " +
                     _path +
                     " cannot be read; the rest is on the board, and the file is moved aside "
                     "before the next score is written.");
    }
}

// True means the path may be written over. On failure _damaged stays set, so the file is left
// alone and the next report tries the move again.
bool LocalLeaderboard::MoveAsideDamaged() {
    if (!_damaged) {
        return true;
    }
    std::string failure;
    if (!UnreadableCopies::SetAsideBeforeWrite(_path, "local leaderboard", failure)) {
        Log::Error("Cannot write the local leaderboard " + _path + ": " + failure);
        return false;
    }
    _damaged = false;
    return true;
}

bool LocalLeaderboard::Report(int64_t score, const std::string& date,
                              std::optional<uint64_t> game) {
    // The first test matters: two empty fingerprints compare equal, and without it a game without
    // one would pass for a repeat of another.
    if (game && game == _posted) {
        Log::Debug(
            "The local leaderboard already holds this game; the repeated post adds nothing.");
        return true;
    }
    // Memory changes before any step that can fail, so a score that could not be written goes out
    // with the next successful write, which holds the whole board.
    Insert(_entries, {score, date});
    _posted = game;
    if (!MoveAsideDamaged()) {
        return false;
    }
    const std::string text = Format({_entries, _posted, 0});
    if (!System::WriteFileAtomic(_path, std::vector<uint8_t>(text.begin(), text.end()))) {
        Log::Error("Cannot write the local leaderboard " + _path);
        return false;
    }
    return true;
}

std::optional<LocalLeaderboard::Board> LocalLeaderboard::Parse(std::string_view text) {
    Board board;
    int lineNumber = 0;
    bool version1 = false;
    while (!text.empty()) {
        // The last line may lack its newline: an editor, or a writer of another build.
        const size_t newline = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, newline);
        // Bounded by the size for a last line without a newline: for "987" newline is 3, and
        // min(4, 3) removes just the three characters there are.
        text.remove_prefix(std::min(newline + 1, text.size()));
        // Files with CRLF endings keep a '\r' here, which would defeat the exact header comparison
        // below.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        ++lineNumber;
        if (lineNumber == 1) {
            version1 = line == kHeaderVersion1;
            if (line != kHeader && !version1) {
                return std::nullopt;
            }
            continue;
        }
        if (line.empty()) {
            continue;
        }
        // The fingerprint counts only on the line right after a version 2 header; elsewhere such a
        // line goes to ParseLine and is counted as unreadable. A malformed one leaves posted
        // empty, so the next report always adds an entry.
        if (lineNumber == 2 && !version1 && line.starts_with("posted")) {
            board.posted = ParsePosted(line);
            board.unreadableLines += board.posted ? 0 : 1;
            continue;
        }
        std::optional<ParsedLine> parsed = ParseLine(line);
        // An entry with a bad date is counted here and still inserted below, so its score survives
        // while the file is treated as damaged.
        if (!parsed || !parsed->whole) {
            ++board.unreadableLines;
        }
        if (parsed) {
            Insert(board.entries,
                   std::move(parsed->entry));  // a hand-edited file may be out of order
        }
    }
    if (lineNumber == 0) {
        return std::nullopt;
    }
    return board;
}

// The posted line has to come second, the one place Parse looks for it. An undated entry is
// written as its bare score, which ParseLine accepts as whole, so a lost date is not reported
// again at the next load.
std::string LocalLeaderboard::Format(const Board& board) {
    std::string text = std::string(kHeader) + "\n";
    if (board.posted) {
        text += PostedLine(*board.posted);
    }
    for (const LeaderboardEntry& e : board.entries) {
        text += std::to_string(e.score) + (e.date.empty() ? "" : " " + e.date) + "\n";
    }
    return text;
}

std::string LocalLeaderboard::Today() {
    return DateOf(std::time(nullptr));
}

std::string LocalLeaderboard::DateOf(std::time_t time) {
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) {
        return time < 0 ? "0000-01-01" : "9999-12-31";  // a year past what the C library holds
    }
    // tm_year counts from 1900; widening it before the addition keeps an extreme year from
    // overflowing int.
    const long long year = static_cast<long long>(local.tm_year) + 1900;
    if (year < 0) {
        return "0000-01-01";
    }
    if (year > 9999) {
        return "9999-12-31";
    }
    char date[48];  // room for any int, though the fields are in range here
    std::snprintf(date, sizeof date, "%04lld-%02d-%02d", year, local.tm_mon + 1, local.tm_mday);
    return date;
}
