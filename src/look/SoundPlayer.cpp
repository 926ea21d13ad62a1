/*
 * Plays each sound on an idle audio source from a shared list and adds a source when none is idle.
 * Initialize must find the player first, since new sources are attached to its object. The list
 * holds plain pointers to those components, so it is emptied whenever the player they belong to
 * goes away.
 */
#include "look/SoundPlayer.h"

#include "engine/log.h"
#include "engine/startstate.h"

SoundPlayer::~SoundPlayer() {
    if (_instance == this) {
        _instance = nullptr;
        // Cleared only by the current player, as a newer one may already have filled the list with
        // its own sources.
        _audioSource_List.clear();
    }
}

void SoundPlayer::Initialize(bool onSound) {
    // Sources of an earlier scene went with its objects.
    _audioSource_List.clear();
    _instance = Scene::FindObjectOfType<SoundPlayer>();
    if (_instance == nullptr) {
        Log::Error("SoundPlayer not found in the scene; sounds will not play.");
    } else {
        _instance->Initialize_AudioClips();
        for (int i = 0; i < InitialSourceCount; ++i) {
            AddSource();
        }
    }
    // Runs with or without a player, so the master volume matches the setting either way.
    SetSoundOn(onSound);
}

void SoundPlayer::SetSoundOn(bool b) {
    AudioListener::SetVolume(b ? 1.0f : 0.0f);
}

void SoundPlayer::PlaySound(AudioClip* clip, float volume, float pitch, float playDelay) {
    AudioSource* source = GetAudioSourceOnStandBy();
    if (source == nullptr) {
        return;
    }
    source->loop = false;
    source->volume = volume;
    source->pitch = pitch;
    source->clip = clip;
    // Any nonzero delay takes the delayed path; exactly 0 starts at once.
    if (playDelay != 0.0f) {
        source->PlayDelayed(playDelay);
    } else {
        source->Play();
    }
}

AudioSource* SoundPlayer::GetAudioSourceOnStandBy() {
    for (AudioSource* source : _audioSource_List) {
        if (!source->isPlaying()) {
            return source;
        }
    }
    // AddSource uses _instance unchecked, so the test belongs here. With all ten first sources
    // playing, the next sound gets an eleventh, which stays in the list.
    return _instance != nullptr ? AddSource() : nullptr;
}

AudioSource* SoundPlayer::AddSource() {
    AudioSource* source = _instance->gameObject().AddComponent<AudioSource>();
    _audioSource_List.push_back(source);
    return source;
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Register(StartState::Stage::Values, [] {
        SoundPlayer::_instance = nullptr;
        SoundPlayer::_audioSource_List.clear();
    });
}  // namespace
