/*
 * Plays sources through a mixer that two threads share: the game's calls change it under
 * DeviceLock, and SDL's audio thread reads it in Callback. Play finds or makes the source's voice,
 * converts the clip if needed, and either starts it or leaves it pending for Update. The voice and
 * sample tables are never touched by the callback, but the mixer reads the converted samples in
 * place, so a voice must be halted before its samples change. While no device is open, the start
 * and end ticks alone decide what is playing.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log.h"
#include "engine/time.h"
#include "platform/sdl/AlsaMessages.h"
#include "platform/sdl/ClipResampler.h"

namespace {
constexpr int kChunkFrames = 1024;
constexpr size_t kInitialVoices = 16;
constexpr float kMaxDelaySeconds = 3600.0f;

int64_t SecondsToTicks(double seconds) {
    return static_cast<int64_t>(std::llround(seconds * TimeControl::kTicksPerSecond));
}

// Zero, negative and NaN delays all fail the comparison and mean "now"; an infinite one is cut to
// an hour, which keeps the conversion to ticks in range.
int64_t DelayTicks(float seconds) {
    return seconds > 0.0f ? SecondsToTicks(std::min(seconds, kMaxDelaySeconds)) : 0;
}

// How long the clip lasts at the pitch; the same whether or not a device plays it.
int64_t LengthTicks(const AudioClip& clip, float pitch) {
    // Guards the division below; such a clip has no length and, when muted, ends as soon as it
    // starts.
    if (clip.sampleRate <= 0 || clip.samples.empty()) {
        return 0;
    }
    // Uses the resampler's own pitch limits, so the timed length follows the converted one. At
    // pitch 1, 22050 samples at 44100 Hz last half a second.
    const double speed = std::clamp(pitch, ClipResampler::kMinPitch, ClipResampler::kMaxPitch);
    return SecondsToTicks(static_cast<double>(clip.samples.size()) / (clip.sampleRate * speed));
}

// NaN fails the first test and positive infinity the second.
bool ValidPitch(float pitch) {
    return pitch > 0.0f && std::isfinite(pitch);
}
}  // namespace

SdlAudio::~SdlAudio() {
    Close();
}

bool SdlAudio::Open() {
    if (_open) {
        return true;
    }
    // After a failed device open the subsystem stays started, so another call to Open retries only
    // the device.
    if (!_subsystemStarted) {
        AlsaMessages::SendToDebugLog();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            WarnNoDevice(SDL_GetError());
            return false;
        }
        _subsystemStarted = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kChunkFrames;
    wanted.callback = &SdlAudio::Callback;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // SDL converts any other format; the rate and the channels may be the device's own.
    _device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (_device == 0) {
        WarnNoDevice(SDL_GetError());
        return false;
    }
    if (got.freq <= 0 || got.channels == 0) {
        SDL_CloseAudioDevice(_device);
        _device = 0;
        WarnNoDevice("unsupported sample format");
        return false;
    }
    // Both values must be set before any clip is converted or mixed: SampleFor converts to them
    // and Callback divides by the channel count.
    _deviceRate = got.freq;
    _deviceChannels = got.channels;
    _mixer = Mixer(_deviceChannels, kVoices);
    // Voices made while muted hold no mixer index (-1), so they are dropped here and made afresh
    // at their next play.
    _voices.clear();
    _voices.reserve(kInitialVoices);
    _open = true;
    SetMasterVolume(_master);
    // SDL opens a device paused, so the callback cannot run until this line, when the new mixer is
    // in place.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

// Runs on SDL's audio thread, with the device lock already held by SDL. The byte count becomes
// frames: 4096 bytes of 16-bit stereo are 4096 / (2 * 2) = 1024 frames.
void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    const auto frames = static_cast<size_t>(bytes) /
                        (sizeof(int16_t) * static_cast<size_t>(audio->_deviceChannels));
    audio->_mixer.Mix(reinterpret_cast<int16_t*>(stream), frames);
}

void SdlAudio::Close() {
    if (_open) {
        CloseDevice();
    }
    if (_subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystemStarted = false;
    }
}

void SdlAudio::CloseAtExit() {
    if (_open) {
        CloseDevice();
    }
    // Clearing the flag without quitting makes a later Close, such as the destructor's, skip the
    // slow shutdown too.
    _subsystemStarted = false;
}

void SdlAudio::CloseDevice() {
    // Has to come before the samples are freed, since the callback reads them through the mixer.
    SDL_CloseAudioDevice(_device);  // the callback has returned for good after this
    _device = 0;
    _samples.clear();
    _voices.clear();
    _mixer = Mixer(_deviceChannels, kVoices);
    _open = false;
}

void SdlAudio::WarnNoDevice(const char* reason) {
    if (!_warnedDevice) {
        _warnedDevice = true;
        Log::Warning(std::string("No sound device; the game runs muted (") + reason + ")");
    }
}

SdlAudio::Voice* SdlAudio::Find(const AudioSource& source) {
    for (Voice& voice : _voices) {
        if (voice.source == &source) {
            return &voice;
        }
    }
    return nullptr;
}

const SdlAudio::Voice* SdlAudio::Find(const AudioSource& source) const {
    return const_cast<SdlAudio*>(this)->Find(source);
}

// The reference points into a vector: it holds only until another voice is added or one is
// forgotten.
SdlAudio::Voice& SdlAudio::VoiceFor(const AudioSource& source) {
    if (Voice* voice = Find(source)) {
        return *voice;
    }
    Voice voice;
    voice.source = &source;
    if (_open) {
        const DeviceLock lock(_device);
        voice.voice = _mixer.AddVoice();
    }
    _voices.push_back(voice);
    return _voices.back();
}

// Finds the conversion by clip address and exact pitch, and reuses it while the clip's data
// pointer and sample count are unchanged. Otherwise it converts again into the same entry. Entries
// are held by unique_ptr so that the pcm addresses kept in voices survive the growth of the list.
SdlAudio::Sample* SdlAudio::SampleFor(const AudioClip& clip, float pitch) {
    Sample* sample = nullptr;
    for (const auto& s : _samples) {
        if (s->clip == &clip && s->pitch == pitch) {
            sample = s.get();
        }
    }
    if (sample != nullptr && sample->data == clip.samples.data() &&
        sample->count == clip.samples.size()) {
        return sample;
    }
    if (sample == nullptr) {
        _samples.push_back(std::make_unique<Sample>());
        sample = _samples.back().get();
        sample->clip = &clip;
        sample->pitch = pitch;
    } else {
        // The clip's samples were replaced: nothing may go on playing the old ones.
        for (Voice& voice : _voices) {
            if (voice.pcm == &sample->pcm) {
                // Must precede Resample, which rewrites the buffer the audio thread may be
                // reading.
                Halt(voice);
                voice.pcm = nullptr;
            }
        }
    }
    sample->data = clip.samples.data();
    sample->count = clip.samples.size();
    ClipResampler::Resample(clip.samples.data(), clip.samples.size(), clip.sampleRate, pitch,
                            _deviceRate, _deviceChannels, sample->pcm);
    return sample;
}

// The source's volume and the master are clamped separately and then multiplied: 0.5 and 0.5 give
// 0.25. The lock is taken only when the product differs from the last gain sent; the initial -1
// can never match, so a new voice gets its gain the first time.
void SdlAudio::ApplyVolume(Voice& voice) {
    const float gain =
        std::clamp(voice.source->volume, 0.0f, 1.0f) * std::clamp(_master, 0.0f, 1.0f);
    if (gain != voice.gain) {
        voice.gain = gain;
        const DeviceLock lock(_device);
        _mixer.SetGain(voice.voice, gain);
    }
}

void SdlAudio::Start(Voice& voice) {
    voice.pending = false;
    if (voice.pcm == nullptr) {
        return;
    }
    // Set before the start, so the first mixed chunk already has the right gain.
    ApplyVolume(voice);
    const DeviceLock lock(_device);
    _mixer.Start(voice.voice, voice.pcm->data(), voice.pcm->size(), voice.loop);
}

void SdlAudio::Halt(Voice& voice) {
    voice.pending = false;
    if (_open && voice.voice >= 0) {
        const DeviceLock lock(_device);
        _mixer.Halt(voice.voice);
    }
}

// A missing clip or a bad pitch returns before Halt, so whatever the source was playing goes on.
// Past those checks the old play is always cut off, even if the new clip turns out to be empty.
void SdlAudio::Play(AudioSource& source, float delaySeconds) {
    if (source.clip == nullptr) {
        return;
    }
    if (!ValidPitch(source.pitch)) {
        if (!_warnedPitch) {
            _warnedPitch = true;
            Log::Warning("A sound with a pitch that is not a positive number was skipped");
        }
        return;
    }
    Voice& voice = VoiceFor(source);
    Halt(voice);  // a source plays one clip at a time: a new play restarts it
    const int64_t delay = DelayTicks(delaySeconds);
    voice.loop = source.loop;
    voice.startAt = TimeControl::UnscaledTicks() + delay;
    // The latest possible tick keeps a muted loop reading as playing until Stop or another play.
    voice.endAt = voice.loop ? std::numeric_limits<int64_t>::max()
                             : voice.startAt + LengthTicks(*source.clip, source.pitch);
    if (!_open) {
        return;  // muted: the play is only timed
    }
    Sample* sample = SampleFor(*source.clip, source.pitch);
    // An empty conversion leaves the voice neither pending nor started, so the source reads as not
    // playing.
    voice.pcm = sample->pcm.empty() ? nullptr : &sample->pcm;
    if (voice.pcm == nullptr) {
        return;
    }
    voice.pending = delay > 0;
    if (!voice.pending) {
        Start(voice);
    }
}

void SdlAudio::Update() {
    if (!_open) {
        return;
    }
    const int64_t now = TimeControl::UnscaledTicks();
    for (Voice& voice : _voices) {
        if (voice.pending && now >= voice.startAt) {
            Start(voice);
        } else {
            // Start applies the volume itself, so only the other voices need it here.
            ApplyVolume(voice);
        }
    }
}

void SdlAudio::SetSuspended(bool suspended) {
    if (_open) {
        SDL_PauseAudioDevice(_device, suspended ? 1 : 0);
    }
}

void SdlAudio::Stop(AudioSource& source) {
    if (Voice* voice = Find(source)) {
        Halt(*voice);
        // Muted, IsPlaying looks at endAt alone, so this is what ends the play there.
        voice->endAt = 0;
    }
}

bool SdlAudio::IsPlaying(const AudioSource& source) const {
    const Voice* voice = Find(source);
    if (voice == nullptr) {
        return false;
    }
    // The muted answer also covers a delayed start, because endAt includes the delay.
    if (!_open) {
        return TimeControl::UnscaledTicks() < voice->endAt;
    }
    // The callback advances the mixer's voices on its own thread, so even this read needs the
    // lock.
    const DeviceLock lock(_device);
    return voice->pending || _mixer.Playing(voice->voice);
}

bool SdlAudio::AnyPlaying() const {
    for (const Voice& voice : _voices) {
        if (voice.source != nullptr && IsPlaying(*voice.source)) {
            return true;
        }
    }
    return false;
}

void SdlAudio::SetMasterVolume(float volume) {
    _master = volume;
    if (_open) {
        for (Voice& voice : _voices) {
            ApplyVolume(voice);
        }
    }
}

// Voices keep a plain pointer to their source, and Update reads the volume through it, so a source
// must be forgotten before it is destroyed. The last voice fills the gap, which is fine because
// lookups go by source address and not by position.
void SdlAudio::Forget(const AudioSource& source) {
    Voice* voice = Find(source);
    if (voice == nullptr) {
        return;
    }
    Halt(*voice);
    if (_open && voice->voice >= 0) {
        const DeviceLock lock(_device);
        _mixer.RemoveVoice(voice->voice);
    }
    *voice = _voices.back();
    _voices.pop_back();
}
