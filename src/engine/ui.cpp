/*
 * Gives widgets their rectangle, tint and drawing order, breaks label text into measured lines,
 * and sizes sprites. A label's printedWidth(), contentScale() and localSize() go through lines(),
 * which lays the text out again only when an input differs from the last layout. Layout() splits
 * the text at newlines, and a wrapping label with a font then breaks each paragraph at spaces. The
 * cached layout sits in mutable members, so even these const calls may rewrite it.
 */
#include "engine/ui.h"

#include <algorithm>
#include <cmath>

#include "engine/screen.h"

namespace {
// Roughly the advance of an average rounded-sans character: a stand-in until a backend
// measures with the real font.
constexpr float kEstimatedAdvance = 0.55f;

float EstimateWidth(const std::string& text, float lineHeight) {
    // Counts code points: continuation bytes of UTF-8 start with 10.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    });
    return static_cast<float>(characters) * lineHeight * kEstimatedAdvance;
}

UITextMeasure& Measure() {
    static UITextMeasure measure;
    return measure;
}
}  // namespace

uint64_t UIOrder::Next() {
    static uint64_t next = 0;
    return next++;
}

UIWidget::UIWidget() : _creationOrder(UIOrder::Next()) {}

Color UIWidget::finalColor() const {
    Color drawn = color;
    drawn.a *= alpha;
    return drawn;
}

Vector2 UIWidget::PivotOffset(UIPivot pivot) {
    const int index = static_cast<int>(pivot);
    if (index < 0 || index > static_cast<int>(UIPivot::BottomRight)) {
        return {0.5f, 0.5f};
    }
    // Relies on UIPivot being declared row by row, three to a row: Right is 5, so column 2 and row
    // 1 give (1, 0.5).
    const int column = index % 3;
    const int row = index / 3;  // 0 top, 1 middle, 2 bottom
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

Vector2 UIWidget::localSize() const {
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vector2 UIWidget::localCorner() const {
    const Vector2 size = localSize();
    const Vector2 offset = PivotOffset(pivot);
    return {-offset.x * size.x, -offset.y * size.y};
}

bool UIWidget::DrawsBefore(const UIWidget& a, const UIWidget& b) {
    if (a.depth != b.depth) {
        return a.depth < b.depth;
    }
    // The tie-break makes this a strict order without ties between widgets, so equal depths cannot
    // swap from frame to frame.
    return a._creationOrder < b._creationOrder;
}

void UILabel::SetTextMeasure(UITextMeasure measure) {
    Measure() = std::move(measure);
}

float UILabel::MeasureText(const Font& font, FontStyle style, const std::string& text,
                           float lineHeight) {
    // Negated so that a NaN height also measures 0.
    if (text.empty() || !(lineHeight > 0.0f)) {
        return 0.0f;
    }
    return Measure() ? Measure()(font, style, text, lineHeight) : EstimateWidth(text, lineHeight);
}

float UILabel::printedWidth() const {
    // Called for its effect: it refreshes _measuredWidth if the layout is stale.
    lines();
    return _measuredWidth;
}

float UILabel::contentScale() const {
    const float printed = printedWidth();
    if (overflow != Overflow::ShrinkContent || !(printed > static_cast<float>(width))) {
        return 1.0f;
    }
    // A width of 300 under 400 units of text gives 0.75; a width of zero or less gives 0 instead
    // of dividing into a negative scale.
    return width > 0 ? static_cast<float>(width) / printed : 0.0f;
}

float UILabel::LineScale(const Line& line) const {
    if (overflow == Overflow::ShrinkContent) {
        return contentScale();
    }
    if (overflow != Overflow::WrapLines || !(line.width > static_cast<float>(width))) {
        return 1.0f;
    }
    return width > 0 ? static_cast<float>(width) / line.width : 0.0f;
}

Vector2 UILabel::localSize() const {
    const float w = overflow == Overflow::ResizeFreely ? printedWidth() : static_cast<float>(width);
    // The subtraction cannot wrap around, as a layout holds at least one line. Three lines at size
    // 42 and spacing 1.25 stand 42 + 2 * 52.5 = 147 units tall.
    const float extraLines = static_cast<float>(lines().size() - 1);
    return {w, static_cast<float>(fontSize) + extraLines * linePitch()};
}

const std::vector<UILabel::Line>& UILabel::lines() const {
    if (!LayoutIsCurrent()) {
        Layout();
    }
    return _lines;
}

std::string_view UILabel::LineText(const Line& line) const {
    // Covers a Line kept from before the text got shorter, for which substr would throw.
    if (line.start >= text.size()) {
        return {};
    }
    return std::string_view(text).substr(line.start, line.length);
}

bool UILabel::LayoutIsCurrent() const {
    // No lines means no layout yet. lineSpacing is left out because it affects only localSize(),
    // and width counts only when wrapping. A new field that changes line breaks or widths must be
    // compared here and stored in Layout().
    return !_lines.empty() && text == _measuredText && font == _measuredFont &&
           fontStyle == _measuredStyle && fontSize == _measuredSize &&
           overflow == _measuredOverflow &&
           (overflow != Overflow::WrapLines || width == _measuredWrapWidth);
}

void UILabel::Layout() const {
    _measuredText = text;
    _measuredFont = font;
    _measuredStyle = fontStyle;
    _measuredSize = fontSize;
    _measuredOverflow = overflow;
    _measuredWrapWidth = width;
    _lines.clear();
    for (size_t start = 0;;) {
        // With no newline left, find returns npos and min turns it into the text's end. "A\n"
        // gives the spans [0, 1) and [2, 2), so a trailing newline adds a blank line.
        const size_t end = std::min(text.find('\n', start), text.size());
        AddParagraph(start, end);
        if (end == text.size()) {
            break;
        }
        start = end + 1;
    }
    _measuredWidth = 0.0f;
    for (const Line& line : _lines) {
        _measuredWidth = std::max(_measuredWidth, line.width);
    }
}

void UILabel::AddParagraph(size_t begin, size_t end) const {
    if (overflow == Overflow::WrapLines && font != nullptr) {
        WrapParagraph(begin, end);
        return;
    }
    _lines.push_back({begin, end - begin, MeasureSpan(begin, end)});
}

// Centred text reads best in lines of like length: of all the widths up to `width` that break
// the paragraph into as few lines as `width` does, the narrowest is used, so no word is left
// alone on a line that the line above could have shared.
void UILabel::WrapParagraph(size_t begin, size_t end) const {
    // Lines from here on belong to this paragraph; the trials below drop back to this mark and
    // leave earlier paragraphs alone.
    const size_t first = _lines.size();
    const float limit = static_cast<float>(width);
    const size_t count = BreakParagraph(begin, end, limit);
    if (count < 2) {
        return;
    }
    float fits = limit;
    float tooNarrow = 0.0f;
    // Bisection: `fits` is always a width known to give `count` lines. Twelve halvings narrow the
    // gap to limit / 4096, about 0.15 units for a width of 600.
    for (int i = 0; i < kBalanceSteps; ++i) {
        const float middle = (fits + tooNarrow) * 0.5f;
        _lines.resize(first);
        if (BreakParagraph(begin, end, middle) == count) {
            fits = middle;
        } else {
            tooNarrow = middle;
        }
    }
    // The last trial may have been too narrow, so the lines are broken once more at `fits`.
    _lines.resize(first);
    BreakParagraph(begin, end, fits);
}

// Greedy: each line takes words while it still fits `limit`; a word wider than that gets a
// line of its own, to be scaled down. The spaces at a break belong to neither line. Returns
// the number of lines added.
size_t UILabel::BreakParagraph(size_t begin, size_t end, float limit) const {
    const size_t first = _lines.size();
    Line line{begin, 0, 0.0f};
    bool hasWord = false;
    for (size_t pos = begin; pos < end;) {
        const size_t wordStart = std::min(text.find_first_not_of(' ', pos), end);
        if (wordStart == end) {
            break;
        }
        const size_t wordEnd = std::min(text.find(' ', wordStart), end);
        // Measures the whole span from the line's start, spaces included, instead of adding up
        // word widths. If "one two" is 162 wide and "one two six" 254, a limit of 170 breaks
        // before "six".
        const float longer = MeasureSpan(line.start, wordEnd);
        if (hasWord && longer > limit) {
            _lines.push_back(line);
            line = {wordStart, wordEnd - wordStart, MeasureSpan(wordStart, wordEnd)};
        } else {
            line.length = wordEnd - line.start;
            line.width = longer;
        }
        hasWord = true;
        pos = wordEnd;
    }
    // An empty or all-space paragraph still yields one line, which keeps blank lines in the
    // label's height.
    if (!hasWord) {
        line = {begin, end - begin, MeasureSpan(begin, end)};
    }
    _lines.push_back(line);
    return _lines.size() - first;
}

float UILabel::MeasureSpan(size_t begin, size_t end) const {
    if (font == nullptr || end <= begin) {
        return 0.0f;
    }
    return MeasureText(*font, fontStyle, text.substr(begin, end - begin),
                       static_cast<float>(fontSize));
}

void UISprite::CoverScreen(float margin) {
    const int screenHeight = Screen::height();
    const Transform* parent = transform().parent();
    const float scale = parent != nullptr ? parent->lossyScaleXY() : 1.0f;
    if (screenHeight <= 0 || !(scale > 0.0f)) {
        return;
    }
    // Dividing by the parent's scale cancels it: on a 1080 x 1920 screen under a scale of 0.5, the
    // sprite becomes 2160 x 3840 local units before the margin.
    const float coveredHeight = UIRoot::kHeight / scale;
    const float coveredWidth =
        coveredHeight * static_cast<float>(Screen::width()) / static_cast<float>(screenHeight);
    width = static_cast<int>(std::ceil(coveredWidth + 2.0f * margin));
    height = static_cast<int>(std::ceil(coveredHeight + 2.0f * margin));
}

float UISprite::cornerRadius() const {
    // The floor of 0 keeps clamp's upper bound from falling below its lower one when a side is
    // negative.
    const float half = static_cast<float>(std::max(std::min(width, height), 0)) * 0.5f;
    if (shape == Shape::Pill) {
        return half;
    }
    return std::clamp(radius, 0.0f, half);
}
