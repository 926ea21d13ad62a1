// Builds the device's samples for a mono clip played at a pitch: the clip is resampled by
// linear interpolation from its own rate, sped up by the pitch, to the device's rate, and
// copied into every output channel. Pitch 1 at the device's own rate copies the samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct ClipResampler {
    // Pitches outside this range are clamped (a near-zero pitch would make a huge buffer).
    static constexpr float kMinPitch = 1.0f / 16.0f;
    static constexpr float kMaxPitch = 16.0f;

    // Interleaved output frames into out; empty when there is nothing to play (no samples,
    // no rate, a pitch that is not a positive number).
    static void Resample(const int16_t* samples, size_t count, int sourceRate, float pitch,
                         int targetRate, int channels, std::vector<int16_t>& out);
};
