// One-shot sound effects on a growing set of audio sources. Each sound takes the first source
// that is not playing; when all are busy a source is added and kept, so the set settles at the
// most sounds ever heard at once. Muting goes through the master volume, which also silences
// sounds already playing without stopping them.
#pragma once

#include <vector>

#include "engine/scene.h"
#include "platform/audio.h"

class SoundPlayer : public Component {
public:
    static constexpr int InitialSourceCount = 10;

    // Finds the player in the scene, lets it take its clips, adds the first sources and sets
    // the master volume from the stored sound setting.
    static void Initialize(bool onSound);
    // Master volume 1 when on, 0 when off.
    static void SetSoundOn(bool b);
    // Plays the clip once on a free source; playDelay in seconds, 0 starts at once.
    static void PlaySound(AudioClip* clip, float volume, float pitch, float playDelay);
    // The first source that is not playing, or a new one when every source plays. None only
    // without a player in the scene.
    static AudioSource* GetAudioSourceOnStandBy();

    // The sources are components of this object and go with it.
    ~SoundPlayer() override;
    virtual void Initialize_AudioClips() = 0;

    static inline SoundPlayer* _instance = nullptr;
    // In creation order; all on the player's own object.
    static inline std::vector<AudioSource*> _audioSource_List;

private:
    static AudioSource* AddSource();
};
