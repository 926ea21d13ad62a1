// Conditions every desktop start meets (an inert ad network, no sound card) stay out of the
// default log: they arrive at the debug level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "platform/ads.h"
#include "platform/sdl/AlsaMessages.h"
#include "platform/sdl/SdlAds.h"

namespace {
struct Entry {
    LogLevel level;
    std::string message;
};

class QuietLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is handed a string_view, so each entry copies the text into its own string to
        // keep it beyond the call.
        Log::SetSink([this](LogLevel level, std::string_view message) {
            entries.push_back({level, std::string(message)});
        });
    }
    // The sink captures the fixture, so it is removed before entries is destroyed; a later log
    // call would otherwise write into a dead vector.
    void TearDown() override { Log::SetSink(nullptr); }
    std::vector<Entry> entries;
};

TEST_F(QuietLogTest, AnAdThatCannotLoadOnTheDesktopIsADebugEntry) {
    SdlAds ads;
    ads.CreateBanner("", AdSize{}, AdPosition::Bottom)->LoadAd(AdRequest{});
    ads.CreateInterstitial("")->LoadAd(AdRequest{});
    ASSERT_EQ(entries.size(), 2u);
    for (const Entry& e : entries) {
        EXPECT_EQ(e.level, LogLevel::Debug) << e.message;
    }
}

TEST_F(QuietLogTest, TheSoundLibrarysMessagesAreDebugEntriesWithTheirPlace) {
    // The -2 is a negated errno, ENOENT, and its system text is what the expected message ends
    // with after the second colon.
    AlsaMessages::Report("pcm.c", 2666, "snd_pcm_open_noupdate", -2, "Unknown PCM default");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Debug);
    EXPECT_EQ(entries[0].message,
              "ALSA: pcm.c:2666 (snd_pcm_open_noupdate) Unknown PCM default: No such file or "
              "directory");
}

TEST(LogLevelTest, OnlyTheWordDebugTurnsTheDebugEntriesOn) {
    EXPECT_TRUE(Log::DebugWanted("debug"));
    // The cast gives the list one element type, const char*, which a bare nullptr beside string
    // literals would not allow. "DEBUG" shows that the comparison minds the case.
    for (const char* setting : {static_cast<const char*>(nullptr), "", "1", "DEBUG", "info"}) {
        EXPECT_FALSE(Log::DebugWanted(setting)) << (setting != nullptr ? setting : "null");
    }
}
}  // namespace
