// Sound: clips of mono 16-bit samples, sources that play them, and the master volume. The
// backend mixes; without a sound device it stays silent and the game runs on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"

class AudioClip {
public:
    AudioClip(std::string nameIn, int sampleRateIn, std::vector<int16_t> samplesIn)
        : name(std::move(nameIn)), sampleRate(sampleRateIn), samples(std::move(samplesIn)) {}
    std::string name;
    int sampleRate;
    std::vector<int16_t> samples;
    float length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                              : 0.0f;
    }
};

class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(AudioSource& source, float delaySeconds) = 0;
    virtual void Stop(AudioSource& source) = 0;
    virtual bool IsPlaying(const AudioSource& source) const = 0;
    virtual void SetMasterVolume(float volume) = 0;
    // A source is going away: forget it.
    virtual void Forget(const AudioSource& source) = 0;
};

class AudioSource : public Component {
public:
    ~AudioSource() override;
    AudioClip* clip = nullptr;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;

    void Play();
    void PlayDelayed(float delaySeconds);
    void Stop();
    bool isPlaying() const;
};

struct AudioListener {
    static float volume();
    static void SetVolume(float volume);
};

struct Audio {
    static void Install(AudioBackend* backend);
    static AudioBackend* Backend();
};
