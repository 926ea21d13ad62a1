// This game's colors on top of the common set: the background and button colors, the track
// line, the four chain colors (player, enemy, boss, pick-up) and the shadow. The standard chain
// colors share one chroma and brightness so that only their hues tell them apart. The
// color-blind safe set instead spreads the four over brightness and the blue-yellow axis, which
// every common color-vision deficiency keeps, so that no two of them run together under
// protanopia, deuteranopia or tritanopia; the chosen set can change while the game runs.
#pragma once

#include "look/ColorSet_Common.h"

class ColorSet : public ColorSet_Common {
public:
    // Common colors first: this game's colors are copies of some of them.
    static void Initialize();

    static constexpr float _Chroma_Default = 0.6f;
    static constexpr float _Luma_Default = 0.6f;
    static constexpr float _Chroma_Shadow = 0.1f;
    static constexpr float _Luma_Shadow = 0.8f;

    // Chain hues in degrees.
    static constexpr float _Hue_Player = 225.0f;
    static constexpr float _Hue_Enemy = 345.0f;
    static constexpr float _Hue_Boss = 0.0f;
    static constexpr float _Hue_PickUp = 105.0f;

    // One chain color of the color-blind safe set, as HCL.
    struct ChainTone {
        float hue;
        float chroma;
        float luma;
    };
    static constexpr ChainTone _Safe_Player{220.0f, 0.5f, 0.58f};
    static constexpr ChainTone _Safe_Enemy{20.0f, 0.55f, 0.72f};
    static constexpr ChainTone _Safe_Boss{327.0f, 0.55f, 0.35f};
    static constexpr ChainTone _Safe_PickUp{95.0f, 0.35f, 0.35f};

    // Chooses the chain colors; the materials and pictures made from them follow when asked
    // (MaterialHolder::Refresh) or when they see the generation change.
    static void Set_ColorBlindSafe(bool safe);
    static bool _IsColorBlindSafe() { return own._colorBlindSafe; }
    // Counts the changes of the chain colors since start-up.
    static int _Generation() { return own._generation; }

    static Color _Color_Background() { return own._Color_Background; }
    static Color _Color_ButtonFrame() { return own._Color_ButtonFrame; }
    static Color _Color_ButtonBase() { return own._Color_ButtonBase; }
    static Color _Color_Line() { return own._Color_Line; }
    static Color _Color_Block() { return own._Color_Block; }
    static Color _Color_Player() { return own._Color_Player; }
    static Color _Color_Enemy() { return own._Color_Enemy; }
    static Color _Color_Boss() { return own._Color_Boss; }
    static Color _Color_PickUp() { return own._Color_PickUp; }
    // Translucent (alpha 0.3) for ball and trail shadows.
    static Color _Color_Shadow() { return own._Color_Shadow; }

private:
    static void Initialize_Color();
    static void Initialize_ChainColor();
    static Color ChainColor(float hue);
    static Color ChainColor(ChainTone tone);

    struct GameColors {
        Color _Color_Background;
        Color _Color_ButtonFrame;
        Color _Color_ButtonBase;
        Color _Color_Line;
        Color _Color_Block;
        Color _Color_Player;
        Color _Color_Enemy;
        Color _Color_Boss;
        Color _Color_PickUp;
        Color _Color_Shadow;
        bool _colorBlindSafe;  // static storage: false until chosen
        int _generation;
    };
    static inline GameColors own;
    static const bool _startStateRegistered;  // see platform/startstate.h
};
