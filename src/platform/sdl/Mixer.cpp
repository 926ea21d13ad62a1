/*
 * Adds the playing voices up in a float buffer and clips only the total, so a loud sum that
 * another voice brings back into range is not distorted. Callers hold a voice as an index into
 * _voices; Find turns it into a pointer, or null for an index that is free or out of range, and
 * the methods then do nothing. Start sets where a voice reads, and Mix moves it on through
 * MixVoice.
 */
#include "platform/sdl/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {
int16_t Clip(float sample) {
    return static_cast<int16_t>(std::lround(std::clamp(sample, -32768.0f, 32767.0f)));
}
}  // namespace

Mixer::Mixer(int channels, int voices) : _channels(channels > 0 ? channels : 1) {
    _voices.resize(static_cast<size_t>(std::max(voices, 0)));
}

int Mixer::AddVoice() {
    for (size_t i = 0; i < _voices.size(); ++i) {
        if (!_voices[i].used) {
            _voices[i] = Voice{};
            _voices[i].used = true;
            return static_cast<int>(i);
        }
    }
    // Growing may move the voices, so a pointer from Find does not outlast this call; indices do.
    _voices.push_back(Voice{});
    _voices.back().used = true;
    return static_cast<int>(_voices.size()) - 1;
}

void Mixer::RemoveVoice(int voice) {
    if (Voice* v = Find(voice)) {
        *v = Voice{};
    }
}

Mixer::Voice* Mixer::Find(int voice) {
    if (voice < 0 || static_cast<size_t>(voice) >= _voices.size() ||
        !_voices[static_cast<size_t>(voice)].used) {
        return nullptr;
    }
    return &_voices[static_cast<size_t>(voice)];
}

const Mixer::Voice* Mixer::Find(int voice) const {
    return const_cast<Mixer*>(this)->Find(voice);
}

void Mixer::Start(int voice, const int16_t* samples, size_t count, bool loop) {
    Voice* v = Find(voice);
    if (v == nullptr) {
        return;
    }
    // With 2 channels a count of 7 becomes 6; a stray sample would swap left and right on every
    // loop.
    const size_t whole = count - count % static_cast<size_t>(_channels);  // whole frames only
    v->samples = samples;
    v->count = samples != nullptr ? whole : 0;
    v->position = 0;
    v->loop = loop;
    v->playing = v->count > 0;
}

void Mixer::Halt(int voice) {
    if (Voice* v = Find(voice)) {
        v->playing = false;
    }
}

void Mixer::SetGain(int voice, float gain) {
    if (Voice* v = Find(voice)) {
        v->gain = gain > 0.0f ? std::min(gain, 1.0f) : 0.0f;  // NaN: silent
    }
}

bool Mixer::Playing(int voice) const {
    const Voice* v = Find(voice);
    return v != nullptr && v->playing;
}

void Mixer::MixVoice(Voice& voice, size_t samples) {
    size_t done = 0;
    while (done < samples && voice.playing) {
        // A playing voice has position below count, so n is at least 1 and the loop ends. A looped
        // clip of 100 samples at position 90 fills 256 as 10, 100, 100 and 46.
        const size_t n = std::min(samples - done, voice.count - voice.position);
        const int16_t* from = voice.samples + voice.position;
        for (size_t i = 0; i < n; ++i) {
            _sum[done + i] += static_cast<float>(from[i]) * voice.gain;
        }
        done += n;
        voice.position += n;
        if (voice.position == voice.count) {
            voice.position = 0;
            voice.playing = voice.loop;
        }
    }
}

void Mixer::Mix(int16_t* out, size_t frames) {
    const size_t samples = frames * static_cast<size_t>(_channels);
    _sum.assign(samples, 0.0f);
    for (Voice& voice : _voices) {
        if (voice.used && voice.playing) {
            MixVoice(voice, samples);
        }
    }
    for (size_t i = 0; i < samples; ++i) {
        out[i] = Clip(_sum[i]);
    }
}
