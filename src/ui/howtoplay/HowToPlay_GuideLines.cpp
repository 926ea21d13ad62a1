/*
 * Shows a label's text as separate child labels, one per wrapped line. Attach adds the component
 * and takes over the label's font, leaving the label as the source of text, color and width.
 * LateUpdate compares the text with the one last laid out: a change runs Layout, which wraps the
 * text and places the line labels; otherwise only color and alpha are copied. A change of width or
 * font size alone does not start a new layout.
 */
#include "ui/howtoplay/HowToPlay_GuideLines.h"

#include <sstream>

namespace {
// A line a little too wide is shrunk to fit rather than broken: one orphaned word reads worse
// than slightly smaller type.
constexpr float kShrinkAllowance = 1.15f;

float WidthOf(const std::string& text, const Font* font, FontStyle style, int fontSize) {
    // With no font the width counts as 0, so no line is too wide and a paragraph stays on one
    // line.
    return font == nullptr ? 0.0f
                           : UILabel::MeasureText(*font, style, text, static_cast<float>(fontSize));
}

// Greedy: as many words on a line as fit (within the allowance); a word too wide alone keeps a line
// of its own.
void WrapParagraph(const std::string& paragraph, const Font* font, FontStyle style, int fontSize,
                   float width, std::vector<std::string>& lines) {
    std::istringstream words(paragraph);
    std::string word;
    std::string line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // At width 200 the limit is 230. The test for an empty line keeps a too-wide first word
        // from pushing an empty line ahead of it.
        if (!line.empty() && WidthOf(longer, font, style, fontSize) > width * kShrinkAllowance) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    // This also runs for an empty paragraph and adds an empty string, which is how a blank line in
    // the text survives.
    lines.push_back(line);
}
}  // namespace

HowToPlay_GuideLines* HowToPlay_GuideLines::Attach(UILabel* label) {
    auto* lines = label->gameObject().AddComponent<HowToPlay_GuideLines>();
    lines->_source = label;
    lines->_font = label->font;
    label->font = nullptr;
    return lines;
}

void HowToPlay_GuideLines::LateUpdate() {
    if (!_laidOut || _source->text != _laidOutText) {
        Layout();
    } else {
        CopyLook();
    }
}

void HowToPlay_GuideLines::CopyLook() {
    for (UILabel* line : _lines) {
        line->color = _source->color;
        line->alpha = _source->alpha;
    }
}

std::vector<std::string> HowToPlay_GuideLines::Wrap(const std::string& text, const Font* font,
                                                    FontStyle style, int fontSize, float width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        // When no break is left, end is npos and substr stops at the end of the text.
        WrapParagraph(text.substr(start, end - start), font, style, fontSize, width, lines);
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

void HowToPlay_GuideLines::Layout() {
    _laidOutText = _source->text;
    _laidOut = true;
    std::vector<std::string> texts =
        _laidOutText.empty() ? std::vector<std::string>{}
                             : Wrap(_laidOutText, _font, _source->fontStyle, _source->fontSize,
                                    static_cast<float>(_source->width));

    const float full = static_cast<float>(_source->fontSize) * kLineSpacing;
    auto heightOf = [full](const std::string& s) { return s.empty() ? full * 0.5f : full; };
    float total = 0.0f;
    for (const std::string& s : texts) {
        total += heightOf(s);
    }
    // The block is centred on the source. With full at 40, a line, a blank and a line total 100,
    // so top starts at 50 and the centres fall at 30, 0 and -30.
    float top = total * 0.5f;
    for (size_t i = 0; i < texts.size(); ++i) {
        UILabel* line = LineAt(i);
        line->gameObject().SetActive(true);
        line->text = texts[i];
        line->transform().localPosition = Vector3(0.0f, top - heightOf(texts[i]) * 0.5f, 0.0f);
        top -= heightOf(texts[i]);
    }
    // Lines left from a longer text are hidden, not destroyed, so LineAt can hand them out again.
    for (size_t i = texts.size(); i < _lines.size(); ++i) {
        _lines[i]->gameObject().SetActive(false);
    }
    CopyLook();
}

UILabel* HowToPlay_GuideLines::LineAt(size_t index) {
    // New lines copy the source's size, style and width at this moment; existing ones keep what
    // they were given.
    while (_lines.size() <= index) {
        GameObject* object = GameObject::Create("Line", &_source->transform());
        auto* line = object->AddComponent<UILabel>();
        line->font = _font;
        line->fontStyle = _source->fontStyle;
        line->fontSize = _source->fontSize;
        line->height = _source->fontSize;
        line->width = _source->width;
        line->depth = _source->depth;
        // Pairs with kShrinkAllowance: a line that Wrap let run up to 1.15 times the width is
        // shrunk to fit.
        line->overflow = UILabel::Overflow::ShrinkContent;
        // The column of the source's pivot, centred on each line's own middle.
        const int column = static_cast<int>(_source->pivot) % 3;
        line->pivot = column == 0 ? UIPivot::Left : column == 1 ? UIPivot::Center : UIPivot::Right;
        _lines.push_back(line);
    }
    return _lines[index];
}
