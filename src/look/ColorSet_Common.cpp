/*
 * Computes the shared interface colors and the random element triad into two static groups, gui
 * and elements. The triad's hues come first, and four derived color tables are then built from
 * them with different chroma and brightness. Lookups by element go through one range check, so a
 * value that names no element gets a fallback instead of reading past an array.
 */
#include "look/ColorSet_Common.h"

#include <cmath>

#include "engine/random.h"
#include "engine/startstate.h"
#include "look/ColorUtil.h"

namespace {
Color FromBytes(float r, float g, float b) {
    // Alpha goes in as 255 because the division scales it along with the other channels, bringing
    // it to 1.
    return Color(r, g, b, 255.0f) / 255.0f;
}

Color TextTone(float r, float g, float b) {
    // Shifts all channels towards luma 0.6. For (0.95, 0.05, 0.05) the luma is about 0.32, so 0.28
    // is added and red clamps, giving about (1, 0.33, 0.33).
    return ColorUtil::ModifyIllumination(Color(r, g, b, 1.0f), 0.6f);
}
}  // namespace

void ColorSet_Common::Initialize_CommonColor() {
    Initialize_GUIColor();
    Initialize_ColorElement();
}

void ColorSet_Common::Initialize_GUIColor() {
    gui._Color_TextBlack = FromBytes(16.0f, 16.0f, 16.0f);
    gui._Color_TextGray = Color(0.5f, 0.5f, 0.5f, 1.0f);
    gui._Color_TextWhite = FromBytes(247.0f, 247.0f, 247.0f);
    gui._Color_TextRed = TextTone(0.95f, 0.05f, 0.05f);
    gui._Color_TextGreen = TextTone(0.05f, 0.95f, 0.05f);
    gui._Color_TextBlue = TextTone(0.05f, 0.05f, 0.95f);
    gui._Color_TextOrange = TextTone(0.95f, 0.5f, 0.05f);
    gui._Color_TextStrongRed = ColorUtil::GetColor_From_HCL(0.0f, 0.5f, 0.5f);
    gui._Color_TextStrongGreen = ColorUtil::GetColor_From_HCL(120.0f, 0.5f, 0.5f);
    gui._Color_TextStrongBlue = ColorUtil::GetColor_From_HCL(240.0f, 0.5f, 0.5f);
    gui._Color_WarningRed = Color(1.0f, 0.0f, 0.0f, 1.0f);
    gui._Color_FacebookBlue = FromBytes(59.0f, 87.0f, 157.0f);
}

void ColorSet_Common::Initialize_ColorElement() {
    Random random = Random::ForStream("ColorSet");
    const float h = random.Range(0.0f, 1.0f) * 360.0f;
    for (int i = 0; i < ElementCount; ++i) {
        // A draw of 300 gives hues 300, 60 and 180; the wrap also turns a full 360 into 0.
        elements.hue[i] = std::fmod(h + 120.0f * static_cast<float>(i), 360.0f);
    }
    // The hues must be complete before this point, since every table reads them.
    DeriveElementColors(elements.figure, 0.0f, 0.9f, 0.7f);
    DeriveElementColors(elements.joint, 0.0f, 0.1f, 0.9f);
    // The opposite hue is passed unwrapped (up to 540 degrees); the sector math wraps it.
    DeriveElementColors(elements.opposite, 180.0f, 0.4f, 0.2f);
    DeriveElementColors(elements.bg, 0.0f, 0.1f, 0.1f);
}

float ColorSet_Common::GetFigureHue(ColorElement element) {
    return IsElement(element) ? elements.hue[static_cast<int>(element)] : 0.0f;
}

Color ColorSet_Common::GetFigureColor(ColorElement element) {
    return ElementColorOrWhite(elements.figure, element);
}

Color ColorSet_Common::GetJointColor(ColorElement element) {
    return ElementColorOrWhite(elements.joint, element);
}

Color ColorSet_Common::GetOppositeColor(ColorElement element) {
    return ElementColorOrWhite(elements.opposite, element);
}

Color ColorSet_Common::GetBGColor(ColorElement element) {
    return ElementColorOrWhite(elements.bg, element);
}

bool ColorSet_Common::IsElement(ColorElement element) {
    const int index = static_cast<int>(element);
    // MAX and NONE are 3 and 4, so both fail here; the lower bound stops negative values cast to
    // the enum.
    return index >= 0 && index < ElementCount;
}

Color ColorSet_Common::ElementColorOrWhite(const ElementColors& colors, ColorElement element) {
    return IsElement(element) ? colors[static_cast<int>(element)] : Color::white();
}

void ColorSet_Common::DeriveElementColors(ElementColors& out, float hueOffset, float chroma,
                                          float illum) {
    for (int i = 0; i < ElementCount; ++i) {
        // The offset is added to the stored hue without changing it, so the tables do not affect
        // one another.
        out[i] = ColorUtil::GetColor_From_HCL(elements.hue[i] + hueOffset, chroma, illum);
    }
}

// The second group is registered only if the first call returns true, because && stops at a false
// left side.
const bool ColorSet_Common::_startStateRegistered =
    StartState::Keep(gui) && StartState::Keep(elements);
