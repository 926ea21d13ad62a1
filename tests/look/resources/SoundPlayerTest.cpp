// The sound player's sources and master volume, with a backend that only records.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "look/ClipIntake.h"
#include "look/LogCapture.h"
#include "look/SoundPlayer_Imp.h"
#include "look/SoundSynth.h"

namespace {
// Plays nothing; a source plays from its Play until the test finishes it.
class RecordingAudio : public AudioBackend {
public:
    // Holds the settings as they were at the moment of Play. A source is used again for later
    // sounds, so reading them from the source afterwards could show the values of another sound.
    struct PlayCall {
        const AudioSource* source;
        const AudioClip* clip;
        float volume;
        float pitch;
        bool loop;
        float delay;
    };
    std::vector<PlayCall> plays;
    // Sources that count as busy. Tests remove entries to let a sound finish, because no time
    // passes here.
    std::set<const AudioSource*> playing;
    // Starts at a value the tests never set, so a volume that was not passed on to the backend
    // cannot look like 0 or 1.
    float masterVolume = -1.0f;

    void Play(AudioSource& source, float delaySeconds) override {
        plays.push_back(
            {&source, source.clip, source.volume, source.pitch, source.loop, delaySeconds});
        playing.insert(&source);
    }
    void Stop(AudioSource& source) override { playing.erase(&source); }
    bool IsPlaying(const AudioSource& source) const override { return playing.count(&source) > 0; }
    void SetMasterVolume(float volume) override { masterVolume = volume; }
    void Forget(const AudioSource& source) override { playing.erase(&source); }
};

AudioClip MakeClip(const char* name) {
    // 441 zero samples at 44100 Hz make 10 ms of silence; the tests that use these clips compare
    // their addresses.
    return AudioClip(name, 44100, std::vector<int16_t>(441));
}

class SoundPlayerTest : public ::testing::Test {
protected:
    // The recorder is installed before the player exists, so it receives whatever the player's
    // sources do. Initialize is left to each test, as some want the sound off or the clip fields
    // changed first.
    void SetUp() override {
        Audio::Install(&audio);
        playerObject = GameObject::Create("SoundPlayer");
        player = playerObject->AddComponent<SoundPlayer_Imp>();
        player->_sfx_Success = &success;
        player->_sfx_PlayerGet = &playerGet;
        player->_sfx_EnemyGet = &enemyGet;
        player->_sfx_GameOver = &gameOver;
    }
    // The scene is cleared while the recorder is still installed, and the recorder is removed
    // before it is destroyed with the fixture. The listener volume outlives a test, so it goes
    // back to 1; a test with sound off would otherwise leave it at 0.
    void TearDown() override {
        Scene::Clear();
        Audio::Install(nullptr);
        AudioListener::SetVolume(1.0f);
    }

    // The player's own list, so the size and the entries read here follow later additions.
    const std::vector<AudioSource*>& Sources() { return SoundPlayer::_audioSource_List; }
    // Gives the list size when the source is not found, which matches no valid index.
    size_t IndexOf(const AudioSource* source) {
        return static_cast<size_t>(std::find(Sources().begin(), Sources().end(), source) -
                                   Sources().begin());
    }
    // Needs at least one recorded play.
    const AudioSource* LastSource() { return audio.plays.back().source; }

    RecordingAudio audio;
    AudioClip success = MakeClip("_sfx_Success");
    AudioClip playerGet = MakeClip("_sfx_PlayerGet");
    AudioClip enemyGet = MakeClip("_sfx_EnemyGet");
    AudioClip gameOver = MakeClip("_sfx_GameOver");
    GameObject* playerObject = nullptr;
    SoundPlayer_Imp* player = nullptr;
};

TEST_F(SoundPlayerTest, StartUpAddsTenSourcesToThePlayerObject) {
    SoundPlayer::Initialize(true);
    ASSERT_EQ(Sources().size(), 10u);
    for (AudioSource* source : Sources()) {
        EXPECT_EQ(&source->gameObject(), playerObject);
    }
    EXPECT_EQ(SoundPlayer::_instance, player);
    EXPECT_EQ(SoundPlayer_Imp::_instance, player);
}

TEST_F(SoundPlayerTest, TheEleventhOverlappingSoundAddsASourceThatStays) {
    SoundPlayer::Initialize(true);
    // The recorder keeps a source busy until told otherwise, so ten sounds occupy sources 0 to 9
    // and the eleventh needs a new one at index 10.
    for (int i = 0; i < 11; ++i) {
        SoundPlayer_Imp::Play_PlayerGet(1.0f);
    }
    ASSERT_EQ(Sources().size(), 11u);
    EXPECT_EQ(IndexOf(LastSource()), 10u);
    EXPECT_EQ(&Sources()[10]->gameObject(), playerObject);

    // Ends every sound at once. The added source stays in the list, and the search starts from
    // index 0 again.
    audio.playing.clear();
    SoundPlayer_Imp::Play_PlayerGet(1.0f);
    EXPECT_EQ(Sources().size(), 11u);
    EXPECT_EQ(IndexOf(LastSource()), 0u);
}

TEST_F(SoundPlayerTest, AFreeEarlierSourceIsChosenBeforeLaterOnes) {
    SoundPlayer::Initialize(true);
    for (int i = 0; i < 4; ++i) {
        SoundPlayer_Imp::Play_Success(1.0f);
    }
    // Sources 0 to 3 are busy and two are freed, the later one first. The order of freeing must
    // not matter: 0 is taken, then 2, and then 4, because 1 and 3 still play.
    audio.playing.erase(Sources()[2]);
    audio.playing.erase(Sources()[0]);
    const size_t expected[] = {0, 2, 4};
    for (size_t index : expected) {
        SoundPlayer_Imp::Play_EnemyGet(1.0f);
        EXPECT_EQ(IndexOf(LastSource()), index);
    }
}

TEST_F(SoundPlayerTest, EachEffectPlaysItsClipAtTheGivenVolumePitchOneAtOnce) {
    SoundPlayer::Initialize(true);
    const struct {
        void (*call)(float);
        const AudioClip* clip;
    } cases[] = {
        {&SoundPlayer_Imp::Play_Success, &success},
        {&SoundPlayer_Imp::Play_PlayerGet, &playerGet},
        {&SoundPlayer_Imp::Play_EnemyGet, &enemyGet},
        {&SoundPlayer_Imp::Play_GameOver, &gameOver},
    };
    // No sound finishes between the rows, so each effect runs on another source and the last
    // recorded call belongs to the row being checked.
    for (const auto& c : cases) {
        c.call(0.75f);
        const RecordingAudio::PlayCall& played = audio.plays.back();
        EXPECT_EQ(played.clip, c.clip) << c.clip->name;
        EXPECT_EQ(played.volume, 0.75f);
        EXPECT_EQ(played.pitch, 1.0f);
        EXPECT_FALSE(played.loop);
        EXPECT_EQ(played.delay, 0.0f);
    }
}

TEST_F(SoundPlayerTest, PlaySoundSetsPitchAndDelayAndNeverLoops) {
    SoundPlayer::Initialize(true);
    // Leaves a looping flag on the source that will be chosen, as a previous use might; PlaySound
    // has to clear it.
    Sources()[0]->loop = true;
    SoundPlayer::PlaySound(&gameOver, 0.5f, 1.25f, 0.4f);
    const RecordingAudio::PlayCall& played = audio.plays.back();
    EXPECT_EQ(played.source, Sources()[0]);
    EXPECT_EQ(played.pitch, 1.25f);
    EXPECT_EQ(played.delay, 0.4f);
    EXPECT_FALSE(played.loop);
}

TEST_F(SoundPlayerTest, TheMasterVolumeFollowsTheStoredSettingAndToggleTwiceRestoresIt) {
    // Both start settings run on the same player, so the second Initialize must override the
    // volume left by the first round.
    for (bool onSound : {true, false}) {
        SCOPED_TRACE(onSound ? "sound on" : "sound off");
        SoundPlayer::Initialize(onSound);
        const float initial = onSound ? 1.0f : 0.0f;
        EXPECT_EQ(AudioListener::volume(), initial);
        EXPECT_EQ(audio.masterVolume, initial);

        bool setting = onSound;
        // Starting with sound on, the two presses take the volume from 1 to 0 and back to 1;
        // starting with sound off, from 0 to 1 and back to 0.
        for (int press = 0; press < 2; ++press) {
            setting = !setting;
            SoundPlayer::SetSoundOn(setting);
        }
        EXPECT_EQ(AudioListener::volume(), initial);
    }
}

// Sound off works through the master volume alone: the effect is still sent to the backend and
// occupies a source, so choosing a source does not depend on the setting.
TEST_F(SoundPlayerTest, WithSoundOffAnEffectStillTakesASource) {
    SoundPlayer::Initialize(false);
    SoundPlayer_Imp::Play_GameOver(1.0f);
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_EQ(audio.plays[0].source, Sources()[0]);
    EXPECT_EQ(audio.masterVolume, 0.0f);
}

// Pointers to members let the tests walk the clip fields in a loop. The order is the one in which
// clips are taken, and kNames must follow it index by index.
AudioClip* SoundPlayer_Imp::*const kFields[] = {
    &SoundPlayer_Imp::_sfx_Success, &SoundPlayer_Imp::_sfx_PlayerGet,
    &SoundPlayer_Imp::_sfx_EnemyGet, &SoundPlayer_Imp::_sfx_GameOver};
const char* const kNames[] = {"_sfx_Success", "_sfx_PlayerGet", "_sfx_EnemyGet", "_sfx_GameOver"};

TEST_F(SoundPlayerTest, SynthesisedClipsFillTheFourFieldsOneATime) {
    for (auto field : kFields) {
        player->*field = nullptr;
    }
    // Making the clips does not fill the fields yet; that takes one TakeNextClip call per clip, in
    // the order of kFields.
    player->SynthesiseClips();
    for (size_t i = 0; i < std::size(kFields); ++i) {
        EXPECT_EQ(player->*kFields[i], nullptr) << "taken before its turn: " << kNames[i];
        ASSERT_TRUE(player->TakeNextClip());
        const AudioClip* clip = player->*kFields[i];
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, kNames[i]);
        EXPECT_GT(clip->length(), 0.0f);
    }
    // With the four clips taken, the call returns false, which callers use as the sign to stop.
    EXPECT_FALSE(player->TakeNextClip());
}

TEST_F(SoundPlayerTest, AClipPlayedBeforeItsTurnIsTakenThenAndASetFieldKeepsItsClip) {
    // Only this field is emptied; the other three keep the fixture's clips, so the test covers a
    // missing clip and a preset one together.
    player->_sfx_GameOver = nullptr;
    player->SynthesiseClips();
    SoundPlayer::Initialize(true);
    // Game over is last in the taking order and no clip has been taken yet, so playing it has to
    // fetch its clip on the spot.
    SoundPlayer_Imp::Play_GameOver(1.0f);
    ASSERT_NE(audio.plays.back().clip, nullptr);
    EXPECT_EQ(audio.plays.back().clip->name, "_sfx_GameOver");
    EXPECT_NE(audio.plays.back().clip, &gameOver);
    SoundPlayer_Imp::Play_Success(1.0f);
    EXPECT_EQ(audio.plays.back().clip, &success);
    const AudioClip* played = player->_sfx_GameOver;
    // Takes whatever is left. Neither the clip fetched early nor the preset success clip may be
    // replaced, since a source could still be playing it.
    while (player->TakeNextClip()) {
    }
    EXPECT_EQ(player->_sfx_GameOver, played);
    EXPECT_EQ(player->_sfx_Success, &success);
}

TEST_F(SoundPlayerTest, TheIntakeTakesNothingOnTheFirstFrameThenOneClipAFrame) {
    for (auto field : kFields) {
        player->*field = nullptr;
    }
    player->SynthesiseClips();
    ClipIntake* intake = playerObject->AddComponent<ClipIntake>();
    intake->player = player;
    // The first update must leave the fields empty, so the first frame carries no clip work.
    intake->Update();
    for (auto field : kFields) {
        EXPECT_EQ(player->*field, nullptr);
    }
    for (size_t frame = 0; frame < std::size(kFields); ++frame) {
        intake->Update();
        for (size_t i = 0; i < std::size(kFields); ++i) {
            // After the update for frame 1, for example, fields 0 and 1 are set while 2 and 3 are
            // still null.
            EXPECT_EQ(player->*kFields[i] != nullptr, i <= frame) << kNames[i] << frame;
        }
    }
    // Taking the fourth clip does not switch the intake off; it takes one more update, which finds
    // nothing, to do that.
    EXPECT_TRUE(intake->enabled);
    intake->Update();
    EXPECT_FALSE(intake->enabled);  // nothing left to take
}

TEST(SoundPlayerWithoutScene, LogsAndPlaysNothingButStillSetsTheVolume) {
    RecordingAudio audio;
    Audio::Install(&audio);
    LogCapture log;
    SoundPlayer::Initialize(false);
    SoundPlayer_Imp::Play_Success(1.0f);
    // A null clip is fine here because there is no player to play it. The single log entry covers
    // the three calls, so the plays fail silently.
    SoundPlayer::PlaySound(nullptr, 1.0f, 1.0f, 0.0f);
    EXPECT_TRUE(audio.plays.empty());
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(log.entries.size(), 1u);
    // The recorder is a local object, so it is uninstalled before it goes out of scope, and the
    // volume is put back for later tests.
    Audio::Install(nullptr);
    AudioListener::SetVolume(1.0f);
}
}  // namespace
