/*
 * Simulates playback against the game clock without producing sound. Play logs a record and stores
 * a voice with its end tick; IsPlaying compares that tick with the clock, so no update step is
 * needed.
 */
#include "platform/headless/HeadlessAudio.h"

#include <algorithm>
#include <cmath>

std::vector<AudioPlayRecord> HeadlessAudio::TakeNewPlays() {
    // Old records may have been dropped before being taken: with five new plays but only three
    // kept, the last three are returned.
    const uint64_t untaken = std::min<uint64_t>(_playCount - _takenCount, _plays.size());
    std::vector<AudioPlayRecord> fresh(_plays.end() - static_cast<std::ptrdiff_t>(untaken),
                                       _plays.end());
    _takenCount = _playCount;
    return fresh;
}

int64_t HeadlessAudio::SoundingTicks(const AudioClip& clip, float pitch) {
    if (clip.sampleRate <= 0) {
        return 0;
    }
    // 22050 samples at 44100 per second and pitch 2 last 0.25 seconds. The sign of the pitch does
    // not matter, but zero would divide by zero, so Play skips this call then.
    const double seconds = static_cast<double>(clip.samples.size()) /
                           static_cast<double>(clip.sampleRate) / std::fabs(pitch);
    return std::llround(seconds * static_cast<double>(TimeControl::kTicksPerSecond));
}

void HeadlessAudio::Play(AudioSource& source, float delaySeconds) {
    const AudioClip& clip = *source.clip;
    const float delay = delaySeconds > 0.0f ? delaySeconds : 0.0f;
    _plays.push_back({clip.name, source.volume, source.pitch, delay, source.loop, _clock.ticks()});
    ++_playCount;
    if (_plays.size() > kKeptPlays) {
        _plays.pop_front();
    }
    // A pitch of zero holds the sound still: it never reaches its end.
    const bool endless = source.loop || !(std::fabs(source.pitch) > 0.0f);
    const int64_t delayTicks = std::llround(static_cast<double>(delay) *
                                            static_cast<double>(TimeControl::kTicksPerSecond));
    const int64_t end =
        _clock.ticks() + delayTicks + (endless ? 0 : SoundingTicks(clip, source.pitch));
    Forget(source);  // playing again restarts the source
    _voices.push_back({&source, end, endless});
}

bool HeadlessAudio::IsPlaying(const AudioSource& source) const {
    return std::any_of(_voices.begin(), _voices.end(), [&](const Voice& v) {
        // A source waiting out its delay already counts as playing; at the end tick itself it no
        // longer does.
        return v.source == &source && (v.endless || _clock.ticks() < v.endTick);
    });
}

void HeadlessAudio::Forget(const AudioSource& source) {
    // Compares addresses only, so it works while the source is being destroyed.
    std::erase_if(_voices, [&](const Voice& v) { return v.source == &source; });
}
