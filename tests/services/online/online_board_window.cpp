// The online leaderboard screen in a real window, against a service of canned answers in the
// program: the all-time board with the player's place and a run being checked, a click on the
// "Today" tab (its board then comes from a service that no longer answers: this device's
// scores, saying so). A PNG of each, in the language asked for.
// Usage: online_board_window DATA_DIR OUTPUT_DIR [en|ko]
#include <SDL.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "look/ColorSet.h"
#include "look/FontHolder.h"
#include "platform/HttpClient.h"
#include "platform/gameservices.h"
#include "platform/sdl/LocalGameServices.h"
#include "platform/sdl/OnlineGameServices.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/ServiceOverlay.h"
#include "platform/sdl/fonts/FontconfigFinder.h"
#include "platform/sdl/render/PngFile.h"
#include "platform/system.h"
#include "ui/popup/ServiceScreenStyle.h"

namespace {
// Returns 1 so that main can print and set its exit code in one expression, both as `return
// Fail(...)` and as `status = Fail(...)`.
int Fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    return 1;
}

// Answers every request on the next Deliver(), from the path; `down` answers none.
class CannedService : public HttpClient {
public:
    // Makes the whole answer now and only queues it; the callback runs at the next Deliver(). The
    // path tests go from special to general: an address holding both "/around/" and
    // "/v1/leaderboards/" gets the neighbours' page because that part is looked for first. A path
    // matching none of them gets a 404.
    void Send(HttpRequest request, Callback callback) override {
        HttpResponse response;
        const std::string& url = request.url;
        const auto has = [&url](const char* part) { return url.find(part) != std::string::npos; };
        if (down) {
            response.transportError = "Connection refused";
        } else if (has("/v1/players")) {
            response.status = 201;
            Body(response, R"({"player":"p42","token":"t0k","name":"Bouncy Comet"})");
        } else if (has("/v1/tickets")) {
            response.status = 201;
            Body(response, R"({"ticket":"tk1","seed":99,"expires":"2999-01-01T00:00:00Z"})");
        } else if (has("/v1/runs")) {
            response.status = 202;
            Body(response, R"({"run":"run77","status":"queued"})");
        } else if (has("/around/")) {
            response.status = 200;
            // The player id p42 and the name are the ones the "/v1/players" answer hands out, so
            // rank 28 in this page is the signed-in player's own row.
            Body(response, R"({"entries":[
                {"rank":26,"player":"q1","name":"Orbit","score":31.2,"at":"","run":"a1"},
                {"rank":27,"player":"q2","name":"데굴데굴","score":30.95,"at":"","run":"a2"},
                {"rank":28,"player":"p42","name":"Bouncy Comet","score":30.5,"at":"","run":"a3"},
                {"rank":29,"player":"q3","name":"Pebble","score":29.04,"at":"","run":"a4"},
                {"rank":30,"player":"q4","name":"Zig","score":28.7,"at":"","run":"a5"}]})");
        } else if (has("/v1/leaderboards/")) {
            response.status = 200;
            std::string entries;
            const char* names[] = {"Marble Queen", "공굴리기", "Spiral", "Nova",  "Loop",
                                   "Comet Tail",   "바람",     "Pixel",  "Drift", "Echo"};
            for (int i = 0; i < 10; ++i) {
                const int rank = i == 3 ? 3 : i + 1;  // a tie shares its rank
                // Cents fall by 611 a row, and row 3 gets one step back to tie with row 2: 12875 -
                // 2 * 611 = 11653, and 12875 - 3 * 611 + 611 = 11653 too. Both have rank 3, and
                // row 4 goes on with rank 5 and 10431.
                const int cents = 12875 - i * 611 + (i == 3 ? 611 : 0);
                // The score is put together from whole numbers, with the two decimals written
                // digit by digit so that a leading zero stays: 9209 cents in row 6 becomes "92" +
                // "." + "0" + "9".
                entries += std::string(i ? "," : "") + R"({"rank":)" + std::to_string(rank) +
                           R"(,"player":"x)" + std::to_string(i) + R"(","name":")" + names[i] +
                           R"(","score":)" + std::to_string(cents / 100) + "." +
                           std::to_string(cents % 100 / 10) + std::to_string(cents % 10) +
                           R"(,"at":"","run":"r)" + std::to_string(i) + "\"}";
            }
            Body(response, R"({"entries":[)" + entries + R"(],"next":"c1"})");
        } else {
            response.status = 404;
        }
        _done.emplace_back(std::move(response), std::move(callback));
    }
    void Deliver() override {
        // The queue is emptied before the callbacks run, because a callback may call Send() again.
        // Its new answer then goes into the fresh queue and waits for the next Deliver(), and the
        // loop never walks a container that is growing.
        auto done = std::move(_done);
        _done.clear();
        for (auto& [response, callback] : done) {
            callback(response);
        }
    }
    // Read in Send(), not in Deliver(): an answer already queued when this is set still arrives as
    // it was made.
    bool down = false;

private:
    static void Body(HttpResponse& response, const std::string& text) {
        response.body.assign(text.begin(), text.end());
    }
    std::deque<std::pair<HttpResponse, Callback>> _done;
};

void Frame(SdlHost& host, OnlineGameServices& online) {
    // Polling comes before drawing, so whatever an arriving answer changes is in this same frame's
    // picture.
    online.Poll();
    // Filled by PumpEvents and then dropped, as no game runs here to read it.
    FrameInput input;
    host.PumpEvents(input);
    host.Render();
    SDL_RenderPresent(host.renderer());
}

// A click in window pixels: press and release.
void Click(int x, int y) {
    // The events only wait in SDL's queue here; the next Frame() takes them out through
    // PumpEvents.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}
}  // namespace

// Exits with 0 when every check passes and 1 otherwise. The checks on the boards stand at the end,
// after both pictures, so a failed check still leaves the pictures to look at.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        return Fail("usage: online_board_window DATA_DIR OUTPUT_DIR [en|ko]");
    }
    // Any other third argument than "ko" gives English, without a complaint.
    const bool korean = argc == 4 && std::string(argv[3]) == "ko";
    const SystemLanguage language = korean ? SystemLanguage::Korean : SystemLanguage::English;
    const std::string suffix = korean ? "_ko" : "_en";
    SdlSystem system;
    System::Install(&system);
    FontconfigFinder fonts;
    Fonts::Install(&fonts);
    SdlHost host;
    if (!host.Open()) {
        return Fail("no window");
    }
    LocalGameServices local(std::string(argv[1]) + "/", {}, language);
    CannedService service;
    // Nothing connects to the address: CannedService only searches the URL for path parts. The
    // function passed last gives 0.0 on each call, so no time passes by that clock.
    OnlineGameServices online(local, service, "http://127.0.0.1:1", std::string(argv[1]) + "/",
                              language, [] { return 0.0; });
    // Three bytes are enough for a replay, since CannedService never looks at what a request
    // carries.
    online.SetReplayProvider([] { return std::vector<uint8_t>{1, 2, 3}; });
    GameServices::Install(&online);
    ColorSet::Initialize();
    FontHolder::_currentFont =
        FontHolder::FindFont(korean ? FontHolder::KoreanSource : FontHolder::EnglishSource);
    online.SetScreenLook(ServiceScreenStyle::Look());
    // The online services show their boards in the local services' overlay, so this one object is
    // both what the host draws and what the checks below read.
    host.SetOverlay(&local.overlay());

    online.Authenticate(nullptr);
    // An answer needs a Deliver() after its Send(), and a request made from a callback needs one
    // more, so signing in and fetching a ticket take several frames.
    for (int i = 0; i < 3; ++i) {
        Frame(host, online);
    }
    // The last score, 3050, is in hundredths the 30.5 that the canned neighbours' page gives the
    // player.
    for (const int64_t score : {1843, 3050}) {  // two games: the last one still being checked
        if (!online.ClaimTicket()) {
            return Fail("no ticket was fetched ahead");
        }
        Frame(host, online);
        online.ReportScore(score, "board", nullptr);
        Frame(host, online);
    }
    online.ShowLeaderboardUI();
    for (int i = 0; i < 4; ++i) {
        Frame(host, online);
    }
    host.Render();  // the picture to save, not yet presented
    const std::string top = std::string(argv[2]) + "/online_board" + suffix + ".png";
    // SDL does not promise that the drawn pixels survive a present, so they are read back before
    // the next Frame().
    const bool savedTop = WriteRendererPng(host.renderer(), top.c_str(), "picture");
    // Kept now, because the click below replaces the rows before the checks run.
    const size_t rows = local.overlay().rows().size();

    // The "Today" tab: the middle one of three across the panel's inside, under the title.
    service.down = true;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(host.window(), &width, &height);
    const SDL_Rect viewport = host.letterbox().viewport();
    int outputWidth = 0;
    SDL_GetRendererOutputSize(host.renderer(), &outputWidth, nullptr);
    // The viewport is in output pixels, but mouse events are in window coordinates, and the two
    // differ on a high-density display. With a window 800 wide and an output of 1600 the factor is
    // 0.5, so output x 800 is clicked at 400.
    const float toWindow = static_cast<float>(width) / static_cast<float>(outputWidth);
    const float unit = ServiceOverlay::PixelsPerUnit(viewport);
    // Uses the row count on screen at this moment, since the click must hit the panel as it is
    // drawn now.
    const ServiceOverlay::Layout layout =
        ServiceOverlay::LayoutFor(local.overlay().rows().size(), true, false);
    // The panel is centred in the viewport: with y 0, height 1000 and a panel of 600 pixels, its
    // top is at 200.
    const float top0 = static_cast<float>(viewport.y) +
                       (static_cast<float>(viewport.h) - layout.height * unit) * 0.5f;
    const float middleX = static_cast<float>(viewport.x) + static_cast<float>(viewport.w) * 0.5f;
    Click(static_cast<int>(middleX * toWindow),
          static_cast<int>((top0 + layout.tabsMiddle * unit) * toWindow));
    // The refusal is queued like any other answer, so the device's scores can only appear some
    // frames after the click.
    for (int i = 0; i < 4; ++i) {
        Frame(host, online);
    }
    host.Render();
    const std::string offline = std::string(argv[2]) + "/online_board_offline" + suffix + ".png";
    const bool savedOffline = WriteRendererPng(host.renderer(), offline.c_str(), "picture");

    // The first check that fails gives the message. Tabs count from 0, so 1 is the middle one, and
    // the two offline rows match the two scores reported above.
    int status = 0;
    if (!savedTop || !savedOffline) {
        status = Fail("cannot write the pictures");
    } else if (rows != 18) {
        std::fprintf(stderr, "rows: %zu\n", rows);
        status = Fail("the board is not the top, the player's place and the run being checked");
    } else if (!local.overlay().IsOpen() || local.overlay().chosenTab() != 1) {
        status = Fail("the click on the tab did not choose today's board");
    } else if (local.overlay().status().empty() || local.overlay().rows().size() != 2) {
        status = Fail("without the service the screen does not show this device's scores");
    } else {
        std::printf("PASS: the online board showed %zu rows; offline, this device's %zu\n", rows,
                    local.overlay().rows().size());
    }
    // The installed pointers lead to objects on main's stack, so they are taken back before those
    // objects go.
    GameServices::Install(nullptr);
    host.SetOverlay(nullptr);
    host.Close();
    System::Install(nullptr);
    Fonts::Install(nullptr);
    return status;
}
