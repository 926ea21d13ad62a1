// Sound on SDL's own audio device, mixed by our Mixer in the device's callback. Each source
// owns one mixer voice for its life; each clip is converted once per pitch into samples at the
// device's rate. Delayed plays start on the loop's unscaled clock, checked once per frame.
// Without a sound device everything keeps working silently: plays are only timed, so a source
// reads as playing for its clip's length.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/sdl/Mixer.h"

class SdlAudio : public AudioBackend {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    // As many sounds as the game's sound player plays at once; more make voices of their own.
    static constexpr int kVoices = 10;

    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    // Opens the sound device; false when there is none (logged once), and the game runs muted.
    bool Open();
    void Close();
    // Closes the device but leaves SDL's audio system to the process's end, which comes next:
    // stopping it waits for its device watcher to scan every sound device once more, and the
    // closed window would linger that long.
    void CloseAtExit();
    bool muted() const { return !_open; }

    // Once per frame: starts the delayed plays that are due and follows volume changes.
    void Update();
    // Holds every voice while the game is in the background.
    void SetSuspended(bool suspended);

    void Play(AudioSource& source, float delaySeconds) override;
    void Stop(AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    // Any voice playing, or waiting for its delayed start.
    bool AnyPlaying() const;
    void SetMasterVolume(float volume) override;
    void Forget(const AudioSource& source) override;

private:
    struct Voice {
        const AudioSource* source = nullptr;
        int voice = -1;                             // the mixer's
        const std::vector<int16_t>* pcm = nullptr;  // what it plays: a sample's
        bool loop = false;
        bool pending = false;  // waiting for startAt
        int64_t startAt = 0;   // loop ticks
        int64_t endAt = 0;     // muted: when the play ends
        float gain = -1.0f;    // the mixer gain last set
    };
    struct Sample {
        const AudioClip* clip = nullptr;
        float pitch = 1.0f;
        const int16_t* data = nullptr;  // what the clip held when converted, to notice a change
        size_t count = 0;
        std::vector<int16_t> pcm;
    };
    // Holds the audio callback off while the mixer changes.
    class DeviceLock {
    public:
        explicit DeviceLock(SDL_AudioDeviceID device) : _device(device) {
            if (_device != 0) {
                SDL_LockAudioDevice(_device);
            }
        }
        ~DeviceLock() {
            if (_device != 0) {
                SDL_UnlockAudioDevice(_device);
            }
        }
        DeviceLock(const DeviceLock&) = delete;
        DeviceLock& operator=(const DeviceLock&) = delete;

    private:
        SDL_AudioDeviceID _device;
    };
    static void Callback(void* self, Uint8* stream, int bytes);

    Voice& VoiceFor(const AudioSource& source);
    Voice* Find(const AudioSource& source);
    const Voice* Find(const AudioSource& source) const;
    Sample* SampleFor(const AudioClip& clip, float pitch);
    void Start(Voice& voice);
    void ApplyVolume(Voice& voice);
    void Halt(Voice& voice);
    void CloseDevice();
    void WarnNoDevice(const char* reason);

    bool _open = false;
    // SDL's audio subsystem, kept from Open to Close even without a device: stopping it waits
    // for its device-watching thread, which would hold up the first frame.
    bool _subsystemStarted = false;
    bool _warnedDevice = false;
    bool _warnedPitch = false;
    SDL_AudioDeviceID _device = 0;
    int _deviceRate = kFrequency;
    int _deviceChannels = kChannels;
    float _master = 1.0f;
    Mixer _mixer{kChannels, kVoices};
    std::vector<Voice> _voices;
    std::vector<std::unique_ptr<Sample>> _samples;
};
