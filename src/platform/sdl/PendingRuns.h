// The runs whose post to the online service has not gone through yet, kept in the data folder
// so that a restart keeps them: at most the last kKept (an older one gives way to a newer), sent
// oldest first, again and again with a growing pause while they fail. The file is hostile
// input: one that does not read back as a whole, checked record is set aside and the queue
// starts empty.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct PendingRun {
    std::string ticket;
    std::vector<uint8_t> replay;
    int64_t score = 0;  // what the game reported, for the screen while it is checked

    bool operator==(const PendingRun&) const = default;
};

class PendingRuns {
public:
    static constexpr const char* kFileName = "online-runs";
    static constexpr size_t kKept = 20;
    static constexpr size_t kMaxReplayBytes = 4u << 20;
    // The pause after the n-th failure in a row: 5 s doubling to at most 10 minutes.
    static constexpr double kFirstPause = 5.0;
    static constexpr double kLongestPause = 600.0;

    explicit PendingRuns(std::string path);

    // Appends the run (dropping the oldest beyond kKept) and keeps the file.
    void Add(PendingRun run);
    const std::deque<PendingRun>& runs() const { return _runs; }
    bool empty() const { return _runs.empty(); }
    // The oldest run is done with (sent, or refused for good).
    void DropOldest();

    // Whether a send may start at `now` (seconds on any steady clock).
    bool Due(double now) const { return !_runs.empty() && now >= _nextTry; }
    void Failed(double now);
    void Succeeded() { _failures = 0, _nextTry = 0.0; }
    int failures() const { return _failures; }
    double nextTry() const { return _nextTry; }
    static double PauseAfter(int failures);

    static std::vector<uint8_t> Encode(const std::deque<PendingRun>& runs);
    // False for anything but a whole record written by Encode.
    static bool Decode(const std::vector<uint8_t>& bytes, std::deque<PendingRun>& runs);

private:
    void Load();
    void Save() const;

    std::string _path;
    std::deque<PendingRun> _runs;
    int _failures = 0;
    double _nextTry = 0.0;
};
