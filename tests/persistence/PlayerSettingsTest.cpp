// The settings file: its text form read strictly, the defaults a device gives a player who
// never chose, each change written at once, and a file that is not a settings file read as the
// defaults and moved aside, bytes intact, before the first write over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "persistence/AppConfig.h"
#include "persistence/PersistenceTestSupport.h"
#include "persistence/PlayerSettings.h"
#include "persistence/PlayerSettingsFile.h"

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Takes the characters as they are, without a terminating zero, so that a text can be compared
// directly with what ReadBytes returns.
Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

TEST(PlayerSettingsFileTest, ReadsOnlyTheExactForm) {
    // Two of the defaults are true, so a setting left out of the text is seen to take the given
    // default and not simply false.
    const PlayerSettingsValues defaults{false, true, true};
    const struct {
        const char* what;
        // A std::string and not a C string, because one row holds a zero byte. Its explicit length
        // of 35 is 18 for the header line, 15 for the words, the zero and the final line feed.
        std::string text;
        // No value means the whole text is refused. That differs from reading the defaults: the
        // header alone is a valid file, while an empty text is not.
        std::optional<PlayerSettingsValues> read;
    } cases[] = {
        {"every setting", "plimbo-settings 1\ncolors colorblind\nmotion full\nvibration off\n",
         PlayerSettingsValues{true, false, false}},
        {"any order", "plimbo-settings 1\nvibration on\ncolors standard\nmotion reduced\n",
         PlayerSettingsValues{false, true, true}},
        {"a missing name keeps its default", "plimbo-settings 1\ncolors colorblind\n",
         PlayerSettingsValues{true, true, true}},
        {"the header alone", "plimbo-settings 1\n", defaults},
        {"empty", "", std::nullopt},
        {"another version", "plimbo-settings 2\ncolors standard\n", std::nullopt},
        {"no header", "colors standard\n", std::nullopt},
        {"a cut-off line", "plimbo-settings 1\ncolors standard", std::nullopt},
        {"an unknown name", "plimbo-settings 1\nvolume 11\n", std::nullopt},
        {"an unknown value", "plimbo-settings 1\nmotion slow\n", std::nullopt},
        {"a repeated name", "plimbo-settings 1\nmotion full\nmotion reduced\n", std::nullopt},
        {"a carriage return", "plimbo-settings 1\r\ncolors standard\r\n", std::nullopt},
        {"two spaces", "plimbo-settings 1\ncolors  standard\n", std::nullopt},
        {"a blank line", "plimbo-settings 1\n\ncolors standard\n", std::nullopt},
        {"a zero byte", std::string("plimbo-settings 1\ncolors standard\0\n", 35), std::nullopt},
        {"too long", "plimbo-settings 1\n" + std::string(5000, '#') + "\n", std::nullopt},
    };
    for (const auto& c : cases) {
        // One bad line must refuse the text entirely; the row with volume 11, for example, has a
        // good header and still gives no values.
        EXPECT_EQ(PlayerSettingsFile::Parse(c.text, defaults), c.read) << c.what;
    }
}

TEST(PlayerSettingsFileTest, WritesWhatItReads) {
    for (const PlayerSettingsValues values :
         {PlayerSettingsValues{false, false, false}, PlayerSettingsValues{true, true, true},
          PlayerSettingsValues{true, false, true}}) {
        const std::string text = PlayerSettingsFile::Format(values);
        EXPECT_EQ(PlayerSettingsFile::Parse(text, PlayerSettingsValues{}), values) << text;
    }
    // Fixes the exact text, with the header first and then colors, motion and vibration. The round
    // trip above would still pass if Format and Parse changed their wording together.
    EXPECT_EQ(PlayerSettingsFile::Format({true, false, true}),
              "plimbo-settings 1\ncolors colorblind\nmotion full\nvibration on\n");
}

// Points the settings code at a throw-away folder through the fake system. Calling
// PlayerSettings::Initialize again within a test stands for another launch, as it reads the file
// or the device's defaults afresh.
class PlayerSettingsTest : public testing::Test {
protected:
    void SetUp() override { AppConfig::Initialize(); }
    std::string Path() const { return folder.File(PlayerSettings::kFileName); }
    // Lists the copies that were moved aside; the tests use it to tell when the move happens and
    // how many files it leaves.
    std::vector<std::string> Unreadable() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("settings.unreadable-")) {
                names.push_back(name);
            }
        }
        return names;
    }

    // The folder comes before the system, which is built from its path and must be destroyed
    // before the directory is removed.
    TempDirectory folder;
    FakeSystem system{folder.path().string()};
    LogCapture log;
};

TEST_F(PlayerSettingsTest, AFirstRunTakesTheDevicesDefaultsAndWritesNothing) {
    const struct {
        const char* what;
        RuntimePlatform platform;
        bool prefersReducedMotion;
        PlayerSettingsValues expected;
    } cases[] = {
        {"desktop", RuntimePlatform::Other, false, {false, false, false}},
        {"desktop asking for less motion", RuntimePlatform::Other, true, {false, true, false}},
        {"phone", RuntimePlatform::Android, false, {false, false, true}},
    };
    for (const auto& c : cases) {
        // Each row changes the device and initializes again. This works only because no settings
        // file is ever written here; a saved choice would take the place of the device's defaults.
        system.SetPlatform(c.platform);
        system.SetPrefersReducedMotion(c.prefersReducedMotion);
        PlayerSettings::Initialize();
        EXPECT_EQ(PlayerSettings::_ColorBlindSafe(), c.expected.colorBlindSafe) << c.what;
        EXPECT_EQ(PlayerSettings::_ReducedMotion(), c.expected.reducedMotion) << c.what;
        EXPECT_EQ(PlayerSettings::_Vibration(), c.expected.vibration) << c.what;
        // Android is the only other platform in the table, so this expects vibration to be
        // available on the phone row and not on the desktop rows.
        EXPECT_EQ(PlayerSettings::_CanVibrate(), c.platform != RuntimePlatform::Other) << c.what;
    }
    // Loading the defaults must not save them, or they would count as choices the player made.
    EXPECT_FALSE(fs::exists(Path()));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(PlayerSettingsTest, EachChangeIsWrittenAtOnceAndReadByTheNextLaunch) {
    PlayerSettings::Initialize();
    PlayerSettings::Set_ColorBlindSafe(true);
    // Only the colors were chosen, but the file holds all three settings, the other two at their
    // desktop defaults of false.
    EXPECT_EQ(ReadBytes(Path()), BytesOf(PlayerSettingsFile::Format({true, false, false})));
    PlayerSettings::Set_ReducedMotion(true);
    // The choice holds even where the system asks for something else.
    system.SetPrefersReducedMotion(false);
    // Acts as the next launch: both choices must now come from the file, since the device's
    // defaults would make them false.
    PlayerSettings::Initialize();
    EXPECT_TRUE(PlayerSettings::_ColorBlindSafe());
    EXPECT_TRUE(PlayerSettings::_ReducedMotion());
    EXPECT_FALSE(PlayerSettings::_Vibration());
}

TEST_F(PlayerSettingsTest, ABadFileIsReadAsTheDefaultsAndMovedAsideBeforeTheFirstWrite) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"another file's bytes",
         [](const std::string& p) {
             WriteBytes(p, {0x00, 0x01, 0xFF});
         }},
        {"a newer version",
         [](const std::string& p) {
             WriteBytes(p, BytesOf("plimbo-settings 9\ncolors colorblind\n"));
         }},
        {"a directory", [](const std::string& p) { fs::create_directory(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all is needed because the path may hold a directory or a file, depending on the
        // case; on the first pass there is nothing to remove.
        fs::remove_all(Path());
        for (const std::string& name : Unreadable()) {
            fs::remove_all(folder.path() / name);
        }
        c.make(Path());
        // Noted before loading, since a directory has no bytes to read and the comparison after
        // the move must be skipped for it.
        const bool directory = fs::is_directory(Path());
        const Bytes before = directory ? Bytes{} : ReadBytes(Path());
        log.Clear();
        PlayerSettings::Initialize();
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        // The newer version's file asks for colorblind colors, so false shows that nothing is
        // taken from a file whose header is not accepted.
        EXPECT_FALSE(PlayerSettings::_ColorBlindSafe());
        EXPECT_TRUE(Unreadable().empty());  // nothing moves before a write

        // The first change is what moves the bad file aside and then writes a new one in its
        // place.
        PlayerSettings::Set_ReducedMotion(true);
        const std::vector<std::string> moved = Unreadable();
        ASSERT_EQ(moved.size(), 1u);
        if (!directory) {
            EXPECT_EQ(ReadBytes(folder.File(moved[0])), before);
        }
        // The new file is built from the defaults plus the one change, with nothing carried over
        // from the bad file.
        EXPECT_EQ(ReadBytes(Path()), BytesOf(PlayerSettingsFile::Format({false, true, false})));
    }
}

TEST_F(PlayerSettingsTest, ARunThatKeepsNoSavesKeepsTheSettingsInMemory) {
    // Turned off before the load, so the run is without saving from its start.
    system.writable = false;
    PlayerSettings::Initialize();
    PlayerSettings::Set_ColorBlindSafe(true);
    // The setter must still change the value in memory, although nothing reaches the disk.
    EXPECT_TRUE(PlayerSettings::_ColorBlindSafe());
    EXPECT_FALSE(fs::exists(Path()));
}
}  // namespace
