#include "platform/sdl/LocalLeaderboard.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "engine/log.h"
#include "platform/system.h"

namespace {
constexpr size_t kMaxFileBytes = 64 * 1024;  // ten lines need a few hundred bytes

bool IsDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

// "1234 2024-05-01"
std::optional<LeaderboardEntry> ParseLine(std::string_view line) {
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    LeaderboardEntry entry;
    const char* first = line.data();
    const char* last = line.data() + space;
    const auto [end, error] = std::from_chars(first, last, entry.score);
    const std::string_view date = line.substr(space + 1);
    if (error != std::errc{} || end != last || space == 0 || !IsDate(date)) {
        return std::nullopt;
    }
    entry.date.assign(date);
    return entry;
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
        value = value * 16 + static_cast<uint64_t>(digit ? c - '0' : c - 'a' + 10);
    }
    return value;
}

std::string PostedLine(uint64_t value) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(value));
    return std::string("posted ") + hex + "\n";
}

// Best first; a new score goes after the equal ones already there.
void Insert(std::vector<LeaderboardEntry>& entries, LeaderboardEntry entry) {
    const auto at = std::upper_bound(
        entries.begin(), entries.end(), entry,
        [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
    entries.insert(at, std::move(entry));
    if (entries.size() > LocalLeaderboard::kKept) {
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
    const auto parsed =
        bytes ? Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
              : std::nullopt;
    if (!parsed) {
        Log::Warning("The local leaderboard " + _path +
                     " cannot be read; starting with an empty board.");
        return;
    }
    _entries = parsed->entries;
    _posted = parsed->posted;
}

bool LocalLeaderboard::Report(int64_t score, const std::string& date,
                              std::optional<uint64_t> game) {
    if (game && game == _posted) {
        Log::Debug(
            "The local leaderboard already holds this game; the repeated post adds nothing.");
        return true;
    }
    Insert(_entries, {score, date});
    _posted = game;
    const std::string text = Format({_entries, _posted});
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
        const size_t newline = text.find('\n');
        if (newline == std::string_view::npos) {
            return std::nullopt;  // a cut-off last line
        }
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        ++lineNumber;
        if (lineNumber == 1) {
            version1 = line == kHeaderVersion1;
            if (line != kHeader && !version1) {
                return std::nullopt;
            }
            continue;
        }
        if (lineNumber == 2 && !version1 && line.starts_with("posted")) {
            board.posted = ParsePosted(line);
            if (!board.posted) {
                return std::nullopt;
            }
            continue;
        }
        std::optional<LeaderboardEntry> entry = ParseLine(line);
        if (!entry) {
            return std::nullopt;
        }
        Insert(board.entries, std::move(*entry));  // a hand-edited file may be out of order
    }
    if (lineNumber == 0) {
        return std::nullopt;
    }
    return board;
}

std::string LocalLeaderboard::Format(const Board& board) {
    std::string text = std::string(kHeader) + "\n";
    if (board.posted) {
        text += PostedLine(*board.posted);
    }
    for (const LeaderboardEntry& e : board.entries) {
        text += std::to_string(e.score) + " " + e.date + "\n";
    }
    return text;
}

std::string LocalLeaderboard::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}
