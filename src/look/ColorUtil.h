// Color math: pure hues scaled by chroma, and the HCL, HSV and HSL models built on them.
// HCL targets a perceived brightness (luma), so colors of different hues can be made to read
// equally bright. Hues are in degrees; every other quantity is a fraction. All in float.
#pragma once

#include "engine/math.h"

class ColorUtil {
public:
    // Luma weights of red, green and blue (alpha unused).
    static constexpr Color _ILLUM_COMP{0.299f, 0.587f, 0.114f, 1.0f};

    // The pure hue scaled by chroma; a negative or NaN hue logs a warning and gives black.
    static Color GetColorPosition_From_HueAndChroma(float hue, float chroma);
    // Hue and chroma shifted to the target brightness, then clamped.
    static Color GetColor_From_HCL(float hue, float chroma, float illum);
    static Color GetColor_From_HSV(float hue, float saturate, float value);
    static Color GetColor_From_HSL(float hue, float saturate, float lightness);
    // Shifts all three channels equally to reach the target brightness; alpha is kept.
    static Color ModifyIllumination(Color color, float targetIllum);
    // Red, green and blue clamped to [0, 1]; alpha untouched.
    static Color GetClampColor(Color color);

private:
    static float Illumination(Color color);
    static Color ShiftRGB(Color color, float delta);
    static Color SectorBase(float sector, float x);
};
