// A mono sound held as float samples in [-1, 1], as the synthesiser makes it, with the
// conversions an audio backend needs: 16-bit samples and a complete in-memory WAV file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"

struct PcmClip {
    static constexpr int DefaultSampleRate = 44100;

    std::string name;                    // the sound player's clip name, e.g. "_sfx_Success"
    int sampleRate = DefaultSampleRate;  // samples per second
    std::vector<float> samples;          // mono, nominally in [-1, 1]

    float DurationSeconds() const;
    // Largest absolute sample (1 is full scale).
    float Peak() const;
    // Samples clamped to [-1, 1] and rounded to 16 bits.
    std::vector<int16_t> ToInt16() const;
    // The clip as the audio seam plays it.
    AudioClip ToAudioClip() const;
    // A RIFF/WAVE file: 16-bit PCM, mono, at the clip's sample rate.
    std::vector<uint8_t> ToWav() const;
};
