#include "look/SoundPlayer_Imp.h"

#include <future>
#include <type_traits>

#include "look/SoundSynth.h"
#include "platform/beside.h"
#include "platform/startstate.h"

SoundPlayer_Imp::~SoundPlayer_Imp() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void SoundPlayer_Imp::Initialize_AudioClips() {
    _instance = this;
}

void SoundPlayer_Imp::Play_Success(float volume) {
    Play(&SoundPlayer_Imp::_sfx_Success, volume);
}
void SoundPlayer_Imp::Play_PlayerGet(float volume) {
    Play(&SoundPlayer_Imp::_sfx_PlayerGet, volume);
}
void SoundPlayer_Imp::Play_EnemyGet(float volume) {
    Play(&SoundPlayer_Imp::_sfx_EnemyGet, volume);
}
void SoundPlayer_Imp::Play_GameOver(float volume) {
    Play(&SoundPlayer_Imp::_sfx_GameOver, volume);
}

void SoundPlayer_Imp::Play(ClipField field, float volume) {
    if (_instance == nullptr) {
        return;
    }
    PlaySound(_instance->*field, volume, 1.0f, 0.0f);
}

void SoundPlayer_Imp::SynthesiseClips() {
    // In the synthesiser's effect order: success, player-get, enemy-get, game over.
    const std::array<ClipField, 4> fields = {
        &SoundPlayer_Imp::_sfx_Success, &SoundPlayer_Imp::_sfx_PlayerGet,
        &SoundPlayer_Imp::_sfx_EnemyGet, &SoundPlayer_Imp::_sfx_GameOver};
    const auto& effects = SoundSynth::Effects();
    static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(effects)>> ==
                  std::tuple_size_v<decltype(fields)>);
    // Pure arithmetic on samples, and the slowest part of start-up: the four run side by side.
    std::array<std::future<PcmClip>, 4> samples;
    for (size_t i = 0; i < fields.size(); ++i) {
        samples[i] = StartBeside(effects[i].synthesise);
    }
    for (size_t i = 0; i < fields.size(); ++i) {
        synthesised[i] = std::make_unique<AudioClip>(samples[i].get().ToAudioClip());
        this->*fields[i] = synthesised[i].get();
    }
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(SoundPlayer_Imp::_instance);
}  // namespace
