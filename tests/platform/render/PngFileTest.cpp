// The PNG writer: the drawn pixels come back from the file as they were, alpha included, and
// every failure writes nothing and says so in the log.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "look/LogCapture.h"
#include "platform/sdl/render/PngFile.h"

namespace {
namespace fs = std::filesystem;

// The folder's name carries the process id, so test processes running side by side keep their
// files apart. Tests within one process reuse the same name in turn, which works because TearDown
// removes the folder with all it holds.
class PngFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() / ("plimbo-png-" + std::to_string(::getpid()));
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }

    // Joins the path and creates nothing, so a name such as "missing/folder.png" points into a
    // subfolder that does not exist.
    std::string PathOf(const std::string& name) const { return (directory / name).string(); }

    fs::path directory;
};

// The pitch counts bytes, so the row is found on a byte pointer before the cast to 32-bit pixels.
// The surface must hold 32 bits per pixel, and x and y must lie inside it.
uint32_t PixelAt(SDL_Surface* picture, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) +
                                             y * picture->pitch)[x];
}

TEST_F(PngFileTest, ThePixelsComeBackWithTheirAlpha) {
    // Words are alpha, red, green, blue from the high byte down: 0x80FF0000 is red at alpha 128.
    // The alphas 255, 128, 64 and 0 all occur, and the unequal sides would expose swapped axes.
    static constexpr uint32_t kPixels[2][3] = {{0xFF102030u, 0x80FF0000u, 0x00000000u},
                                               {0xFF00FF00u, 0x400000FFu, 0xFFFFFFFFu}};
    const std::string path = PathOf("drawn.png");
    const auto draw = [](SDL_Surface& surface) {
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) +
                                            y * surface.pitch)[x] = kPixels[y][x];
            }
        }
        return true;
    };
    ASSERT_TRUE(WritePng(path, 3, 2, draw, "test picture"));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader picks a pixel format to suit the file, so the picture is converted to ARGB words
    // before it is compared with the table.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    ASSERT_EQ(argb->w, 3);
    ASSERT_EQ(argb->h, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(PixelAt(argb, x, y), kPixels[y][x]) << x << "," << y;
        }
    }
    SDL_FreeSurface(argb);
}

TEST_F(PngFileTest, AFailureWritesNothingAndIsLogged) {
    const auto fill = [](SDL_Surface& /*surface*/) { return true; };
    const struct {
        const char* what;
        std::string path;
        int width;
        int height;
        PngDraw draw;
        size_t logLines;  // a failing drawing logs its own reason; the writer adds none
    } cases[] = {
        {"no width", PathOf("flat.png"), 0, 4, fill, 1},
        {"negative height", PathOf("upside.png"), 4, -1, fill, 1},
        {"the drawing fails", PathOf("refused.png"), 4, 4, [](SDL_Surface&) { return false; }, 0},
        {"no such folder", PathOf("missing/folder.png"), 4, 4, fill, 1},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps its line count apart from the cases before it.
        LogCapture log;
        EXPECT_FALSE(WritePng(c.path, c.width, c.height, c.draw, "test picture")) << c.what;
        EXPECT_FALSE(fs::exists(c.path)) << c.what;
        EXPECT_EQ(log.entries.size(), c.logLines) << c.what;
    }
}

TEST_F(PngFileTest, WithoutARendererNothingIsWritten) {
    LogCapture log;
    const std::string path = PathOf("window.png");
    EXPECT_FALSE(WriteRendererPng(nullptr, path, "picture"));
    EXPECT_FALSE(fs::exists(path));
    // This must stop the test on a mismatch, because the next line indexes the first entry.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].first, LogLevel::Error);
}
}  // namespace
