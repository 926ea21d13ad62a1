// Open SDL_ttf fonts, one per (file, face, point size, synthetic style), kept until the cache
// goes; and the sizes and vertical metrics that text layout needs. A font file is read into
// memory once and every size opened from those bytes: FreeType reading a file stream seeks and
// reads for each glyph, which made the first frame's text slow to rasterise.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/font.h"

// Vertical metrics of a line in pixels of the size it was rasterised at.
struct LineMetrics {
    int height = 0;     // the line box: ascent + descent; a rendered line is this tall
    int ascent = 0;     // baseline below the top of the line box
    int capHeight = 0;  // height of the digits above the baseline: the optical middle is half
};

class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // nullptr when the file cannot be opened (logged once per file).
    TTF_Font* Get(const FontFace& face, int pointSize);
    // The point size whose line box is closest to `linePixels` tall; 0 if the face won't open.
    int PointSizeFor(const FontFace& face, float linePixels);
    static LineMetrics Metrics(TTF_Font* font);

private:
    struct Entry {
        FontFace face;
        int pointSize = 0;
        TTF_Font* font = nullptr;
    };
    struct Probe {
        FontFace face;
        float linePerPoint = 0.0f;
    };
    struct SdlFree {
        void operator()(void* data) const { SDL_free(data); }
    };
    struct FileBytes {
        std::string file;
        std::unique_ptr<void, SdlFree> data;  // as SDL read it; never moves
        size_t size = 0;
    };
    // The whole file, read on first use; nullptr when it cannot be read.
    const FileBytes* BytesOf(const std::string& file);

    // The open fonts read from these; they are closed first.
    std::vector<FileBytes> _files;
    std::vector<Entry> _fonts;
    std::vector<Probe> _probes;
    std::vector<std::string> _failedFiles;
};
