/*
 * Walks a mono clip at a fixed fractional step and writes interleaved frames. Resample checks the
 * input and sizes the buffer, then takes one value per frame from Interpolate.
 */
#include "platform/sdl/ClipResampler.h"

#include <algorithm>
#include <cmath>

namespace {
int16_t Interpolate(const int16_t* samples, size_t count, double position) {
    const auto index = static_cast<size_t>(position);
    const double frac = position - static_cast<double>(index);
    const double a = samples[index];
    // The last sample has no successor and is paired with itself, which avoids reading past the
    // end.
    const double b = samples[std::min(index + 1, count - 1)];
    return static_cast<int16_t>(std::lround(a + (b - a) * frac));  // stays between a and b
}
}  // namespace

void ClipResampler::Resample(const int16_t* samples, size_t count, int sourceRate, float pitch,
                             int targetRate, int channels, std::vector<int16_t>& out) {
    out.clear();
    // The negated comparison also rejects a NaN pitch.
    if (samples == nullptr || count == 0 || sourceRate <= 0 || targetRate <= 0 || channels <= 0 ||
        !(pitch > 0.0f) || !std::isfinite(pitch)) {
        return;
    }
    const double speed = std::clamp(pitch, kMinPitch, kMaxPitch);
    const double step = static_cast<double>(sourceRate) * speed / static_cast<double>(targetRate);
    // Positions run from 0 to at most count - 1: 5 samples at step 2 give 4 / 2 + 1 = 3 frames, at
    // 0, 2 and 4.
    const size_t frames =
        static_cast<size_t>(std::floor(static_cast<double>(count - 1) / step)) + 1;
    const auto perFrame = static_cast<size_t>(channels);
    out.resize(frames * perFrame);
    for (size_t i = 0; i < frames; ++i) {
        const int16_t value = Interpolate(samples, count, static_cast<double>(i) * step);
        std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(i * perFrame), perFrame, value);
    }
}
