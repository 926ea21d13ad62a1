// plimbo-server-bench: a board of a million players, a thousand simulated clients on keep-alive
// connections, each asking at its own pace; prints reads and submissions a second with their
// latencies against the service's targets, beside the cores used and the load average.
#include <sched.h>
#include <stdlib.h>

#include <utility>  // Boost 1.74's awaitable.hpp uses std::exchange without it

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>
#include <vector>

#include "BenchSeed.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {
// Filled by main's flags, except host, which keeps its default, and middlePlayer, which main looks
// up once the board is seeded. The two rates are totals that RunPhase divides among the clients:
// 12000 reads over 1000 clients is 12 a second each, a mean gap of about 83 ms.
struct Options {
    std::string database;
    std::string host = "127.0.0.1";
    int port = 8090;
    int64_t players = 1000000;
    int clients = 1000;
    int threads = 2;
    double seconds = 15;
    // Must stay above the 10000 a second that RunPhase asks of all reads, since the measured rate
    // cannot be expected to pass the offered one.
    double readRate = 12000;   // offered reads a second, all clients together
    double submitRate = 1200;  // offered submissions a second
    int64_t middlePlayer = 0;  // the player ranked in the middle of the board
};

// The values index both kKindNames and Tally::latencies, so names and kinds must keep the same
// order. The reads stay together at the front because RunPhase loops from Top to AroundMiddle, and
// kKinds stays last because it gives the number of kinds.
enum Kind { Top, Around, AroundMiddle, Submit, kKinds };
constexpr const char* kKindNames[] = {"top-N", "around-me (any player)",
                                      "around-me (the middle rank)", "submissions"};

// One per phase, shared by the clients on every thread. The mutex guards the latencies while
// clients run; RunPhase reads them without it, but only after joining the threads.
struct Tally {
    std::mutex mutex;
    std::vector<double> latencies[kKinds];
    // Counts requests answered with an unexpected status, plus one for each client that an
    // exception ended. Atomic, so it needs no lock.
    std::atomic<int64_t> failures{0};

    void Add(Kind kind, double ms) {
        std::lock_guard lock(mutex);
        latencies[kind].push_back(ms);
    }
};

// The buffer lives as long as the stream because a read may take in bytes beyond the current
// answer, and the next read on the connection must find them there.
struct Connection {
    beast::tcp_stream stream;
    beast::flat_buffer buffer;
    explicit Connection(asio::any_io_executor ex) : stream(ex) {}
};

// Sends one request and waits for its answer, so a connection carries one request at a time. The
// target is held by reference: await the call in the same expression that makes it, as Client
// does, or a temporary string is gone before the request is written.
asio::awaitable<http::response<http::string_body>> Call(Connection& c, http::verb verb,
                                                        const std::string& target,
                                                        std::string body = {},
                                                        std::string token = {},
                                                        std::string ticket = {}) {
    http::request<http::string_body> req{verb, target, 11};
    req.set(http::field::host, "bench");
    req.keep_alive(true);
    if (!token.empty()) {
        req.set(http::field::authorization, "Bearer " + token);
    }
    if (!ticket.empty()) {
        req.set("Plimbo-Ticket", ticket);
        req.set(http::field::content_type, "application/octet-stream");
    }
    req.body() = std::move(body);
    // Sets Content-Length from the body, so it has to come after the body is in place; without it
    // the server could not tell where the request ends on a connection that stays open.
    req.prepare_payload();
    co_await http::async_write(c.stream, req, asio::use_awaitable);
    http::response<http::string_body> res;
    co_await http::async_read(c.stream, c.buffer, res, asio::use_awaitable);
    co_return res;
}

// One simulated player: asks at `perSecond` with exponential gaps (a Poisson arrival), so a
// slow answer does not slow the offered load, as with real players.
asio::awaitable<void> Client(const Options& o, int index, bool submitting, double perSecond,
                             Clock::time_point end, Tally& tally) {
    auto ex = co_await asio::this_coro::executor;
    Connection c(ex);
    // The seed depends only on the client and the phase, so a repeated bench draws the same gaps
    // and picks. Client 3 gets 23757 when reading and 23758 when submitting.
    std::mt19937_64 random(static_cast<uint64_t>(index) * 7919 + (submitting ? 1 : 0));
    std::exponential_distribution<double> gap(perSecond);
    std::uniform_int_distribution<int64_t> anyPlayer(1, o.players);
    try {
        co_await c.stream.async_connect(
            tcp::endpoint(asio::ip::make_address(o.host), static_cast<unsigned short>(o.port)),
            asio::use_awaitable);
        std::string token;
        // Each submitting client registers a player of its own for the token its later calls
        // carry. This happens before the first timed request, so it adds nothing to the latencies.
        // An answer without a token throws and ends the client.
        if (submitting) {
            const auto res = co_await Call(c, http::verb::post, "/v1/players");
            token = nlohmann::json::parse(res.body())["token"];
        }
        asio::steady_timer timer(ex);
        // The first request also waits a random gap, which spreads the clients out instead of
        // having them all ask at once. The gap is in seconds, hence the factor to microseconds.
        Clock::time_point next =
            Clock::now() + std::chrono::microseconds(static_cast<int64_t>(gap(random) * 1e6));
        int64_t sequence = 0;
        while (next < end) {
            timer.expires_at(next);
            co_await timer.async_wait(asio::use_awaitable);
            // Taken when the timer has fired, not at the planned time, so lateness in starting is
            // not counted as latency.
            const Clock::time_point start = Clock::now();
            Kind kind;
            bool ok = false;
            if (submitting) {
                kind = Submit;
                // A submission is two requests timed as one: the ticket, then the run sent under
                // it. It succeeds only if the ticket is created (201) and the run accepted (202);
                // without a ticket no run is sent and the whole counts as one failure.
                const auto t = co_await Call(c, http::verb::post, "/v1/tickets", {}, token);
                if (t.result_int() == 201) {
                    const std::string ticket = nlohmann::json::parse(t.body())["ticket"];
                    // The client, sequence number and ticket at the head make the bodies differ
                    // from one another; the padding then brings them to one size.
                    std::string replay = "bench replay " + std::to_string(index) + "/" +
                                         std::to_string(sequence++) + "/" + ticket;
                    replay.resize(2048, '.');  // about a game's size of input
                    const auto r =
                        co_await Call(c, http::verb::post, "/v1/runs", replay, token, ticket);
                    ok = r.result_int() == 202;
                }
            } else {
                // Of the 100 values, 0 to 44 ask for the top, 45 to 89 for the surroundings of a
                // random player and 90 to 99 for those of the middle player: 45, 45 and 10
                // percent. The middle rank is kept as a kind of its own so that its latency shows
                // separately.
                const uint64_t pick = random() % 100;
                std::string target;
                if (pick < 45) {
                    kind = Top;
                    target = "/v1/leaderboards/all?limit=25";
                } else if (pick < 90) {
                    kind = Around;
                    target =
                        "/v1/leaderboards/all/around/" + std::to_string(anyPlayer(random)) + "?n=5";
                } else {
                    kind = AroundMiddle;
                    target =
                        "/v1/leaderboards/all/around/" + std::to_string(o.middlePlayer) + "?n=5";
                }
                const auto r = co_await Call(c, http::verb::get, target);
                ok = r.result_int() == 200;
            }
            const std::chrono::duration<double, std::milli> took = Clock::now() - start;
            // Only successes leave a latency, so the rates and percentiles in the report leave out
            // failed requests.
            if (ok) {
                tally.Add(kind, took.count());
            } else {
                ++tally.failures;
            }
            // The next time counts from the planned time, not from the answer. Suppose a request
            // planned for 100 ms started at 150 because the answer before it was late: a gap of 20
            // gives 120, which the next line raises to 150, so one request follows at once and the
            // older lag is dropped.
            next += std::chrono::microseconds(static_cast<int64_t>(gap(random) * 1e6));
            next = std::max(next, start);  // never owe a backlog of requests
        }
    } catch (const std::exception&) {
        // A refused or broken connection, or an answer that does not parse, ends this client for
        // the rest of the phase and counts once, however many requests it would still have made.
        ++tally.failures;
    }
}

// Sorts the caller's vector in place and takes the element at p times the size, rounded down. With
// 150 samples and p = 0.99 that is index 148, the second largest. The cap keeps p = 1 inside the
// vector; an empty vector gives 0.
double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// The number of cores this process is allowed to run on, not how many are busy: pinned to 4 of 16
// cores, it gives 4. Zero means the mask could not be read.
int CoresUsed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

std::string LoadAverage() {
    double load[3] = {};
    getloadavg(load, 3);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

// Runs all clients through one phase and prints its results. Spawning only queues the clients;
// they start when the threads run their loops. A loop returns once its last client has finished,
// so joining the threads is the wait for the end of the phase, and keeps the tally alive for as
// long as clients refer to it.
void RunPhase(const Options& o, bool submitting, double rate) {
    Tally tally;
    // One event loop a thread, the clients dealt among them: a shared loop would read and
    // write every connection on one thread and measure itself instead of the server.
    std::vector<asio::io_context> contexts(static_cast<size_t>(o.threads));
    const Clock::time_point start = Clock::now();
    const Clock::time_point end =
        start + std::chrono::milliseconds(static_cast<int64_t>(o.seconds * 1000));
    for (int i = 0; i < o.clients; ++i) {
        // With 2 threads the even clients go to the first loop and the odd ones to the second.
        // Each loop is run by a single thread, so a client's own state needs no lock.
        asio::co_spawn(contexts[static_cast<size_t>(i % o.threads)],
                       Client(o, i, submitting, rate / o.clients, end, tally), asio::detached);
    }
    std::vector<std::thread> threads;
    for (asio::io_context& io : contexts) {
        threads.emplace_back([&io] { io.run(); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    // Measured up to the last answer rather than to the planned end, because requests begun before
    // the end still finish and are counted.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const std::string load = LoadAverage();
    // Takes the samples by value because Percentile reorders them. A target of 0 prints the
    // figures without a verdict.
    const auto report = [&](const char* name, std::vector<double> v, double target) {
        const double perSecond = static_cast<double>(v.size()) / seconds;
        const double p50 = Percentile(v, 0.50);
        const double p99 = Percentile(v, 0.99);
        std::printf("  %-28s %9.0f /s  p50 %6.2f ms  p99 %6.2f ms", name, perSecond, p50, p99);
        if (target > 0) {
            std::printf("   target >= %.0f /s, p99 < 10 ms: %s", target,
                        perSecond >= target && p99 < 10 ? "met" : "NOT met");
        }
        std::printf("   [cores %d, load %s]\n", CoresUsed(), load.c_str());
    };
    if (submitting) {
        report(kKindNames[Submit], tally.latencies[Submit], 0);
        const double perSecond = static_cast<double>(tally.latencies[Submit].size()) / seconds;
        std::printf("  submissions accepted into the queue: %.0f /s   target >= 1000 /s: %s\n",
                    perSecond, perSecond >= 1000 ? "met" : "NOT met");
    } else {
        // Percentiles of separate kinds cannot be combined afterwards, so the samples are merged
        // and the overall p99 is worked out from all of them.
        std::vector<double> all;
        for (int k = Top; k <= AroundMiddle; ++k) {
            all.insert(all.end(), tally.latencies[k].begin(), tally.latencies[k].end());
            report(kKindNames[k], tally.latencies[k], 0);
        }
        report("all reads", all, 10000);
    }
    std::printf("  failed requests: %lld\n", static_cast<long long>(tally.failures.load()));
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App app{"plimbo-server-bench: leaderboard reads and run submissions against a server"};
    app.add_option("--db", o.database, "the server's database (to seed the board)")->required();
    app.add_option("--port", o.port, "the server's port on 127.0.0.1");
    app.add_option("--players", o.players, "players on the seeded board");
    app.add_option("--clients", o.clients, "simulated clients, one connection each");
    app.add_option("--threads", o.threads, "the load generator's threads");
    app.add_option("--seconds", o.seconds, "length of each phase");
    app.add_option("--read-rate", o.readRate, "reads a second offered by all clients");
    app.add_option("--submit-rate", o.submitRate, "submissions a second offered by all clients");
    CLI11_PARSE(app, argc, argv);

    // The board is written straight to the database while the phases go through the server's port,
    // so --db must name the database that server uses. Seeding comes first because the middle
    // player is looked up on the filled board: rank 500000 of a million.
    BenchSeed::Fill(o.database, o.players);
    o.middlePlayer = BenchSeed::PlayerAtRank(o.database, o.players / 2);
    std::printf("board: %lld players; %d clients; %.0f s a phase; cores %d; load %s\n",
                static_cast<long long>(o.players), o.clients, o.seconds, CoresUsed(),
                LoadAverage().c_str());
    std::printf("reads (offered %.0f /s):\n", o.readRate);
    // The phases run one after the other on new connections, so the reads are measured without the
    // bench's own submissions beside them.
    RunPhase(o, false, o.readRate);
    std::printf("submissions (offered %.0f /s, a ticket and a run each):\n", o.submitRate);
    RunPhase(o, true, o.submitRate);
    return 0;
}
