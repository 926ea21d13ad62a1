/*
 * Opens each font once per face and size and hands out pointers that the cache keeps owning. Get
 * searches the open fonts, then opens a new one over the file bytes that BytesOf holds in memory.
 * PointSizeFor goes through Get as well, measuring a face once to convert line heights to point
 * sizes.
 */
#include "platform/sdl/render/FontCache.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace {
constexpr int kProbePoints = 100;

int StyleBits(const FontFace& face) {
    return (face.syntheticBold ? TTF_STYLE_BOLD : 0) |
           (face.syntheticItalic ? TTF_STYLE_ITALIC : 0);
}
}  // namespace

// This body runs before the members are destroyed, so the fonts close while their bytes still
// exist.
FontCache::~FontCache() {
    for (Entry& e : _fonts) {
        if (e.font != nullptr) {
            TTF_CloseFont(e.font);
        }
    }
}

TTF_Font* FontCache::Get(const FontFace& face, int pointSize) {
    for (const Entry& e : _fonts) {
        if (e.pointSize == pointSize && e.face == face) {
            return e.font;
        }
    }
    // One failure rules out the whole file for further faces and sizes; those already open are
    // still found above.
    if (std::find(_failedFiles.begin(), _failedFiles.end(), face.file) != _failedFiles.end()) {
        return nullptr;
    }
    const FileBytes* bytes = BytesOf(face.file);
    SDL_RWops* stream = bytes != nullptr
                            ? SDL_RWFromConstMem(bytes->data.get(), static_cast<int>(bytes->size))
                            : nullptr;
    // The 1 hands the stream to SDL_ttf, which closes it even when opening fails; the bytes stay
    // with the cache.
    TTF_Font* font =
        stream != nullptr ? TTF_OpenFontIndexRW(stream, 1, pointSize, face.faceIndex) : nullptr;
    if (font == nullptr) {
        Log::Error("Cannot open font " + face.file + ": " + TTF_GetError());
        _failedFiles.push_back(face.file);
        return nullptr;
    }
    TTF_SetFontStyle(font, StyleBits(face));
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    _fonts.push_back({face, pointSize, font});
    return font;
}

// The pointer leads into a vector and holds only until the next file is added.
const FontCache::FileBytes* FontCache::BytesOf(const std::string& file) {
    for (const FileBytes& f : _files) {
        if (f.file == file) {
            return &f;
        }
    }
    size_t size = 0;
    void* data = SDL_LoadFile(file.c_str(), &size);
    // SDL_RWFromConstMem takes the size as an int.
    if (data == nullptr || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        SDL_free(data);
        if (data != nullptr) {
            SDL_SetError("the file is empty or too large");
        }
        return nullptr;
    }
    _files.push_back({file, std::unique_ptr<void, SdlFree>(data), size});
    return &_files.back();
}

int FontCache::PointSizeFor(const FontFace& face, float linePixels) {
    auto probe = std::find_if(_probes.begin(), _probes.end(),
                              [&](const Probe& p) { return p.face == face; });
    if (probe == _probes.end()) {
        TTF_Font* font = Get(face, kProbePoints);
        if (font == nullptr) {
            return 0;
        }
        const float perPoint = static_cast<float>(TTF_FontHeight(font)) / kProbePoints;
        probe = _probes.insert(_probes.end(), {face, perPoint > 0.0f ? perPoint : 1.0f});
    }
    return std::max(1, static_cast<int>(std::lround(linePixels / probe->linePerPoint)));
}

LineMetrics FontCache::Metrics(TTF_Font* font) {
    LineMetrics m;
    m.height = TTF_FontHeight(font);
    m.ascent = TTF_FontAscent(font);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, '0', &minX, &maxX, &minY, &maxY, &advance) == 0 && maxY > 0) {
        m.capHeight = maxY;
    } else {
        // Without a usable zero, seven tenths of the ascent stand in: 20 gives 14.
        m.capHeight = m.ascent * 7 / 10;
    }
    return m;
}
