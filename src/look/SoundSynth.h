// The game's four sound effects, synthesised at start-up instead of shipped as files. Each is
// a few tones (sine-based timbres, optionally gliding in pitch) with a short raised-cosine
// attack and release so that no clip starts or ends with a click, summed and then scaled to a
// peak of -6 dBFS.
#pragma once

#include <array>
#include <string_view>

#include "look/PcmClip.h"

class SoundSynth {
public:
    // The sound player's clip names.
    static constexpr std::string_view SuccessClip = "_sfx_Success";
    static constexpr std::string_view PlayerGetClip = "_sfx_PlayerGet";
    static constexpr std::string_view EnemyGetClip = "_sfx_EnemyGet";
    static constexpr std::string_view GameOverClip = "_sfx_GameOver";

    // -6 dBFS: loud enough, with headroom for overlapping effects.
    static constexpr float PeakLevel = 0.5012f;

    // A bright rising three-note chime, about 0.3 s.
    static PcmClip Success();
    // A light upward blip, about 0.08 s.
    static PcmClip PickUp();
    // A lower, muted downward glide, about 0.15 s.
    static PcmClip Loss();
    // A falling three-note phrase, about 0.6 s.
    static PcmClip GameOver();

    // One effect of the sound player: its clip field, its static play call and its maker.
    struct Effect {
        std::string_view clipName;
        std::string_view callName;
        PcmClip (*synthesise)();
    };
    // In the sound player's order: success, player-get, enemy-get, game over.
    static const std::array<Effect, 4>& Effects();
};
