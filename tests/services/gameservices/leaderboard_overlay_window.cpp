// The local leaderboard screen in a real window: scores are posted, the board opens over the
// picture with the game losing focus, in the pop-ups' look the game lends it, a PNG of the
// window is written, and Escape closes it and gives the focus back.
// Usage: leaderboard_overlay_window DATA_DIR PICTURE.png [en|ko]
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "look/ColorSet.h"
#include "look/FontHolder.h"
#include "platform/gameservices.h"
#include "platform/sdl/LocalGameServices.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/fonts/FontconfigFinder.h"
#include "platform/sdl/render/PngFile.h"
#include "platform/system.h"
#include "services/GameCenterController.h"
#include "ui/popup/ServiceScreenStyle.h"

namespace {
// Prints the reason to stderr and returns 1, so a caller can report a failure and pick its exit
// status in one expression.
int Fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    return 1;
}

// One frame of the host; the focus changes it delivered.
std::vector<bool> Frame(SdlHost& host) {
    // Runs one turn of the loop in order: input, drawing, present. The list keeps the order and
    // any repeats of the focus events, true for gained and false for lost, so comparing it with
    // exactly {false} also fails when a loss is announced twice.
    FrameInput input;
    host.PumpEvents(input);
    const std::vector<HostEvent>& events = input.events;
    host.Render();
    SDL_RenderPresent(host.renderer());
    std::vector<bool> focus;
    for (const HostEvent& e : events) {
        if (e.kind == HostEvent::Kind::Focus) {
            focus.push_back(e.value);
        }
    }
    return focus;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        return Fail("usage: leaderboard_overlay_window DATA_DIR PICTURE.png [en|ko]");
    }
    // The third argument is optional, and any value other than exactly "ko" gives English.
    const SystemLanguage language = argc == 4 && std::string(argv[3]) == "ko"
                                        ? SystemLanguage::Korean
                                        : SystemLanguage::English;
    SdlSystem system;
    System::Install(&system);
    FontconfigFinder fonts;  // the board's text
    Fonts::Install(&fonts);
    SdlHost host;
    if (!host.Open()) {
        return Fail("no window");
    }
    LocalGameServices services(std::string(argv[1]) + "/", {}, language);
    GameServices::Install(&services);
    ColorSet::Initialize();
    FontHolder::_currentFont = FontHolder::FindFont(
        language == SystemLanguage::Korean ? FontHolder::KoreanSource : FontHolder::EnglishSource);
    // The check near the end compares the board's frame with the button frame colour and wants a
    // font, so the colours and the current font are set up before the look is taken.
    services.SetScreenLook(ServiceScreenStyle::Look());
    host.SetOverlay(&services.overlay());
    GameCenterController::Initialize();
    // Scores are posted in hundredths and out of order: 987.65 becomes 98765 and goes in second,
    // yet the check below expects it as entry 0. That shows the board sorts by score and does not
    // just list the posts.
    for (float score : {12.349f, 987.65f, 2.5f, 48.0f}) {
        GameCenterController::Post_HighScore(score * 100.0f);
    }
    Frame(host);  // the first frame's focus announcement
    GameCenterController::Open_Leaderboard();
    // The start-up focus event was drained by the frame before, so this list holds just what
    // opening the board caused.
    const std::vector<bool> opened = Frame(host);
    for (int i = 0; i < 5; ++i) {
        Frame(host);
    }
    // The result is kept for later, so a failed write still lets the Escape step and the teardown
    // run.
    const bool saved = WriteRendererPng(host.renderer(), argv[2], "picture");

    // The key goes in through SDL's own queue, so the next PumpEvents() meets it the way it meets
    // a real key press. The zeroed event leaves the modifiers and the repeat count at 0.
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.state = SDL_PRESSED;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    const std::vector<bool> closed = Frame(host);

    // The first check that fails sets the message and the status. None of them returns, so every
    // outcome here passes through the teardown below.
    int status = 0;
    if (opened != std::vector<bool>{false}) {
        status = Fail("opening the board did not take the game's focus");
    } else if (!saved) {
        status = Fail("cannot write the picture");
    } else if (services.overlay().IsOpen() || closed != std::vector<bool>{true}) {
        status = Fail("Escape did not close the board and give the focus back");
    } else if (services.overlay().look().frame.r != ColorSet::_Color_ButtonFrame().r ||
               services.overlay().look().font == nullptr) {
        status = Fail("the board did not take the game's look");
    } else if (services.leaderboard().entries().size() != 4 ||
               services.leaderboard().entries()[0].score != 98765) {
        status = Fail("the posted scores are not on the board");
    } else {
        std::printf("PASS: the board opened, listed %zu scores, closed with Escape\n",
                    services.leaderboard().entries().size());
    }
    // The globals and the host's overlay pointer are cleared while the objects behind them still
    // exist. Locals die in reverse order when main returns, services before host, so a pointer
    // left in place would outlive its target.
    GameCenterController::_gamecenter.reset();
    GameServices::Install(nullptr);
    host.SetOverlay(nullptr);
    host.Close();
    System::Install(nullptr);
    Fonts::Install(nullptr);
    return status;
}
