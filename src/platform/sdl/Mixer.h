// The game's sound mixer: voices that each play one clip of interleaved 16-bit frames at the
// device's rate, scaled by their gain, summed and clipped to 16 bits. Clips are converted to
// the device's rate and pitch beforehand (ClipResampler), so mixing is a multiply-add per
// sample. A voice's samples belong to its caller and must stay put while it plays.
//
// Nothing here is thread-safe: the audio callback calls Mix, the game calls the rest, and the
// owner holds the device's lock around both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Mixer {
public:
    // Output frames have `channels` interleaved samples; the first `voices` voices are made
    // now, so that up to that many sounds start without allocating.
    Mixer(int channels, int voices);

    // A voice of its own for a caller: a free one, or a new one when every voice is taken.
    int AddVoice();
    // The voice stops and is free for AddVoice again.
    void RemoveVoice(int voice);

    // Plays `samples` (interleaved frames at the device's rate) from the start on the voice.
    void Start(int voice, const int16_t* samples, size_t count, bool loop);
    void Halt(int voice);
    // Volume of the voice, 0 (silent) to 1 (as the clip is); clamped.
    void SetGain(int voice, float gain);
    bool Playing(int voice) const;

    // Fills `out` (frames * channels samples) with the sum of every playing voice, clipped.
    void Mix(int16_t* out, size_t frames);

    int channels() const { return _channels; }
    int voiceCount() const { return static_cast<int>(_voices.size()); }

private:
    struct Voice {
        bool used = false;
        bool playing = false;
        bool loop = false;
        const int16_t* samples = nullptr;
        size_t count = 0;
        size_t position = 0;
        float gain = 1.0f;
    };
    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    void MixVoice(Voice& voice, size_t samples);

    int _channels;
    std::vector<Voice> _voices;
    std::vector<float> _sum;
};
