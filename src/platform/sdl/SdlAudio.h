// Sound through SDL_mixer. Each source owns one mixer channel for its life; each clip is
// converted once per pitch into a chunk at the device's format. Delayed plays start on the
// loop's unscaled clock, checked once per frame. Without a sound device everything keeps
// working silently: plays are only timed, so a source reads as playing for its clip's length.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio.h"

class SdlAudio : public AudioBackend {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;

    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    // Opens the sound device; false when there is none (logged once), and the game runs muted.
    bool Open();
    void Close();
    bool muted() const { return !_open; }

    // Once per frame: starts the delayed plays that are due and follows volume changes.
    void Update();
    // Holds every channel while the game is in the background.
    void SetSuspended(bool suspended);

    void Play(AudioSource& source, float delaySeconds) override;
    void Stop(AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void SetMasterVolume(float volume) override;
    void Forget(const AudioSource& source) override;

private:
    struct Voice {
        const AudioSource* source = nullptr;
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        bool loop = false;
        bool pending = false;  // waiting for startAt
        int64_t startAt = 0;   // loop ticks
        int64_t endAt = 0;     // muted: when the play ends
        int volume = -1;       // the channel volume last set
    };
    struct Sample {
        const AudioClip* clip = nullptr;
        float pitch = 1.0f;
        const int16_t* data = nullptr;  // what the clip held when converted, to notice a change
        size_t count = 0;
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    Voice& VoiceFor(const AudioSource& source);
    Voice* Find(const AudioSource& source);
    const Voice* Find(const AudioSource& source) const;
    Sample* SampleFor(const AudioClip& clip, float pitch);
    void Start(Voice& voice);
    void ApplyVolume(Voice& voice);
    void Halt(Voice& voice);
    void CloseDevice();
    void WarnNoDevice(const char* reason);
    int AllocateChannel();

    bool _open = false;
    // SDL's audio subsystem, kept from Open to Close even without a device: stopping it waits
    // for its device-watching thread, which would hold up the first frame.
    bool _subsystemStarted = false;
    bool _warnedDevice = false;
    bool _warnedPitch = false;
    bool _warnedPlay = false;
    int _deviceRate = kFrequency;
    int _deviceChannels = kChannels;
    int _channelCount = 0;  // mixer channels allocated
    int _nextChannel = 0;   // first never-used channel
    float _master = 1.0f;
    std::vector<Voice> _voices;
    std::vector<int> _freeChannels;
    std::vector<std::unique_ptr<Sample>> _samples;
};
