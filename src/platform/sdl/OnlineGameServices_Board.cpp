// The online leaderboard screen: the all-time, today's and this week's boards as tabs, each
// with its top entries, then the player's own place among its neighbours, then the player's
// runs still being checked. Without an answer from the service it says so and shows this
// device's board.
#include <algorithm>

#include "platform/sdl/OnlineGameServices.h"
#include "platform/sdl/ServiceJson.h"
#include "platform/sdl/StandInText.h"

namespace {
constexpr size_t kMaxChecked = 5;     // run states asked for each time the screen opens
constexpr size_t kMaxBoardRows = 18;  // as many as the screen holds

std::optional<ServiceJson> JsonOf(const HttpResponse& response) {
    return ServiceJson::Parse(std::string_view(reinterpret_cast<const char*>(response.body.data()),
                                               response.body.size()));
}
}  // namespace

// FetchBoard puts the name straight into the request path. A value outside the enum falls to
// "all", so the path always names a board.
const char* OnlineGameServices::BoardName(Board board) {
    switch (board) {
        case Board::Today:
            return "day";
        case Board::ThisWeek:
            return "week";
        case Board::AllTime:
        default:
            return "all";
    }
}

// Walks over an optional minus, the whole digits and an optional fraction, and accepts the text
// only if nothing is left over. "-12.345" gives "-12.34" and "7" gives "7.00", while ".5", "5.",
// "+5" and "1e3" give none.
std::optional<std::string> OnlineGameServices::ScoreText(const std::string& number) {
    size_t at = !number.empty() && number[0] == '-' ? 1 : 0;
    const size_t wholeStart = at;
    while (at < number.size() && number[at] >= '0' && number[at] <= '9') {
        ++at;
    }
    const size_t wholeEnd = at;
    // Needs at least one and at most 18 whole digits; leading zeros count towards the limit.
    if (wholeEnd == wholeStart || wholeEnd - wholeStart > 18) {
        return std::nullopt;
    }
    std::string fraction;
    if (at < number.size() && number[at] == '.') {
        const size_t fractionStart = ++at;
        while (at < number.size() && number[at] >= '0' && number[at] <= '9') {
            ++at;
        }
        fraction = number.substr(fractionStart, at - fractionStart);
        if (fraction.empty()) {
            return std::nullopt;
        }
    }
    if (at != number.size()) {
        return std::nullopt;
    }
    // Two decimals, the rest cut off as the game's own display does.
    return number.substr(0, wholeEnd) + "." + (fraction + "00").substr(0, 2);
}

// Opens the screen with no rows and the loading text; the rows come later, when the answers to
// FetchBoard lead to a Refresh.
void OnlineGameServices::ShowLeaderboardUI() {
    ServiceOverlay::Tabs tabs;
    tabs.captions = {_text.allTime, _text.today, _text.thisWeek};
    // The tab index is the enum value, so the captions must stay in the order of Board. _board
    // outlives the screen, which therefore reopens on the board last chosen.
    tabs.chosen = static_cast<size_t>(_board);
    tabs.choose = [this](size_t tab) { ChooseBoard(tab); };
    _local.overlay().Open(StandInText::For(_language).leaderboard, {}, _text.loading,
                          std::move(tabs), {});
    FetchBoard();
}

void OnlineGameServices::ChooseBoard(size_t tab) {
    // The cap keeps the cast inside the enum: an index above 2 becomes ThisWeek.
    _board = static_cast<Board>(std::min<size_t>(tab, 2));
    // Empties the list first, so that the previous board's rows do not stand under the new tab
    // while the answers are awaited.
    _local.overlay().Refresh({}, _text.loading, {});
    FetchBoard();
}

// The top and the player's neighbours come in two answers; the screen changes once both are
// in. The states of runs being checked come apart and only trim that list.
void OnlineGameServices::FetchBoard() {
    // Each fetch takes a new number and its callbacks carry it. An answer with an older number
    // returns before it touches the rows, the failure flag or the count, which by then belong to
    // the newer fetch.
    const uint64_t ask = ++_boardAsk;
    _boardFailed = false;
    _top.clear();
    _around.clear();
    // Must match the board requests sent below: the top always, the neighbours only for a
    // registered player. A request more or less here would show the board too early or never.
    _boardAnswersDue = _player ? 2 : 1;
    const std::string board = BoardName(_board);
    // Shared by both answers, with `into` being _top or _around. Good or bad, a current answer
    // counts down once, and one bad answer fails the whole board.
    const auto answered = [this, ask](const HttpResponse& response, std::vector<BoardRow>& into) {
        if (ask != _boardAsk) {
            return;  // for a board no longer shown
        }
        const auto json = response.status == 200 ? JsonOf(response) : std::nullopt;
        const ServiceJson* entries = json ? json->Find("entries") : nullptr;
        if (entries == nullptr || entries->kind() != ServiceJson::Kind::Array) {
            _boardFailed = true;
        } else {
            for (const ServiceJson& entry : entries->items()) {
                BoardRow row;
                const ServiceJson* rank = entry.Find("rank");
                // A missing or non-integer rank becomes 0, which the test below drops.
                row.rank = rank != nullptr ? rank->Integer().value_or(0) : 0;
                row.player = entry.TextOf("player").value_or("");
                row.name = ServicePlayerFile::CleanName(entry.TextOf("name").value_or(""));
                row.score = ScoreText(entry.TextOf("score").value_or("")).value_or("");
                row.run = entry.TextOf("run").value_or("");
                // An id that fails the check is only emptied; the row keeps its place and score.
                if (!ServicePlayerFile::IsSafeId(row.run)) {
                    row.run.clear();
                }
                // Skips entries without a positive rank or a readable score, and limits how many
                // rows a single answer can add, however long it is.
                if (row.rank > 0 && !row.score.empty() && into.size() < kMaxBoardRows) {
                    into.push_back(std::move(row));
                }
            }
        }
        if (--_boardAnswersDue == 0) {
            ShowBoard();
        }
    };
    _http.Send(Request("GET", "/v1/leaderboards/" + board + "?limit=" + std::to_string(kTopRows)),
               [this, answered](const HttpResponse& response) { answered(response, _top); });
    if (_player) {
        _http.Send(Request("GET", "/v1/leaderboards/" + board + "/around/" + _player->player +
                                      "?n=" + std::to_string(kNeighbours)),
                   [this, answered](const HttpResponse& response) {
                       // A player with no score on this board yet has no neighbours.
                       if (response.status == 404) {
                           // Turned into a successful answer with no entries, so that it goes
                           // through the same countdown. Passed on as a 404 it would mark the
                           // board failed and bring up this device's board instead.
                           HttpResponse none = response;
                           const std::string empty = "{\"entries\":[]}";
                           none.status = 200;
                           none.body.assign(empty.begin(), empty.end());
                           answered(none, _around);
                           return;
                       }
                       answered(response, _around);
                   });
    }
    for (size_t i = 0; i < _checking.size() && i < kMaxChecked; ++i) {
        // A copy, because the callback may run after _checking has changed.
        const std::string run = _checking[i].run;
        _http.Send(Request("GET", "/v1/runs/" + run), [this, run](const HttpResponse& response) {
            const auto json = response.status == 200 ? JsonOf(response) : std::nullopt;
            const std::string status = json ? json->TextOf("status").value_or("") : "";
            // Any other status, a failed request included, leaves the run in the list, to be asked
            // about again at a later fetch.
            if (status != "verified" && status != "refused") {
                return;
            }
            std::erase_if(_checking, [&](const CheckingRun& c) { return c.run == run; });
            // Redraws only a complete online board. While answers are still due, the ShowBoard
            // that follows them uses the trimmed list anyway, and after a failure the screen shows
            // this device's board, which must not be replaced.
            if (_local.overlay().IsOpen() && _boardAnswersDue == 0 && !_boardFailed) {
                ShowBoard();
            }
        });
    }
}

void OnlineGameServices::ShowBoard() {
    if (_boardFailed) {
        ShowLocalBoard(_text.offline);
        return;
    }
    const std::string me = _player ? _player->player : std::string();
    std::vector<ServiceOverlay::Row> rows;
    const auto add = [&](const BoardRow& entry) {
        ServiceOverlay::Row row;
        row.rank = std::to_string(entry.rank) + ".";
        row.entry = entry.score;
        // Without a player `me` is empty, and so is the id of an entry that came without one; the
        // first test keeps these two from matching.
        row.mine = !me.empty() && entry.player == me;
        row.note = entry.name.empty() && row.mine ? _text.you : entry.name;
        row.run = entry.run;
        rows.push_back(std::move(row));
    };
    for (const BoardRow& entry : _top) {
        add(entry);
    }
    // The neighbours can overlap the top. For a player ranked 11 the service is asked for two on
    // either side, 9 to 13: 9 and 10 are already in the top ten, so 11 to 13 are added after the
    // gap row.
    const auto shown = [&](const BoardRow& entry) {
        return std::any_of(_top.begin(), _top.end(), [&](const BoardRow& top) {
            return top.player == entry.player && top.rank == entry.rank;
        });
    };
    bool gap = false;
    for (const BoardRow& entry : _around) {
        if (shown(entry) || rows.size() >= kMaxBoardRows) {
            continue;
        }
        if (!gap) {
            gap = true;
            rows.push_back({"", "…", "", false, ""});
        }
        add(entry);
    }
    // Runs being checked come last, without a rank, and only fill the room left: ten top rows, the
    // gap and three neighbours make 14, which leaves four.
    for (const CheckingRun& run : _checking) {
        if (rows.size() >= kMaxBoardRows) {
            break;
        }
        rows.push_back(
            {"", LocalGameServices::ScoreText(run.score), _text.checking, true, run.run});
    }
    _local.overlay().Refresh(std::move(rows), StandInText::For(_language).noScores, {});
}

void OnlineGameServices::ShowLocalBoard(const char* why) {
    _local.overlay().Refresh(_local.BoardRows(), StandInText::For(_language).noScores, why);
}
