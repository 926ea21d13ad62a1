/*
 * Converts float samples to 16-bit integers and wraps them for playback or as a WAV file. ToInt16
 * is the shared step: both ToAudioClip and ToWav take their samples from it, so they carry
 * identical sound data.
 */
#include "look/PcmClip.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {
void PutBytes(std::vector<uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// WAV fields are little-endian whatever the host.
void PutLittle(std::vector<uint8_t>& out, uint32_t value, int byteCount) {
    // Lowest byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
    for (int i = 0; i < byteCount; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}
}  // namespace

float PcmClip::DurationSeconds() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                          : 0.0f;
}

float PcmClip::Peak() const {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

// Clamping comes before scaling so that a loud sample saturates instead of overflowing the cast.
// 0.5 gives 16383.5 and rounds to 16384; -1 gives -32767, so -32768 is never produced.
std::vector<int16_t> PcmClip::ToInt16() const {
    std::vector<int16_t> out;
    out.reserve(samples.size());
    for (float sample : samples) {
        out.push_back(
            static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
    }
    return out;
}

AudioClip PcmClip::ToAudioClip() const {
    return AudioClip(name, sampleRate, ToInt16());
}

std::vector<uint8_t> PcmClip::ToWav() const {
    constexpr uint32_t bytesPerSample = 2;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * bytesPerSample;
    // A negative rate becomes 0 rather than wrapping to a huge unsigned value.
    const uint32_t rate = static_cast<uint32_t>(std::max(sampleRate, 0));
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutBytes(out, "RIFF");
    // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples. 3528 samples give 7056 data bytes, 7092 here and a file of 7100.
    PutLittle(out, 36 + dataBytes, 4);
    PutBytes(out, "WAVEfmt ");
    PutLittle(out, 16, 4);  // format chunk size
    PutLittle(out, 1, 2);   // integer PCM
    PutLittle(out, 1, 2);   // mono
    PutLittle(out, rate, 4);
    PutLittle(out, rate * bytesPerSample, 4);  // bytes per second
    PutLittle(out, bytesPerSample, 2);         // block align
    PutLittle(out, 16, 2);                     // bits per sample
    PutBytes(out, "data");
    PutLittle(out, dataBytes, 4);
    for (int16_t sample : ToInt16()) {
        PutLittle(out, static_cast<uint16_t>(sample), 2);
    }
    return out;
}
