// plimbo-icon: draws the application icon from the game's own look and writes one PNG per
// size, DIR/NxN.png (with --maskable, DIR/maskable-NxN.png: the full-bleed picture for
// launchers that cut their own shape). The build runs it to make the icons it installs.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "look/ColorSet.h"
#include "platform/sdl/fonts/FontconfigFinder.h"
#include "tools/icon/IconPng.h"
#include "tools/icon/IconScene.h"

namespace {
constexpr int kLargestSize = 1024;

// Builds "#rrggbb" from r, g and b alone. Each channel is clamped before it is scaled and rounded,
// so it always fits two hex digits: 0.5 becomes 127.5, rounds to 128 and prints as 80.
std::string HexColor(const Color& color) {
    auto channel = [](float value) {
        return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    // Seven characters and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(color.r), channel(color.g),
                  channel(color.b));
    return text;
}

// A size of 64 gives "64x64.png", or "maskable-64x64.png" with the flag. The result is
// WriteIconPng's own.
bool WriteIcon(IconScene& scene, int size, const std::string& directory, bool maskable) {
    const std::string name = std::string(maskable ? "maskable-" : "") + std::to_string(size) + "x" +
                             std::to_string(size) + ".png";
    return WriteIconPng(maskable ? scene.DrawMaskableIcon(size) : scene.DrawIcon(size),
                        directory + "/" + name);
}
}  // namespace

int main(int argc, char* argv[]) {
    CLI::App app{"Draws the PLIMBO application icon"};
    std::string directory;
    std::vector<int> sizes{64, 128, 256, 512};
    app.add_option("directory", directory, "where NxN.png files are written")
        ->required()
        ->check(CLI::ExistingDirectory);
    // The range includes both ends and is tested on each size given; sizes on the command line
    // replace the defaults.
    app.add_option("--size", sizes, "icon sizes in pixels (default 64 128 256 512)")
        ->check(CLI::Range(16, kLargestSize));
    bool maskable = false;
    app.add_flag("--maskable", maskable, "write the full-bleed maskable icons instead");
    bool background = false;
    app.add_flag("--background", background,
                 "also print the picture's background colour as #rrggbb (for web manifests)");
    CLI11_PARSE(app, argc, argv);

    // Declared ahead of the scene so that it outlives it. The scene has a block of its own, so its
    // destructor runs before the finder is uninstalled.
    FontconfigFinder fonts;
    Fonts::Install(&fonts);
    bool ok = true;
    {
        IconScene scene;
        if (background) {
            std::printf("%s\n", HexColor(ColorSet::_Color_Background()).c_str());
        }
        for (int size : sizes) {
            // WriteIcon stands left of && so that it runs even after a failure: if 64 fails, 128
            // is still written and the exit code is 1.
            ok = WriteIcon(scene, size, directory, maskable) && ok;
        }
    }
    Fonts::Install(nullptr);
    return ok ? 0 : 1;
}
