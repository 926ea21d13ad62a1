/*
 * Each color model here starts from the same hue and chroma position and then adds one equal
 * amount to red, green and blue; the models differ in how they find the chroma and that amount.
 * Clamping comes last, so a strongly shifted color can miss its target brightness.
 */
#include "look/ColorUtil.h"

#include <cmath>

#include "engine/log.h"

Color ColorUtil::GetColorPosition_From_HueAndChroma(float hue, float chroma) {
    // fmod keeps the dividend's sign: a negative hue falls outside every sector.
    const float sector = std::fmod(hue / 60.0f, 6.0f);
    const float t = std::fmod(sector, 2.0f);
    // x rises from 0 to 1 and falls back over every 120 degrees. Hue 90 is sector 1.5, so t is
    // 1.5, x is 0.5 and the base is (0.5, 1, 0).
    const float x = 1.0f - std::fabs(t - 1.0f);
    Color position = SectorBase(sector, x) * chroma;
    // The multiplication by chroma scaled alpha too, so it is restored here.
    position.a = 1.0f;
    return GetClampColor(position);
}

Color ColorUtil::GetColor_From_HCL(float hue, float chroma, float illum) {
    const Color position = GetColorPosition_From_HueAndChroma(hue, chroma);
    return GetClampColor(ShiftRGB(position, illum - Illumination(position)));
}

Color ColorUtil::GetColor_From_HSV(float hue, float saturate, float value) {
    const float chroma = saturate * value;
    const Color position = GetColorPosition_From_HueAndChroma(hue, chroma);
    // Hue 0, saturation 0.5 and value 0.8 give chroma 0.4, and adding 0.4 yields (0.8, 0.4, 0.4).
    return GetClampColor(ShiftRGB(position, value - chroma));
}

Color ColorUtil::GetColor_From_HSL(float hue, float saturate, float lightness) {
    // Chroma peaks at lightness 0.5 and reaches 0 at black and white.
    const float chroma = (1.0f - std::fabs(2.0f * lightness - 1.0f)) * saturate;
    const Color position = GetColorPosition_From_HueAndChroma(hue, chroma);
    return GetClampColor(ShiftRGB(position, lightness - chroma / 2.0f));
}

Color ColorUtil::ModifyIllumination(Color color, float targetIllum) {
    return GetClampColor(ShiftRGB(color, targetIllum - Illumination(color)));
}

Color ColorUtil::GetClampColor(Color color) {
    return {Mathf::Clamp01(color.r), Mathf::Clamp01(color.g), Mathf::Clamp01(color.b), color.a};
}

float ColorUtil::Illumination(Color color) {
    // The weights sum to 1, so adding an amount to all three channels raises the luma by exactly
    // that amount, before clamping.
    return _ILLUM_COMP.r * color.r + _ILLUM_COMP.g * color.g + _ILLUM_COMP.b * color.b;
}

Color ColorUtil::ShiftRGB(Color color, float delta) {
    return {color.r + delta, color.g + delta, color.b + delta, color.a};
}

// Each sector is closed below and open above; truncation picks it for a sector in [0, 6).
Color ColorUtil::SectorBase(float sector, float x) {
    // Written as a negated range test so that NaN, which fails every comparison, is caught too.
    if (!(sector >= 0.0f && sector < 6.0f)) {
        Log::Warning("Undefined Hue angle.");
        return Color::black();
    }
    switch (static_cast<int>(sector)) {
        case 0:
            return {1.0f, x, 0.0f, 1.0f};
        case 1:
            return {x, 1.0f, 0.0f, 1.0f};
        case 2:
            return {0.0f, 1.0f, x, 1.0f};
        case 3:
            return {0.0f, x, 1.0f, 1.0f};
        case 4:
            return {x, 0.0f, 1.0f, 1.0f};
        default:
            return {1.0f, 0.0f, x, 1.0f};
    }
}
