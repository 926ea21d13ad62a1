#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/log.h"
#include "platform/sdl/AlsaMessages.h"
#include "platform/sdl/ClipResampler.h"
#include "platform/time.h"

namespace {
constexpr int kChunkFrames = 1024;
constexpr int kInitialChannels = 16;
constexpr float kMaxDelaySeconds = 3600.0f;

int64_t SecondsToTicks(double seconds) {
    return static_cast<int64_t>(std::llround(seconds * TimeControl::kTicksPerSecond));
}

int64_t DelayTicks(float seconds) {
    return seconds > 0.0f ? SecondsToTicks(std::min(seconds, kMaxDelaySeconds)) : 0;
}

// How long the clip lasts at the pitch; the same whether or not a device plays it.
int64_t LengthTicks(const AudioClip& clip, float pitch) {
    if (clip.sampleRate <= 0 || clip.samples.empty()) {
        return 0;
    }
    const double speed = std::clamp(pitch, ClipResampler::kMinPitch, ClipResampler::kMaxPitch);
    return SecondsToTicks(static_cast<double>(clip.samples.size()) / (clip.sampleRate * speed));
}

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
    if (!_subsystemStarted) {
        AlsaMessages::SendToDebugLog();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            WarnNoDevice(SDL_GetError());
            return false;
        }
        _subsystemStarted = true;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkFrames) != 0) {
        WarnNoDevice(Mix_GetError());
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&_deviceRate, &format, &_deviceChannels);
    if (format != AUDIO_S16SYS || _deviceRate <= 0 || _deviceChannels <= 0) {
        Mix_CloseAudio();
        WarnNoDevice("unsupported sample format");
        return false;
    }
    _voices.clear();
    _voices.reserve(kInitialChannels);
    _freeChannels.reserve(kInitialChannels);
    _channelCount = Mix_AllocateChannels(kInitialChannels);
    _nextChannel = 0;
    _open = true;
    SetMasterVolume(_master);
    return true;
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

void SdlAudio::CloseDevice() {
    Mix_HaltChannel(-1);
    for (const auto& sample : _samples) {
        Mix_FreeChunk(sample->chunk);  // frees the header only: the samples are ours
    }
    _samples.clear();
    _voices.clear();
    _freeChannels.clear();
    Mix_CloseAudio();
    _open = false;
}

void SdlAudio::WarnNoDevice(const char* reason) {
    if (!_warnedDevice) {
        _warnedDevice = true;
        Log::Warning(std::string("No sound device; the game runs muted (") + reason + ")");
    }
}

int SdlAudio::AllocateChannel() {
    if (!_open) {
        return -1;
    }
    if (!_freeChannels.empty()) {
        const int channel = _freeChannels.back();
        _freeChannels.pop_back();
        return channel;
    }
    const int channel = _nextChannel++;
    if (channel >= _channelCount) {
        _channelCount = Mix_AllocateChannels(std::max(kInitialChannels, _channelCount * 2));
    }
    return channel;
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

SdlAudio::Voice& SdlAudio::VoiceFor(const AudioSource& source) {
    if (Voice* voice = Find(source)) {
        return *voice;
    }
    Voice voice;
    voice.source = &source;
    voice.channel = AllocateChannel();
    _voices.push_back(voice);
    return _voices.back();
}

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
        // The clip's samples were replaced: nothing may go on playing the old chunk.
        for (Voice& voice : _voices) {
            if (voice.chunk == sample->chunk) {
                Halt(voice);
                voice.chunk = nullptr;
            }
        }
        Mix_FreeChunk(sample->chunk);
        sample->chunk = nullptr;
    }
    sample->data = clip.samples.data();
    sample->count = clip.samples.size();
    ClipResampler::Resample(clip.samples.data(), clip.samples.size(), clip.sampleRate, pitch,
                            _deviceRate, _deviceChannels, sample->pcm);
    if (!sample->pcm.empty()) {
        sample->chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sample->pcm.data()),
                              static_cast<Uint32>(sample->pcm.size() * sizeof(int16_t)));
    }
    return sample;
}

void SdlAudio::ApplyVolume(Voice& voice) {
    const float level =
        std::clamp(voice.source->volume, 0.0f, 1.0f) * std::clamp(_master, 0.0f, 1.0f);
    const int volume = static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
    if (volume != voice.volume) {
        voice.volume = volume;
        Mix_Volume(voice.channel, volume);
    }
}

void SdlAudio::Start(Voice& voice) {
    voice.pending = false;
    ApplyVolume(voice);
    if (Mix_PlayChannel(voice.channel, voice.chunk, voice.loop ? -1 : 0) < 0 && !_warnedPlay) {
        _warnedPlay = true;
        Log::Warning(std::string("A sound could not be played: ") + Mix_GetError());
    }
}

void SdlAudio::Halt(Voice& voice) {
    voice.pending = false;
    if (_open && voice.channel >= 0) {
        Mix_HaltChannel(voice.channel);
    }
}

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
    voice.endAt = voice.loop ? std::numeric_limits<int64_t>::max()
                             : voice.startAt + LengthTicks(*source.clip, source.pitch);
    if (!_open) {
        return;  // muted: the play is only timed
    }
    Sample* sample = SampleFor(*source.clip, source.pitch);
    voice.chunk = sample->chunk;
    if (voice.chunk == nullptr) {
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
            ApplyVolume(voice);
        }
    }
}

void SdlAudio::SetSuspended(bool suspended) {
    if (_open) {
        suspended ? Mix_Pause(-1) : Mix_Resume(-1);
    }
}

void SdlAudio::Stop(AudioSource& source) {
    if (Voice* voice = Find(source)) {
        Halt(*voice);
        voice->endAt = 0;
    }
}

bool SdlAudio::IsPlaying(const AudioSource& source) const {
    const Voice* voice = Find(source);
    if (voice == nullptr) {
        return false;
    }
    if (!_open) {
        return TimeControl::UnscaledTicks() < voice->endAt;
    }
    return voice->pending || Mix_Playing(voice->channel) != 0;
}

void SdlAudio::SetMasterVolume(float volume) {
    _master = volume;
    if (_open) {
        for (Voice& voice : _voices) {
            ApplyVolume(voice);
        }
    }
}

void SdlAudio::Forget(const AudioSource& source) {
    Voice* voice = Find(source);
    if (voice == nullptr) {
        return;
    }
    Halt(*voice);
    if (voice->channel >= 0) {
        _freeChannels.push_back(voice->channel);
    }
    *voice = _voices.back();
    _voices.pop_back();
}
