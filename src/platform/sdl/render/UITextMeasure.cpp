// A line is measured at the rasterising size nearest its height in pixels of a full-height
// logical screen, then scaled to the requested height, so layout agrees with what is drawn to
// within the text cache's size steps.
#include "platform/sdl/render/UITextMeasure.h"

#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/ui.h"
#include "platform/sdl/render/FontCache.h"
#include "platform/sdl/render/TextCache.h"

namespace {
struct Measurer {
    Measurer() : ttfStarted(TTF_Init() == 0) {
        if (!ttfStarted) {
            Log::Error(std::string("SDL_ttf did not start: ") + TTF_GetError());
        }
    }
    ~Measurer() {
        fonts.reset();  // fonts close before SDL_ttf quits
        if (ttfStarted) {
            TTF_Quit();
        }
    }
    float Width(const Font& font, FontStyle style, const std::string& text, float lineHeight) {
        const FontFace& face = Fonts::Styled(font, style);
        const float pixels = TextCache::BucketPixels(TextCache::BucketOf(lineHeight));
        TTF_Font* ttf = fonts->Get(face, fonts->PointSizeFor(face, pixels));
        int w = 0, h = 0;
        if (ttf == nullptr || TTF_SizeUTF8(ttf, text.c_str(), &w, &h) != 0) {
            return 0.0f;
        }
        const LineMetrics metrics = FontCache::Metrics(ttf);
        return metrics.height > 0
                   ? static_cast<float>(w) * lineHeight / static_cast<float>(metrics.height)
                   : 0.0f;
    }

    bool ttfStarted;
    std::unique_ptr<FontCache> fonts = std::make_unique<FontCache>();
};
}  // namespace

void InstallUITextMeasure() {
    static Measurer measurer;
    UILabel::SetTextMeasure(
        [](const Font& font, FontStyle style, const std::string& text, float lineHeight) {
            return measurer.Width(font, style, text, lineHeight);
        });
}
