// The sound player as placed in the scene: the game's four effects, one static call each.
#pragma once

#include <array>
#include <memory>

#include "look/SoundPlayer.h"

class SoundPlayer_Imp : public SoundPlayer {
public:
    ~SoundPlayer_Imp() override;
    void Initialize_AudioClips() override;

    // Each plays its clip at the given volume, pitch 1, at once.
    static void Play_Success(float volume);
    static void Play_PlayerGet(float volume);
    static void Play_EnemyGet(float volume);
    static void Play_GameOver(float volume);

    // Makes the four clips with the synthesiser and sets the clip fields to them; the player
    // owns them for the whole run.
    void SynthesiseClips();

    AudioClip* _sfx_Success = nullptr;
    AudioClip* _sfx_PlayerGet = nullptr;
    AudioClip* _sfx_EnemyGet = nullptr;
    AudioClip* _sfx_GameOver = nullptr;

    static inline SoundPlayer_Imp* _instance = nullptr;

private:
    using ClipField = AudioClip* SoundPlayer_Imp::*;
    static void Play(ClipField field, float volume);
    std::array<std::unique_ptr<AudioClip>, 4> synthesised;
};
