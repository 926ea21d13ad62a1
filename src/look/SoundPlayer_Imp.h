// The sound player as placed in the scene: the game's four effects, one static call each.
#pragma once

#include <array>
#include <future>
#include <memory>

#include "look/PcmClip.h"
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

    // Starts the synthesiser on the four clips (beside the caller where there are threads,
    // otherwise when a clip is taken). A clip is taken into its field, if that is still
    // empty, on its first play or by TakeNextClip, whichever comes first. The player owns
    // them for the whole run.
    void SynthesiseClips();
    // Takes the next clip still being synthesised; false when none is left.
    bool TakeNextClip();

    AudioClip* _sfx_Success = nullptr;
    AudioClip* _sfx_PlayerGet = nullptr;
    AudioClip* _sfx_EnemyGet = nullptr;
    AudioClip* _sfx_GameOver = nullptr;

    static inline SoundPlayer_Imp* _instance = nullptr;

private:
    using ClipField = AudioClip* SoundPlayer_Imp::*;
    // In the synthesiser's effect order, which kClipFields follows.
    enum Clip : size_t { kSuccess, kPlayerGet, kEnemyGet, kGameOver };
    static constexpr std::array<ClipField, 4> kClipFields = {
        &SoundPlayer_Imp::_sfx_Success, &SoundPlayer_Imp::_sfx_PlayerGet,
        &SoundPlayer_Imp::_sfx_EnemyGet, &SoundPlayer_Imp::_sfx_GameOver};
    static void Play(size_t clip, float volume);
    void TakeSynthesised(size_t clip);

    std::array<std::future<PcmClip>, 4> _synthesis;
    std::array<std::unique_ptr<AudioClip>, 4> synthesised;
};
