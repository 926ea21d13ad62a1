// The colors every game of this family shares: interface text colors, a warning red, the
// social network's blue, and a triad of element hues drawn at random once per start-up, 120
// degrees apart, with the figure, joint, opposite and background colors derived from each.
// Everything is computed by the initialisers and only read afterwards.
#pragma once

#include "engine/math.h"
#include "look/ColorElement.h"

class ColorSet_Common {
public:
    // The entry for a game that uses only the common colors.
    static void Initialize_CommonColor();
    static void Initialize_GUIColor();
    // Draws the triad hue, then derives the element colors.
    static void Initialize_ColorElement();

    // The element's hue, or 0 for MAX, NONE and any other value.
    static float GetFigureHue(ColorElement element);
    // The element's color, or white for MAX, NONE and any other value.
    static Color GetFigureColor(ColorElement element);
    static Color GetJointColor(ColorElement element);
    static Color GetOppositeColor(ColorElement element);
    static Color GetBGColor(ColorElement element);

    static Color _Color_TextBlack() { return gui._Color_TextBlack; }
    static Color _Color_TextGray() { return gui._Color_TextGray; }
    static Color _Color_TextWhite() { return gui._Color_TextWhite; }
    static Color _Color_TextRed() { return gui._Color_TextRed; }
    static Color _Color_TextGreen() { return gui._Color_TextGreen; }
    static Color _Color_TextBlue() { return gui._Color_TextBlue; }
    static Color _Color_TextOrange() { return gui._Color_TextOrange; }
    static Color _Color_TextStrongRed() { return gui._Color_TextStrongRed; }
    static Color _Color_TextStrongGreen() { return gui._Color_TextStrongGreen; }
    static Color _Color_TextStrongBlue() { return gui._Color_TextStrongBlue; }
    static Color _Color_WarningRed() { return gui._Color_WarningRed; }
    static Color _Color_FacebookBlue() { return gui._Color_FacebookBlue; }

    // Element hues in degrees, each in [0, 360).
    static float _Hue_Red() { return GetFigureHue(ColorElement::RED); }
    static float _Hue_Green() { return GetFigureHue(ColorElement::GREEN); }
    static float _Hue_Blue() { return GetFigureHue(ColorElement::BLUE); }

    static Color _Color_FigureRed() { return GetFigureColor(ColorElement::RED); }
    static Color _Color_FigureGreen() { return GetFigureColor(ColorElement::GREEN); }
    static Color _Color_FigureBlue() { return GetFigureColor(ColorElement::BLUE); }
    static Color _Color_JointRed() { return GetJointColor(ColorElement::RED); }
    static Color _Color_JointGreen() { return GetJointColor(ColorElement::GREEN); }
    static Color _Color_JointBlue() { return GetJointColor(ColorElement::BLUE); }
    static Color _Color_OppositeFigureRed() { return GetOppositeColor(ColorElement::RED); }
    static Color _Color_OppositeFigureGreen() { return GetOppositeColor(ColorElement::GREEN); }
    static Color _Color_OppositeFigureBlue() { return GetOppositeColor(ColorElement::BLUE); }
    static Color _Color_BGRed() { return GetBGColor(ColorElement::RED); }
    static Color _Color_BGGreen() { return GetBGColor(ColorElement::GREEN); }
    static Color _Color_BGBlue() { return GetBGColor(ColorElement::BLUE); }

private:
    static constexpr int ElementCount = 3;
    using ElementColors = Color[ElementCount];

    struct GUIColors {
        Color _Color_TextBlack;
        Color _Color_TextGray;
        Color _Color_TextWhite;
        Color _Color_TextRed;
        Color _Color_TextGreen;
        Color _Color_TextBlue;
        Color _Color_TextOrange;
        Color _Color_TextStrongRed;
        Color _Color_TextStrongGreen;
        Color _Color_TextStrongBlue;
        Color _Color_WarningRed;
        Color _Color_FacebookBlue;
    };

    // Indexed by element: RED, GREEN, BLUE.
    struct ElementSet {
        float hue[ElementCount];
        ElementColors figure;
        ElementColors joint;
        ElementColors opposite;
        ElementColors bg;
    };

    static bool IsElement(ColorElement element);
    static Color ElementColorOrWhite(const ElementColors& colors, ColorElement element);
    static void DeriveElementColors(ElementColors& out, float hueOffset, float chroma, float illum);

    static inline GUIColors gui;
    static inline ElementSet elements;
    static const bool _startStateRegistered;  // see platform/startstate.h
};
