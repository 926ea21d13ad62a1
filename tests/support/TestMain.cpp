// Every unit test program runs with the desktop's font finder installed, as the game does:
// tests that lay out or draw text see the system's fonts.
#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/sdl/fonts/FontconfigFinder.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    FontconfigFinder fonts;
    Fonts::Install(&fonts);
    const int result = RUN_ALL_TESTS();
    Fonts::Install(nullptr);
    return result;
}
