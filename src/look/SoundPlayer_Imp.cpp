/*
 * Synthesises the effect clips beside the main work and hands each over when it is first needed.
 * SynthesiseClips starts the jobs, and either a play call or TakeNextClip collects a result, turns
 * it into an AudioClip and stores it. Each job is collected once, whichever asks first.
 */
#include "look/SoundPlayer_Imp.h"

#include <future>
#include <type_traits>

#include "engine/beside.h"
#include "engine/startstate.h"
#include "look/SoundSynth.h"

SoundPlayer_Imp::~SoundPlayer_Imp() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void SoundPlayer_Imp::Initialize_AudioClips() {
    _instance = this;
}

void SoundPlayer_Imp::Play_Success(float volume) {
    Play(kSuccess, volume);
}
void SoundPlayer_Imp::Play_PlayerGet(float volume) {
    Play(kPlayerGet, volume);
}
void SoundPlayer_Imp::Play_EnemyGet(float volume) {
    Play(kEnemyGet, volume);
}
void SoundPlayer_Imp::Play_GameOver(float volume) {
    Play(kGameOver, volume);
}

void SoundPlayer_Imp::Play(size_t clip, float volume) {
    if (_instance == nullptr) {
        return;
    }
    // Must precede reading the clip field, which may still be null until the result is taken; the
    // first play can therefore wait for its synthesis.
    _instance->TakeSynthesised(clip);
    PlaySound(_instance->*kClipFields[clip], volume, 1.0f, 0.0f);
}

void SoundPlayer_Imp::SynthesiseClips() {
    const auto& effects = SoundSynth::Effects();
    static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(effects)>> ==
                  std::tuple_size_v<decltype(kClipFields)>);
    // Pure arithmetic on samples, and the slowest part of start-up: the four run side by side.
    for (size_t i = 0; i < kClipFields.size(); ++i) {
        _synthesis[i] = StartBeside(effects[i].synthesise);
    }
}

void SoundPlayer_Imp::TakeSynthesised(size_t clip) {
    // A future is invalid before its job starts and again after get(), so repeated calls return
    // here.
    if (!_synthesis[clip].valid()) {
        return;
    }
    synthesised[clip] = std::make_unique<AudioClip>(_synthesis[clip].get().ToAudioClip());
    AudioClip*& field = this->*kClipFields[clip];
    // A clip already set in the field is kept, and the synthesised one is then held without being
    // used by it.
    if (field == nullptr) {
        field = synthesised[clip].get();
    }
}

// Takes at most one clip per call, lowest index first, and waits if that one is unfinished; false
// means none is left to take.
bool SoundPlayer_Imp::TakeNextClip() {
    for (size_t i = 0; i < _synthesis.size(); ++i) {
        if (_synthesis[i].valid()) {
            TakeSynthesised(i);
            return true;
        }
    }
    return false;
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(SoundPlayer_Imp::_instance);
}  // namespace
