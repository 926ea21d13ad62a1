// plimbo-icon: draws the application icon from the game's own look and writes one PNG per
// size, DIR/NxN.png. The build runs it to make the icons it installs.
#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "platform/sdl/fonts/FontconfigFinder.h"
#include "tools/icon/IconPng.h"
#include "tools/icon/IconScene.h"

namespace {
constexpr int kLargestSize = 1024;

bool WriteIcon(IconScene& scene, int size, const std::string& directory) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size) + ".png";
    return WriteIconPng(scene.DrawIcon(size), directory + "/" + name);
}
}  // namespace

int main(int argc, char* argv[]) {
    CLI::App app{"Draws the PLIMBO application icon"};
    std::string directory;
    std::vector<int> sizes{64, 128, 256, 512};
    app.add_option("directory", directory, "where NxN.png files are written")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--size", sizes, "icon sizes in pixels (default 64 128 256 512)")
        ->check(CLI::Range(16, kLargestSize));
    CLI11_PARSE(app, argc, argv);

    FontconfigFinder fonts;
    Fonts::Install(&fonts);
    bool ok = true;
    {
        IconScene scene;
        for (int size : sizes) {
            ok = WriteIcon(scene, size, directory) && ok;
        }
    }
    Fonts::Install(nullptr);
    return ok ? 0 : 1;
}
