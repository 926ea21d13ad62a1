/*
 * Forwards what sources and the listener ask for to the installed backend, and does nothing when
 * there is none. The master volume is also kept here, so a value set before any backend exists
 * reaches the next one through Install.
 */
#include "platform/audio.h"
#include "engine/startstate.h"

namespace {
AudioBackend* g_audio = nullptr;
float g_masterVolume = 1.0f;
[[maybe_unused]] const bool g_audioRegistered = StartState::Keep(g_audio);
[[maybe_unused]] const bool g_volumeRegistered = StartState::Keep(g_masterVolume);
}  // namespace

void Audio::Install(AudioBackend* backend) {
    g_audio = backend;
    if (g_audio != nullptr) {
        g_audio->SetMasterVolume(g_masterVolume);
    }
}

AudioBackend* Audio::Backend() {
    return g_audio;
}

AudioSource::~AudioSource() {
    // The source's members are still intact at this point, so the backend receives a whole object
    // to forget.
    if (g_audio != nullptr) {
        g_audio->Forget(*this);
    }
}

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float delaySeconds) {
    // A source without a clip is never passed on, so a backend's Play can count on one.
    if (g_audio != nullptr && clip != nullptr) {
        g_audio->Play(*this, delaySeconds);
    }
}

void AudioSource::Stop() {
    if (g_audio != nullptr) {
        g_audio->Stop(*this);
    }
}

bool AudioSource::isPlaying() const {
    return g_audio != nullptr && g_audio->IsPlaying(*this);
}

float AudioListener::volume() {
    return g_masterVolume;
}

void AudioListener::SetVolume(float volume) {
    g_masterVolume = volume;
    if (g_audio != nullptr) {
        g_audio->SetMasterVolume(volume);
    }
}
