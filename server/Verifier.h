// A verification worker: takes the oldest queued run it can check under a lease, has the
// headless game replay it, and records the verdict. Any number run at once on one database,
// on any machines; a worker that dies loses its run to another when the lease runs out.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CheckerRun.h"
#include "Clock.h"
#include "PgConnection.h"

struct VerifierOptions {
    std::string database;
    std::string checker;
    int workers = 1;
    double leaseSeconds = 60;
    double timeoutSeconds = 120;
    std::vector<int> rules = {1};  // the rules' versions this checker knows
    int maxAttempts = 3;
    int64_t clockOffsetSeconds = 0;
};

class Verifier {
public:
    Verifier(const VerifierOptions& options, const std::atomic<bool>& stop);
    // Checks runs until told to stop; survives the database going away and coming back.
    void Run();
    // Takes and checks one run; false when none was waiting.
    bool CheckOne();

private:
    struct LeasedRun {
        int64_t id;
        std::string submittedAt;
        int64_t submittedUs;
        int64_t player;
        uint64_t seed;
        int64_t rules;
        int64_t issuedUs;
        int attempts;
        std::string replay;
    };
    struct Decision {
        enum class Kind { Accept, Refuse, Retry } kind;
        std::string reason;
    };
    std::optional<LeasedRun> Take();
    Decision Decide(const LeasedRun& run, const CheckerVerdict& verdict) const;
    void Record(const LeasedRun& run, const CheckerVerdict& verdict, const Decision& decision);
    PgConnection& Connection();

    VerifierOptions _options;
    const std::atomic<bool>& _stop;
    Clock _clock;
    std::string _name;
    std::optional<PgConnection> _conn;
};
