// A guide text drawn as several lines. The interface draws a label as one line, while the
// guides carry line breaks ("\n", "\n\n" between paragraphs) and some are wider than the
// panel. This sits next to a guide label whose own drawing is turned off (no font) and draws
// its text as lines: broken at the text's breaks, wrapped at spaces to about the label's width,
// a line slightly too wide (or one long word) shrunk to fit, the block centred on the label. It
// follows the label's text and color, so the page initialisers only ever set the label.
#pragma once

#include <string>
#include <vector>

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

class HowToPlay_GuideLines : public Behaviour {
public:
    // Line height as a multiple of the font size; an empty line (between paragraphs) is half.
    static constexpr float kLineSpacing = 1.25f;

    // Adds the lines' drawer next to `label`, which stops drawing itself.
    static HowToPlay_GuideLines* Attach(UILabel* label);

    UILabel* _source = nullptr;
    Font* _font = nullptr;
    std::vector<UILabel*> _lines;

    void LateUpdate() override;
    // Lays the source's text out anew and copies its color.
    void Layout();

    // The lines of `text`, broken at spaces once a line would pass `width` by more than a
    // little; empty strings stand for
    // blank lines.
    static std::vector<std::string> Wrap(const std::string& text, const Font* font, FontStyle style,
                                         int fontSize, float width);

private:
    void CopyLook();
    UILabel* LineAt(size_t index);
    std::string _laidOutText;
    bool _laidOut = false;
};
