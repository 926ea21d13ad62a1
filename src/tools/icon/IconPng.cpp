/*
 * Copies an icon picture into the surface the PNG writer passes to the callback, packing each
 * pixel into one 32-bit ARGB value.
 */
#include "tools/icon/IconPng.h"

#include "engine/log.h"
#include "platform/sdl/render/PngFile.h"

bool WriteIconPng(const IconImage& image, const std::string& path) {
    if (image.empty()) {
        Log::Error("No icon picture to write to " + path);
        return false;
    }
    const auto copy = [&image](SDL_Surface& surface) {
        for (int y = 0; y < image.height(); ++y) {
            // The pitch counts bytes, so the row offset is added before the cast to 32-bit pixels.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) +
                                                    y * surface.pitch);
            for (int x = 0; x < image.width(); ++x) {
                const IconPixel& p = image.at(x, y);
                // Red 0x12, green 0x34, blue 0x56 and alpha 0xFF give 0xFF123456.
                row[x] = (uint32_t{p.a} << 24) | (uint32_t{p.r} << 16) | (uint32_t{p.g} << 8) |
                         uint32_t{p.b};
            }
        }
        return true;
    };
    return WritePng(path, image.width(), image.height(), copy, "icon");
}
