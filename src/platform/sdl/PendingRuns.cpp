/*
 * Holds the queue of unsent runs in memory and mirrors it to one checksummed file. The constructor
 * reads the file back, and each change to the queue rewrites it whole. The retry pause lives in
 * memory only, so a restart may send at once. Encode and Decode must agree field by field, so a
 * change of layout needs both of them and a new kVersion.
 */
#include "platform/sdl/PendingRuns.h"

#include <algorithm>

#include "engine/log.h"
#include "platform/sdl/ServicePlayerFile.h"
#include "platform/system.h"

namespace {
constexpr uint8_t kMagic[8] = {'P', 'L', 'I', 'M', 'B', 'O', 'R', 'Q'};
constexpr uint32_t kVersion = 1;
constexpr size_t kMaxTicket = 256;

uint64_t Fnv1a(const uint8_t* data, size_t size) {
    uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < size; ++i) {
        hash = (hash ^ data[i]) * 1099511628211ull;
    }
    return hash;
}

// Lowest byte first: 300 in two bytes is written as 44, 1.
void PutNumber(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// Reads forward through a record. `at` never passes the end, so the remaining size cannot wrap,
// and comparing against it avoids an overflow in at + count. A read that does not fit returns
// false and moves nothing.
struct Cursor {
    const std::vector<uint8_t>& bytes;
    size_t at = 0;
    bool Number(uint64_t& value, int count) {
        if (bytes.size() - at < static_cast<size_t>(count)) {
            return false;
        }
        value = 0;
        for (int i = 0; i < count; ++i) {
            value |= static_cast<uint64_t>(bytes[at++]) << (8 * i);
        }
        return true;
    }
    // Hands out a pointer into `bytes`, good only while that vector lives unchanged.
    bool Bytes(size_t count, const uint8_t*& start) {
        if (bytes.size() - at < count) {
            return false;
        }
        start = bytes.data() + at;
        at += count;
        return true;
    }
};
}  // namespace

PendingRuns::PendingRuns(std::string path) : _path(std::move(path)) {
    Load();
}

void PendingRuns::Add(PendingRun run) {
    _runs.push_back(std::move(run));
    while (_runs.size() > kKept) {
        _runs.pop_front();
    }
    Save();
}

void PendingRuns::DropOldest() {
    if (!_runs.empty()) {
        _runs.pop_front();
        Save();
    }
}

void PendingRuns::Failed(double now) {
    // The cap only stops the counter from growing; the pause reaches its ceiling at the eighth
    // failure.
    _failures = std::min(_failures + 1, 30);
    _nextTry = now + PauseAfter(_failures);
}

// Doubles once for each failure after the first: 5, 10, 20 and so on to 320 s at the seventh; the
// eighth would be 640 and is cut to 600.
double PendingRuns::PauseAfter(int failures) {
    double pause = kFirstPause;
    for (int i = 1; i < failures && pause < kLongestPause; ++i) {
        pause *= 2.0;
    }
    return std::min(pause, kLongestPause);
}

// magic, version (4), count (4), then per run: ticket length (2), ticket, replay length (4),
// replay, score (8); then the FNV-1a hash (8) of everything before it. Little-endian.
std::vector<uint8_t> PendingRuns::Encode(const std::deque<PendingRun>& runs) {
    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    PutNumber(out, kVersion, 4);
    PutNumber(out, runs.size(), 4);
    for (const PendingRun& run : runs) {
        PutNumber(out, run.ticket.size(), 2);
        out.insert(out.end(), run.ticket.begin(), run.ticket.end());
        PutNumber(out, run.replay.size(), 4);
        out.insert(out.end(), run.replay.begin(), run.replay.end());
        PutNumber(out, static_cast<uint64_t>(run.score), 8);
    }
    // The hash is computed before PutNumber appends to `out`, so it covers everything but itself.
    PutNumber(out, Fnv1a(out.data(), out.size()), 8);
    return out;
}

bool PendingRuns::Decode(const std::vector<uint8_t>& bytes, std::deque<PendingRun>& runs) {
    // Cleared up front, and again on each later failure, so a false result always leaves the queue
    // empty.
    runs.clear();
    // 16 is version, count and hash, the least a record with no runs holds after the magic. The
    // test also keeps the subtraction below from wrapping.
    if (bytes.size() < sizeof kMagic + 16 ||
        !std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
        return false;
    }
    const size_t body = bytes.size() - 8;
    uint64_t stored = 0;
    for (int i = 0; i < 8; ++i) {
        stored |= static_cast<uint64_t>(bytes[body + static_cast<size_t>(i)]) << (8 * i);
    }
    if (stored != Fnv1a(bytes.data(), body)) {
        return false;
    }
    // Leaves the hash out, so that the cursor cannot read it as part of a run.
    const std::vector<uint8_t> record(bytes.begin(), bytes.begin() + static_cast<long>(body));
    Cursor cursor{record, sizeof kMagic};
    uint64_t version = 0;
    uint64_t count = 0;
    if (!cursor.Number(version, 4) || version != kVersion || !cursor.Number(count, 4) ||
        count > kKept) {
        return false;
    }
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t ticketSize = 0;
        uint64_t replaySize = 0;
        uint64_t score = 0;
        const uint8_t* ticket = nullptr;
        const uint8_t* replay = nullptr;
        // Each length is checked against its limit before that many bytes are taken. An empty
        // replay is refused as well.
        if (!cursor.Number(ticketSize, 2) || ticketSize > kMaxTicket ||
            !cursor.Bytes(ticketSize, ticket) || !cursor.Number(replaySize, 4) || replaySize == 0 ||
            replaySize > kMaxReplayBytes || !cursor.Bytes(replaySize, replay) ||
            !cursor.Number(score, 8)) {
            runs.clear();
            return false;
        }
        PendingRun run{std::string(ticket, ticket + ticketSize),
                       std::vector<uint8_t>(replay, replay + replaySize),
                       static_cast<int64_t>(score)};
        // The hash only shows that the bytes are unchanged, so the ticket's text is checked
        // separately.
        if (!ServicePlayerFile::IsSafeToken(run.ticket)) {
            runs.clear();
            return false;
        }
        runs.push_back(std::move(run));
    }
    // Bytes left after the counted runs mean the count and the content disagree.
    if (cursor.at != record.size()) {
        runs.clear();
        return false;
    }
    return true;
}

void PendingRuns::Load() {
    if (!System::FileExists(_path)) {
        return;
    }
    std::string failure;
    // The limit leaves room for a full queue: each run has 14 bytes of fixed fields within the 16,
    // and the header and hash take 24 of the 64.
    const auto bytes =
        System::ReadFile(_path, kKept * (kMaxReplayBytes + kMaxTicket + 16) + 64, &failure);
    if (bytes && Decode(*bytes, _runs)) {
        return;
    }
    if (!System::MoveAside(_path, _path + ".damaged")) {
        System::DeleteFile(_path);
    }
    Log::Warning("The unsent online runs in " + _path +
                 " were set aside: " + (bytes ? std::string("the file is damaged") : failure) +
                 "; their scores stay on this device's leaderboard");
}

void PendingRuns::Save() const {
    std::string failure;
    // An empty queue is stored as no file at all, which Load takes as a normal start.
    if (_runs.empty()) {
        if (System::FileExists(_path)) {
            System::DeleteFile(_path);
        }
        return;
    }
    if (!System::WriteFileAtomic(_path, Encode(_runs), true, &failure)) {
        Log::Warning("Cannot keep the unsent online runs in " + _path + " (" + failure +
                     "); they are sent from memory while the game runs");
    }
}
