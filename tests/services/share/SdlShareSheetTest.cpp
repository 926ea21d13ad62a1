#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/sdl/ScreenNotice.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlShareSheet.h"

namespace {
TEST(ScreenNoticeTest, FadesInStaysAndGoesAfterItsTime) {
    struct Case {
        uint64_t elapsedMs;
        float opacity;
    };
    const Case cases[] = {{0, 0.0f},    {60, 0.5f},   {120, 1.0f},  {800, 1.0f},
                          {1200, 1.0f}, {1350, 0.5f}, {1500, 0.0f}, {90000, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ScreenNotice::Opacity(c.elapsedMs), c.opacity) << c.elapsedMs << " ms";
    }
}

// SDL's own clipboard, without a window: the text arrives as it was shared.
TEST(SdlShareSheetTest, SharedTextReachesTheClipboardUnchanged) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SdlHost host;  // never opened: there is no window to show the notice in
    SdlShareSheet sheet(host);
    const std::string message = "Let's play together!\nhttps://example.com/plimbo";
    sheet.ShareText(message);
    char* text = SDL_GetClipboardText();
    EXPECT_EQ(std::string(text), message);
    SDL_free(text);
    SDL_Quit();
}
}  // namespace
