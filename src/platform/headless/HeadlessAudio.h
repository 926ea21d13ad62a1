// Audio that only records: the latest play calls are kept (clip, volume, pitch, delay, when)
// and every one is counted, so a run of any length holds a bounded record; a source counts as
// playing from its call until its delay plus the clip's length at its pitch have passed on the
// virtual clock (a looping source until it is stopped).
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/headless/VirtualClock.h"

struct AudioPlayRecord {
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    float delaySeconds = 0.0f;
    bool loop = false;
    int64_t tick = 0;  // virtual clock at the call
};

class HeadlessAudio : public AudioBackend {
public:
    explicit HeadlessAudio(const VirtualClock& clock) : _clock(clock) {}

    // Far more than any dump or test looks back on; the record stops growing here.
    static constexpr size_t kKeptPlays = 4096;

    // The latest play calls (at most kKeptPlays), oldest first.
    const std::deque<AudioPlayRecord>& plays() const { return _plays; }
    // Every play call so far, kept or not.
    uint64_t playCount() const { return _playCount; }
    // The kept play calls since the previous call of this function.
    std::vector<AudioPlayRecord> TakeNewPlays();
    float masterVolume() const { return _masterVolume; }

    void Play(AudioSource& source, float delaySeconds) override;
    void Stop(AudioSource& source) override { Forget(source); }
    bool IsPlaying(const AudioSource& source) const override;
    void SetMasterVolume(float volume) override { _masterVolume = volume; }
    void Forget(const AudioSource& source) override;

private:
    struct Voice {
        const AudioSource* source;
        int64_t endTick;  // when it falls silent; ignored while looping
        bool endless;
    };
    static int64_t SoundingTicks(const AudioClip& clip, float pitch);

    const VirtualClock& _clock;
    std::deque<AudioPlayRecord> _plays;
    uint64_t _playCount = 0;
    uint64_t _takenCount = 0;  // plays counted when TakeNewPlays last ran
    std::vector<Voice> _voices;
    float _masterVolume = 1.0f;
};
