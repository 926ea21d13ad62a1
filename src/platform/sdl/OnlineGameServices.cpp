/*
 * Adds an online side to the local game services: it registers a player, keeps one ticket in stock
 * for the next game and posts finished games' replays under their tickets. Authenticate starts the
 * chain, ClaimTicket binds the stocked ticket to a game, and ReportScore queues that game's replay
 * for SendNextRun. Poll must be called regularly, as it delivers the answers and retries what is
 * due. _registering, _ticketing and _sending allow one request of each kind at a time. The answer
 * callbacks capture this, so none may run once the object is gone.
 */
#include "platform/sdl/OnlineGameServices.h"

#include <chrono>
#include <ctime>

#include "engine/log.h"
#include "platform/sdl/ServiceJson.h"
#include "platform/system.h"

namespace {
// The longest _checking may grow; the 21st accepted run pushes out the oldest.
constexpr size_t kCheckingKept = 20;

std::optional<ServiceJson> JsonOf(const HttpResponse& response) {
    return ServiceJson::Parse(std::string_view(reinterpret_cast<const char*>(response.body.data()),
                                               response.body.size()));
}

// Worth sending again later: no answer, the service's own trouble, or told to slow down.
bool Passing(const HttpResponse& response) {
    // Decides whether SendNextRun keeps a run: a 503 leaves it queued for later, while a 400 is
    // final and drops it.
    return !response.Answered() || response.status >= 500 || response.status == 408 ||
           response.status == 429;
}

// The service's reason for a refusal, fit for a log line.
std::string ReasonOf(const HttpResponse& response) {
    // A body that is not JSON, or has no "error" text, leaves only the status, such as "status
    // 404".
    const auto json = JsonOf(response);
    std::string reason =
        json ? ServicePlayerFile::CleanName(json->TextOf("error").value_or("")) : "";
    return "status " + std::to_string(response.status) + (reason.empty() ? "" : ": " + reason);
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count as months of the year before, which puts the leap day at the end
    // of the year and out of the month arithmetic.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted by 399 to round down to their
    // 400-year era.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 moves day zero to 1970-01-01. For that date y is 1969,
    // era 4, yoe 369, doy 306 and doe 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// A ticket's expiry in Unix seconds: a number of seconds, or an ISO 8601 UTC time
// ("2027-01-03T02:15:57Z", fractions allowed). None when it reads as neither.
std::optional<int64_t> ExpiresAt(const std::string& text) {
    // At most 18 digits pass, which fit in a long long, so stoll cannot throw.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos &&
        text.size() < 19) {
        return std::stoll(text);
    }
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Scanning ends with the seconds, so a fraction or the "Z" after them is ignored. In the
    // example above the time of day adds 2 * 3600 + 15 * 60 + 57 = 8157 seconds.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6 ||
        mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) {
        return std::nullopt;
    }
    return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}
}  // namespace

// _player is loaded through _playerFile, so _playerFile has to be declared before it in the class.
// An empty _player means that registration is still to come.
OnlineGameServices::OnlineGameServices(LocalGameServices& local, HttpClient& http,
                                       std::string serviceUrl, const std::string& dataDirectory,
                                       SystemLanguage language, Clock clock)
    : _local(local),
      _http(http),
      _url(std::move(serviceUrl)),
      _language(language),
      _text(OnlineText::For(language)),
      _clock(std::move(clock)),
      _playerFile(dataDirectory + ServicePlayerFile::kFileName),
      _player(_playerFile.Load()),
      _pending(dataDirectory + PendingRuns::kFileName) {}

// A steady clock does not jump when the system time is set. Its origin is arbitrary, so only
// differences between readings mean anything.
double OnlineGameServices::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

HttpRequest OnlineGameServices::Request(const char* method, const std::string& path) const {
    HttpRequest request;
    request.method = method;
    request.url = _url + path;
    request.headers.emplace_back("Accept", "application/json");
    // Registration is sent without this header, as there is no token yet.
    if (_player) {
        request.headers.emplace_back("Authorization", "Bearer " + _player->token);
    }
    return request;
}

// The local player is signed in at once, as before; the online player registers behind it
// (once: the token is kept) and the first game's ticket is fetched.
void OnlineGameServices::Authenticate(ResultCallback callback) {
    _local.Authenticate(std::move(callback));
    _registerAgainAt = 0.0;
    _ticketAgainAt = 0.0;
    if (!_player) {
        Register();
    } else {
        FetchTicket();
    }
}

void OnlineGameServices::Poll() {
    // Delivered first, so that the checks below see the state the answers have just set.
    _http.Deliver();
    if (!_player) {
        // Only retries start here: without a failure there is either a request under way or no
        // Authenticate call yet.
        if (_registerFailures > 0 && DueAgain(_registerAgainAt)) {
            Register();
        }
        return;
    }
    if (!_nextTicket && DueAgain(_ticketAgainAt)) {
        FetchTicket();
    }
    SendNextRun();
}

void OnlineGameServices::Register() {
    if (_registering || _player) {
        return;
    }
    _registering = true;
    HttpRequest request = Request("POST", "/v1/players");
    request.headers.emplace_back("Content-Type", "application/json");
    const std::string body = "{}";
    request.body.assign(body.begin(), body.end());
    _http.Send(std::move(request), [this](const HttpResponse& response) {
        _registering = false;
        const auto json = response.status == 201 ? JsonOf(response) : std::nullopt;
        ServicePlayer player;
        if (json) {
            player.player = json->TextOf("player").value_or("");
            player.token = json->TextOf("token").value_or("");
            player.name = ServicePlayerFile::CleanName(json->TextOf("name").value_or(""));
        }
        if (!json || !ServicePlayerFile::IsSafeId(player.player) ||
            !ServicePlayerFile::IsSafeToken(player.token)) {
            // Having no connection is an ordinary state and is not logged; only an actual refusal
            // is.
            if (response.Answered()) {
                Log::Warning("The online service did not register the player (" +
                             ReasonOf(response) + ")");
            }
            // The count is raised before the call, so the first failure asks for the pause after
            // 1. Poll holds the next attempt back until then.
            _registerAgainAt = _clock() + PendingRuns::PauseAfter(++_registerFailures);
            return;
        }
        _registerFailures = 0;
        // Saved before the move below empties player.
        _playerFile.Save(player);
        _player = std::move(player);
        FetchTicket();
    });
}

// Can be called at any time: it does nothing while a request is under way, without a player, or
// with a ticket already in stock.
void OnlineGameServices::FetchTicket() {
    if (_ticketing || !_player || _nextTicket) {
        return;
    }
    _ticketing = true;
    HttpRequest request = Request("POST", "/v1/tickets");
    request.headers.emplace_back("Content-Type", "application/json");
    const std::string body = "{}";
    request.body.assign(body.begin(), body.end());
    _http.Send(std::move(request), [this](const HttpResponse& response) {
        _ticketing = false;
        if (response.status == 401) {
            Log::Warning("The online service no longer knows this player; registering anew");
            _playerFile.Forget();
            // Has to be cleared before Register, which returns at once while a player is set.
            _player.reset();
            Register();
            return;
        }
        const auto json = response.status == 201 ? JsonOf(response) : std::nullopt;
        ServiceTicket ticket;
        std::optional<uint64_t> seed;
        if (json) {
            ticket.ticket = json->TextOf("ticket").value_or("");
            ticket.expires = json->TextOf("expires").value_or("");
            if (const ServiceJson* value = json->Find("seed")) {
                seed = value->Unsigned();
                // The seed may also arrive as a string holding the number: "42" is parsed once
                // more as JSON and gives 42.
                if (!seed && value->kind() == ServiceJson::Kind::String) {
                    seed = ServiceJson::Parse(*value->Text()).value_or(ServiceJson()).Unsigned();
                }
            }
        }
        if (!json || !seed || !ServicePlayerFile::IsSafeToken(ticket.ticket) ||
            ticket.ticket.size() > 256) {
            if (response.Answered()) {
                Log::Warning("The online service gave no usable ticket (" + ReasonOf(response) +
                             ")");
            }
            _ticketAgainAt = _clock() + PendingRuns::PauseAfter(++_ticketFailures);
            return;
        }
        _ticketFailures = 0;
        ticket.seed = *seed;
        _nextTicket = std::move(ticket);
    });
}

// Called as a game starts. The previous game's ticket is dropped first, so a game that was never
// reported cannot lend its ticket to this one's score.
std::optional<ServiceTicket> OnlineGameServices::ClaimTicket() {
    _gameTicket.reset();
    if (!_nextTicket) {
        return std::nullopt;
    }
    ServiceTicket ticket = std::move(*_nextTicket);
    // A moved-from optional still holds a value, and FetchTicket would take that for a ticket in
    // stock.
    _nextTicket.reset();
    const std::optional<int64_t> expires = ExpiresAt(ticket.expires);
    // Compared with the wall clock, since the expiry is in Unix time. An expiry that cannot be
    // read does not hold the ticket back.
    if (expires && *expires <= static_cast<int64_t>(std::time(nullptr))) {
        FetchTicket();  // it ran out while waiting: this game is an offline one
        return std::nullopt;
    }
    _gameTicket = ticket;
    FetchTicket();
    return ticket;
}

// The caller's callback is answered by the local services alone; the outcome of the online post
// never reaches it.
void OnlineGameServices::ReportScore(int64_t score, const std::string& leaderboardId,
                                     ResultCallback callback) {
    _local.ReportScore(score, leaderboardId, std::move(callback));
    // A game's ticket posts it once: the game-over screen's own post of the same game stays
    // local.
    std::optional<ServiceTicket> ticket = std::move(_gameTicket);
    // Moving from an optional does not empty it; without the reset a second report would still
    // find a ticket here.
    _gameTicket.reset();
    if (ticket && _replays) {
        std::optional<std::vector<uint8_t>> replay = _replays();
        if (replay && !replay->empty() && replay->size() <= PendingRuns::kMaxReplayBytes) {
            _pending.Add({ticket->ticket, std::move(*replay), score});
            _pending.Succeeded();  // a new run goes out at once
        } else if (replay && !replay->empty()) {
            Log::Warning(
                "The game's replay is too large to post; its score stays on this "
                "device");
        }
    }
    // Asks even while Poll would be waiting out a pause after a failure.
    FetchTicket();
    SendNextRun();
}

// Posts the front run of the queue. The run is copied into the request and stays queued until its
// answer, so a passing failure loses nothing.
void OnlineGameServices::SendNextRun() {
    if (_sending || !_player || !_pending.Due(_clock())) {
        return;
    }
    _sending = true;
    const PendingRun& run = _pending.runs().front();
    HttpRequest request = Request("POST", "/v1/runs");
    request.headers.emplace_back("Plimbo-Ticket", run.ticket);
    request.headers.emplace_back("Content-Type", "application/octet-stream");
    request.body = run.replay;
    // Taken by value because the answer comes later, when the reference into the queue may no
    // longer be valid.
    const int64_t score = run.score;
    _http.Send(std::move(request), [this, score](const HttpResponse& response) {
        _sending = false;
        if (Passing(response)) {
            _pending.Failed(_clock());
            return;
        }
        if (response.status == 202) {
            const auto json = JsonOf(response);
            const std::string id = json ? json->TextOf("run").value_or("") : "";
            // Without a usable id the accepted run is only left out of _checking; it still leaves
            // the queue below.
            if (ServicePlayerFile::IsSafeId(id)) {
                _checking.push_back({id, score});
                if (_checking.size() > kCheckingKept) {
                    _checking.erase(_checking.begin());
                }
            }
        } else if (response.status == 401) {
            // Its ticket was the forgotten player's: nothing can post it any more.
            Log::Warning("The online service no longer knows this player; registering anew");
            _playerFile.Forget();
            _player.reset();
            // The stocked ticket belonged to the old player too, and keeping it would stop
            // FetchTicket from getting one for the new player.
            _nextTicket.reset();
            _pending.DropOldest();
            Register();
            return;
        } else {
            Log::Warning("The online service refused a run (" + ReasonOf(response) +
                         "); its score stays on this device");
        }
        // Reached by accepted and finally refused runs alike; a refused one left at the front
        // would block those behind it.
        _pending.DropOldest();
        _pending.Succeeded();
        // Goes on with the next run without waiting for Poll, which works because _sending was
        // cleared at the top.
        SendNextRun();
    });
}
