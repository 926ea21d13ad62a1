#include "platform/ui.h"

#include <algorithm>

namespace {
// Roughly the advance of an average rounded-sans character: a stand-in until a backend
// measures with the real font.
constexpr float kEstimatedAdvance = 0.55f;

float EstimateWidth(const std::string& text, float lineHeight) {
    // Counts code points: continuation bytes of UTF-8 start with 10.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        // "é" is the bytes C3 A9; only C3 counts, so it is one character.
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
    // Pivots are numbered row by row, three to a row, so the enum's order matters. Index 5 is
    // column 2, row 1 and gives (1.0, 0.5); y grows upwards.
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
    // The lower-left corner relative to the pivot: a 100 by 40 widget with a centred pivot gives
    // (-50, -20).
    return {-offset.x * size.x, -offset.y * size.y};
}

bool UIWidget::DrawsBefore(const UIWidget& a, const UIWidget& b) {
    if (a.depth != b.depth) {
        return a.depth < b.depth;
    }
    // Equal depths fall back to creation order, which differs between widgets and so keeps the
    // drawing order stable.
    return a._creationOrder < b._creationOrder;
}

void UILabel::SetTextMeasure(UITextMeasure measure) {
    Measure() = std::move(measure);
}

float UILabel::MeasureText(const Font& font, FontStyle style, const std::string& text,
                           float lineHeight) {
    if (text.empty() || !(lineHeight > 0.0f)) {
        return 0.0f;
    }
    return Measure() ? Measure()(font, style, text, lineHeight) : EstimateWidth(text, lineHeight);
}

float UILabel::printedWidth() const {
    if (font == nullptr || text.empty()) {
        return 0.0f;
    }
    if (text != _measuredText || font != _measuredFont || fontStyle != _measuredStyle ||
        fontSize != _measuredSize) {
        _measuredText = text;
        _measuredFont = font;
        _measuredStyle = fontStyle;
        _measuredSize = fontSize;
        _measuredWidth = MeasureText(*font, fontStyle, text, static_cast<float>(fontSize));
    }
    return _measuredWidth;
}

float UILabel::contentScale() const {
    const float printed = printedWidth();
    if (overflow != Overflow::ShrinkContent || !(printed > static_cast<float>(width))) {
        return 1.0f;
    }
    // One scale for the whole text, set by its widest line: width 100 and printed width 200 give
    // 0.5. A width of 0 or less gives 0 rather than a division.
    return width > 0 ? static_cast<float>(width) / printed : 0.0f;
}

Vector2 UILabel::localSize() const {
    const float w = overflow == Overflow::ResizeFreely ? printedWidth() : static_cast<float>(width);
    return {w, static_cast<float>(fontSize)};
}

float UISprite::cornerRadius() const {
    // Half the shorter side is the largest radius that fits: 80 by 30 gives 15, so a radius of 20
    // becomes 15. Negative sizes count as 0, because clamp requires its upper bound not to lie
    // below the lower.
    const float half = static_cast<float>(std::max(std::min(width, height), 0)) * 0.5f;
    if (shape == Shape::Pill) {
        return half;
    }
    return std::clamp(radius, 0.0f, half);
}
