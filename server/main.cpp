// plimbo-server: `serve` answers the game's calls, `verify` checks the queued runs, `migrate`
// brings the schema up to date and exits. Both `serve` and `verify` migrate at start.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <filesystem>
#include <map>
#include <thread>

#include "Api.h"
#include "HttpServer.h"
#include "PgConnection.h"
#include "Schema.h"
#include "ServiceLog.h"
#include "Verifier.h"

namespace {
// Set by the signal handler and watched by the migration's wait, the worker loop and each
// Verifier. After a fork every process has its own copy, so setting it in the parent does not stop
// the workers.
std::atomic<bool> gStop{false};

// Does nothing but set the flag, since very little may be called from inside a signal handler; the
// loops that read the flag do the actual stopping.
void OnStop(int) {
    gStop.store(true);
}

// The game's headless checker beside this program (an installed pair), else the one this
// build made.
std::string DefaultChecker() {
    std::error_code ec;
    // The link names the running program's real file, so the search does not depend on the working
    // directory or on how the program was started.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path beside = self.parent_path() / "plimbo-sim";
        if (std::filesystem::exists(beside, ec)) {
            return beside.string();
        }
    }
    return PLIMBO_BUILT_CHECKER;
}

// Returns 0 when the schema is ready and 1 when it gives up. Only a lost connection is tried
// again, up to 31 tries a second apart; any other database error, or a stop signal, ends the wait
// at the next failure.
int MigrateAt(const std::string& database, int64_t clockOffsetSeconds) {
    // The database may still be starting (scripts, tests): wait a little for it.
    for (int attempt = 0;; ++attempt) {
        try {
            PgConnection conn(database);
            const int version = Schema::Migrate(conn);
            // Comes after the migration, which has to make the tables first. The offset is given
            // in seconds and the clock takes microseconds, so 60 becomes 60000000.
            Schema::EnsurePartitions(conn, Clock(clockOffsetSeconds * 1000000)._Now());
            ServiceLog::Info("schema at version " + std::to_string(version));
            return 0;
        } catch (const DatabaseError& e) {
            if (attempt >= 30 || gStop.load() || !e._Lost()) {
                ServiceLog::Warn(std::string("cannot prepare the database: ") + e.what());
                return 1;
            }
            // Logs the wait once, not on every try.
            if (attempt == 0) {
                ServiceLog::Info(std::string("waiting for the database: ") + e.what());
            }
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    }
}

// The Verifier is built here, in the process that will use it, because a database connection must
// not be shared across a fork.
void RunWorker(const VerifierOptions& options) {
    Verifier verifier(options, gStop);
    verifier.Run();
}

// One worker process per `workers`; a worker that dies is started again, and SIGTERM or SIGINT
// stops them all.
int RunVerifiers(const VerifierOptions& options) {
    // A single worker runs in this process, with no parent to start it again if it dies.
    if (options.workers <= 1) {
        RunWorker(options);
        return 0;
    }
    std::map<pid_t, int> children;
    const auto start = [&](int slot) {
        const pid_t pid = fork();
        if (pid == 0) {
            RunWorker(options);
            // The child must not fall back into the parent's loop. Leaving with _exit also skips
            // the exit handlers and unflushed output it inherited from the parent.
            _exit(0);
        }
        if (pid > 0) {
            children[pid] = slot;
        }
    };
    for (int slot = 0; slot < options.workers; ++slot) {
        start(slot);
    }
    // Ends when the last child has been reaped, so the parent does not leave before its workers.
    while (!children.empty()) {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) {
            // A signal interrupts the wait. If it was a stop, it is passed on to the workers, and
            // the loop goes on waiting until each has ended.
            if (errno == EINTR && gStop.load()) {
                for (const auto& [child, slot] : children) {
                    kill(child, SIGTERM);
                }
            }
            continue;
        }
        const auto it = children.find(pid);
        if (it == children.end()) {
            continue;
        }
        // Copied before the erase, which invalidates the iterator.
        const int slot = it->second;
        children.erase(it);
        // During a stop ended workers are not replaced, so the map empties and the loop finishes.
        // Otherwise the pause of a second keeps a worker that dies at once from being forked in a
        // tight loop.
        if (!gStop.load()) {
            ServiceLog::Warn("verifier worker " + std::to_string(pid) + " ended; starting another");
            std::this_thread::sleep_for(std::chrono::seconds(1));
            start(slot);
        }
    }
    return 0;
}

// Splits at the commas: for "1,2" the first piece ends at 1 and the next starts at 2, where the
// missing comma is clamped to the text's length and ends the loop. Empty text gives an empty list;
// an empty piece, as in "1,,2", makes stoi throw, which main catches.
std::vector<int> ParseRules(const std::string& text) {
    std::vector<int> rules;
    size_t at = 0;
    while (at < text.size()) {
        const size_t comma = std::min(text.find(',', at), text.size());
        rules.push_back(std::stoi(text.substr(at, comma - at)));
        at = comma + 1;
    }
    return rules;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"plimbo-server: PLIMBO's online leaderboard of verified runs"};
    app.require_subcommand(1);
    std::string database = "host=127.0.0.1 dbname=plimbo";
    int64_t clockOffset = 0;
    app.add_option("--db", database, "libpq connection string of the primary database");
    app.add_option("--clock-offset", clockOffset, "seconds added to the clock (tests only)");

    ServiceOptions serve;
    std::string listen = "127.0.0.1:8090";
    CLI::App* serveCmd = app.add_subcommand("serve", "answer the game's calls over HTTP");
    serveCmd->add_option("--listen", listen, "address:port to listen on");
    serveCmd->add_option("--read-db", serve.readDatabase, "a streaming replica for leaderboards");
    serveCmd->add_option("--threads", serve.threads, "threads for the HTTP connections")
        ->check(CLI::Range(1, 256));
    serveCmd->add_option("--connections", serve.connections, "database connections (each a thread)")
        ->check(CLI::Range(1, 1000));
    serveCmd->add_option("--max-replay-bytes", serve.maxReplayBytes, "largest replay accepted");
    serveCmd->add_option("--ticket-lifetime", serve.ticketLifetimeSeconds,
                         "seconds a ticket lasts");
    serveCmd->add_option("--default-rules", serve.defaultRules,
                         "rules' version of a ticket that names none");
    serveCmd->add_option("--board-cache-ms", serve.boardCacheMillis,
                         "milliseconds a leaderboard answer is reused (0: never)");
    serveCmd->add_flag("--trust-proxy", serve.trustProxy,
                       "take the client's address from X-Real-IP");
    serveCmd->add_option("--read-rate", serve.addressReads.perSecond, "reads a second per address");
    serveCmd->add_option("--read-burst", serve.addressReads.burst, "read burst per address");
    serveCmd->add_option("--write-rate", serve.addressWrites.perSecond,
                         "writes a second per address");
    serveCmd->add_option("--write-burst", serve.addressWrites.burst, "write burst per address");
    serveCmd->add_option("--token-rate", serve.tokenWrites.perSecond, "writes a second per token");
    serveCmd->add_option("--token-burst", serve.tokenWrites.burst, "write burst per token");

    VerifierOptions verify;
    // Set before parsing, so that --checker and --workers override these defaults.
    verify.checker = DefaultChecker();
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one.
    verify.workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string rules = "1";
    CLI::App* verifyCmd = app.add_subcommand("verify", "check queued runs with the headless game");
    verifyCmd->add_option("--checker", verify.checker, "the checker program (plimbo-sim)");
    verifyCmd->add_option("--workers", verify.workers, "worker processes")
        ->check(CLI::Range(1, 1024));
    verifyCmd->add_option("--lease", verify.leaseSeconds, "seconds a worker holds a run");
    verifyCmd->add_option("--timeout", verify.timeoutSeconds, "seconds a check may take");
    verifyCmd->add_option("--rules", rules, "rules' versions the checker knows, comma separated");
    verifyCmd->add_option("--max-attempts", verify.maxAttempts,
                          "checks without a verdict before refusing");

    app.add_subcommand("migrate", "apply the schema's migrations and exit");
    CLI11_PARSE(app, argc, argv);

    // Writing to a socket or pipe whose other end has closed then returns an error instead of
    // killing the process.
    signal(SIGPIPE, SIG_IGN);
    // Zeroed flags leave out SA_RESTART, so a signal makes waitpid return with EINTR and
    // RunVerifiers gets to pass the stop on. The handlers are installed before the migration and
    // the forks: the wait for the database can be stopped, and the workers inherit them.
    struct sigaction stop {};
    stop.sa_handler = OnStop;
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);

    // Runs for each of the subcommands, which is why `migrate` has nothing left to do afterwards.
    if (MigrateAt(database, clockOffset) != 0) {
        return 1;
    }
    if (app.got_subcommand("migrate")) {
        return 0;
    }
    if (app.got_subcommand("verify")) {
        verify.database = database;
        verify.clockOffsetSeconds = clockOffset;
        try {
            verify.rules = ParseRules(rules);
        } catch (const std::exception&) {
            std::fprintf(stderr, "plimbo-server: --rules takes numbers such as 1,2\n");
            return 2;
        }
        return RunVerifiers(verify);
    }
    // Splits at the last colon, so an address may contain colons itself: "::1:8090" gives "::1"
    // and 8090.
    const size_t colon = listen.rfind(':');
    if (colon == std::string::npos) {
        std::fprintf(stderr, "plimbo-server: --listen takes ADDRESS:PORT\n");
        return 2;
    }
    serve.database = database;
    serve.listen = listen.substr(0, colon);
    serve.port = std::stoi(listen.substr(colon + 1));
    serve.clockOffsetSeconds = clockOffset;
    Api api(serve);
    HttpServer server(api);
    return server.Run();
}
