#include "look/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {
constexpr double Pi = 3.141592653589793;
constexpr double TwoPi = 2.0 * Pi;
constexpr double AttackSeconds = 0.005;
constexpr double ReleaseSeconds = 0.025;

// Weights of harmonics 1 to 5 of a tone.
using Timbre = std::array<double, 5>;
constexpr Timbre Pure{1.0, 0.0, 0.0, 0.0, 0.0};
constexpr Timbre Warm{1.0, 0.15, 0.0, 0.0, 0.0};
constexpr Timbre Bell{1.0, 0.3, 0.1, 0.0, 0.0};
constexpr Timbre Triangle{1.0, 0.0, -1.0 / 9.0, 0.0, 1.0 / 25.0};  // band-limited

struct Tone {
    double start;     // seconds from the clip's start
    double duration;  // seconds
    double startHz;   // pitch at the start ...
    double endHz;     // ... gliding linearly to this at the end
    double decay;     // exponential decay rate, per second
    Timbre timbre;
};

int ToSamples(double seconds) {
    return static_cast<int>(std::lround(seconds * PcmClip::DefaultSampleRate));
}

// 0 -> 1 without a corner at either end.
double RaisedCosine(double u) {
    return 0.5 - 0.5 * std::cos(std::min(u, 1.0) * Pi);
}

double Wave(const Timbre& timbre, double phase) {
    double sum = 0.0;
    for (size_t k = 0; k < timbre.size(); ++k) {
        sum += timbre[k] * std::sin(static_cast<double>(k + 1) * phase);
    }
    return sum;
}

// Adds one tone whose envelope is exactly zero on its first and last sample.
void AddTone(std::vector<float>& out, const Tone& tone) {
    const int first = ToSamples(tone.start);
    const int count = ToSamples(tone.duration);
    const double rate = PcmClip::DefaultSampleRate;
    double phase = 0.0;
    for (int n = 0; n < count; ++n) {
        const double progress = count > 1 ? static_cast<double>(n) / (count - 1) : 0.0;
        const double envelope = RaisedCosine(n / (AttackSeconds * rate)) *
                                RaisedCosine((count - 1 - n) / (ReleaseSeconds * rate)) *
                                std::exp(-tone.decay * n / rate);
        out[first + n] += static_cast<float>(envelope * Wave(tone.timbre, phase));
        phase += TwoPi * (tone.startHz + (tone.endHz - tone.startHz) * progress) / rate;
    }
}

void NormalisePeak(PcmClip& clip) {
    const float peak = clip.Peak();
    if (peak <= 0.0f) {
        return;
    }
    const float gain = SoundSynth::PeakLevel / peak;
    for (float& sample : clip.samples) {
        sample *= gain;
    }
}

PcmClip Render(std::string_view name, std::initializer_list<Tone> tones) {
    PcmClip clip;
    clip.name = std::string(name);
    size_t length = 0;
    for (const Tone& tone : tones) {
        length =
            std::max(length, static_cast<size_t>(ToSamples(tone.start) + ToSamples(tone.duration)));
    }
    clip.samples.assign(length, 0.0f);
    for (const Tone& tone : tones) {
        AddTone(clip.samples, tone);
    }
    NormalisePeak(clip);
    return clip;
}

// Equal-tempered pitches used below, in Hz.
constexpr double C4 = 261.63, Eb4 = 311.13, G4 = 392.00;
constexpr double G5 = 783.99, A5 = 880.00, C6 = 1046.50, E6 = 1318.51;
}  // namespace

PcmClip SoundSynth::Success() {
    // G5, C6, E6 overlapping: a major arpeggio that rings into its last note.
    return Render(SuccessClip, {{0.00, 0.14, G5, G5, 14.0, Bell},
                                {0.07, 0.14, C6, C6, 14.0, Bell},
                                {0.14, 0.16, E6, E6, 9.0, Bell}});
}

PcmClip SoundSynth::PickUp() {
    return Render(PlayerGetClip, {{0.0, 0.08, A5, A5 * 1.5, 20.0, Pure}});
}

PcmClip SoundSynth::Loss() {
    return Render(EnemyGetClip, {{0.0, 0.15, G4, G4 * 2.0 / 3.0, 12.0, Warm}});
}

PcmClip SoundSynth::GameOver() {
    // G4, E-flat 4, C4: a falling minor triad on a soft triangle.
    return Render(GameOverClip, {{0.00, 0.20, G4, G4, 5.0, Triangle},
                                 {0.17, 0.20, Eb4, Eb4, 5.0, Triangle},
                                 {0.34, 0.24, C4, C4, 4.0, Triangle}});
}

const std::array<SoundSynth::Effect, 4>& SoundSynth::Effects() {
    static const std::array<Effect, 4> effects{{
        {SuccessClip, "Play_Success", &SoundSynth::Success},
        {PlayerGetClip, "Play_PlayerGet", &SoundSynth::PickUp},
        {EnemyGetClip, "Play_EnemyGet", &SoundSynth::Loss},
        {GameOverClip, "Play_GameOver", &SoundSynth::GameOver},
    }};
    return effects;
}
