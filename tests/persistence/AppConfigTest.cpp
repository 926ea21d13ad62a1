// The compiled-in configuration, chosen by running platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "persistence/AppConfig.h"
#include "persistence/DesktopAddresses.h"
#include "persistence/PersistenceTestSupport.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsUpperHex(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F');
}
bool IsAlphanumeric(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// `length` characters, each passing `is`.
bool Is(const std::string& text, size_t length, bool (*is)(char)) {
    // The size test is what rejects an empty text, since all_of is true for an empty range.
    return text.size() == length && std::all_of(text.begin(), text.end(), is);
}

// Ends in exactly `count` digits.
bool EndsInDigits(const AppConfig::Text& text, size_t count) {
    // Walks back from the end to the first character that is not a digit, so "id12" gives 2. A
    // longer run of digits fails as well as a shorter one. The text must hold a value, because it
    // is dereferenced unchecked.
    const size_t digits = static_cast<size_t>(
        std::find_if_not(text->rbegin(), text->rend(), IsDigit) - text->rbegin());
    return digits == count;
}

// The ad network's form: its prefix, a 16-digit publisher number, `separator`, 10 digits.
bool IsAdIdentifier(const AppConfig::Text& text, char separator) {
    const std::string prefix = "ca-app-pub-";
    // The 27 is 16 digits, one separator and 10 digits. A null text and a wrong length are turned
    // away first, which keeps the substr and index positions below inside the string.
    return text && text->size() == prefix.size() + 27 && text->starts_with(prefix) &&
           Is(text->substr(prefix.size(), 16), 16, IsDigit) &&
           (*text)[prefix.size() + 16] == separator &&
           Is(text->substr(prefix.size() + 17), 10, IsDigit);
}

// Every address is a secure one on a domain reserved for examples.
void ExpectPlaceholderAddress(const AppConfig::Text& address) {
    // A failed ASSERT returns from this helper only, not from the calling test. It must come first
    // because the lines below dereference the address.
    ASSERT_TRUE(address && address->starts_with("https://")) << address.value_or("null");
    const std::string host = address->substr(8, address->find('/', 8) - 8);
    EXPECT_TRUE(host.ends_with("example.com") || host.ends_with("example.org")) << *address;
}

TEST(AppConfig, ThresholdsHoldFromTheStart) {
    // Nothing calls Initialize in this test, since the thresholds do not depend on the platform
    // set-up. The float values compared here are exactly representable, so plain equality is
    // enough.
    EXPECT_EQ(AppConfig::_playCount_Interstitial, 3);
    EXPECT_EQ(AppConfig::_interstitial_MinimumScore, 0);
    EXPECT_EQ(AppConfig::_interstitialChance_Min, 0.0f);
    EXPECT_EQ(AppConfig::_interstitialChance_Max, 0.5f);
    EXPECT_EQ(AppConfig::_interstitialChance_Cooltime, 30.0f);
    EXPECT_EQ(AppConfig::_interstitialChange_PickTime, 120.0f);
    EXPECT_EQ(AppConfig::_playCount_Rating, 15);
    EXPECT_EQ(AppConfig::_playCount_FacebookVisit, 30);
}

// The desktop's pages are what the build was given, empty by default: no placeholder address
// that leads nowhere.
TEST(AppConfig, DesktopHasNoIdentifiersAndSavesInTheDataDirectory) {
    const TempDirectory root;
    const std::string data = root.File("nested/plimbo");  // missing, and without a slash
    const FakeSystem system(data, RuntimePlatform::Other);
    AppConfig::Initialize();
    // Initialize has to create both missing levels and end the path in a slash; internal and
    // external data share the one directory.
    EXPECT_EQ(AppConfig::_SaveDataPath_Internal(), data + "/");
    EXPECT_EQ(AppConfig::_SaveDataPath_External(), data + "/");
    EXPECT_TRUE(std::filesystem::is_directory(data));
    for (const AppConfig::Text* empty :
         {&AppConfig::_PackageName(), &AppConfig::_Publisher_URL(),
          &AppConfig::_AD_TDI_PartnerKey(), &AppConfig::_AD_TDI_InventoryKey(),
          &AppConfig::_AD_TestDeviceID_1(), &AppConfig::_AD_TestDeviceID_2(),
          &AppConfig::_AD_BannerID(), &AppConfig::_AD_InterstitialID(),
          &AppConfig::_GameCenter_LeaderboardID()}) {
        // Each text must be present but empty: a null optional would not equal an empty string.
        // The app id below is the one that must be null.
        EXPECT_EQ(*empty, std::string());
    }
    EXPECT_FALSE(AppConfig::_AD_AppID().has_value());
    // Compared with the build's own constants, so the test also holds for a build that was given
    // real pages.
    EXPECT_EQ(AppConfig::_FacebookPage_URL(), std::string(DesktopAddresses::kSocialPage));
    EXPECT_EQ(AppConfig::_Market_URL(), std::string(DesktopAddresses::kStore));
    EXPECT_GT(AppConfig::_ReleasedDate_Year(), 2000);
}

TEST(AppConfig, AndroidFallsBackToThePersistentDirectory) {
    const TempDirectory root;
    // This path already ends in a slash, and the expectations below show that no second one is
    // added.
    const FakeSystem system(root.path().string() + "/", RuntimePlatform::Android);
    AppConfig::Initialize();
    // The package's private files directory does not exist on this machine.
    EXPECT_EQ(AppConfig::_SaveDataPath_Internal(), root.path().string() + "/");
    EXPECT_EQ(AppConfig::_SaveDataPath_External(), root.path().string() + "/");
    EXPECT_TRUE(AppConfig::_PackageName()->starts_with("com."));
    // The store address ends in the package name, so the two have to change together.
    EXPECT_TRUE(AppConfig::_Market_URL()->ends_with("?id=" + *AppConfig::_PackageName()));
    ExpectPlaceholderAddress(AppConfig::_Market_URL());
    ExpectPlaceholderAddress(AppConfig::_Publisher_URL());
    EXPECT_TRUE(EndsInDigits(AppConfig::_Publisher_URL(), 19));
    ExpectPlaceholderAddress(AppConfig::_FacebookPage_URL());
    EXPECT_TRUE(EndsInDigits(AppConfig::_FacebookPage_URL(), 15));
    EXPECT_TRUE(Is(*AppConfig::_AD_TDI_PartnerKey(), 1, IsDigit));
    EXPECT_TRUE(Is(*AppConfig::_AD_TDI_InventoryKey(), 2, IsDigit));
    // The app id has a tilde before its last 10 digits, where the ad unit ids have a slash.
    EXPECT_TRUE(IsAdIdentifier(AppConfig::_AD_AppID(), '~'));
    EXPECT_TRUE(IsAdIdentifier(AppConfig::_AD_BannerID(), '/'));
    EXPECT_TRUE(IsAdIdentifier(AppConfig::_AD_InterstitialID(), '/'));
    EXPECT_TRUE(Is(*AppConfig::_AD_TestDeviceID_1(), 32, IsUpperHex));
    EXPECT_TRUE(Is(*AppConfig::_AD_TestDeviceID_2(), 32, IsUpperHex));
    EXPECT_TRUE(Is(*AppConfig::_GameCenter_LeaderboardID(), 18, IsAlphanumeric));
}

TEST(AppConfig, IPhoneHasItsOwnStoreAndNoAppId) {
    const TempDirectory root;
    const FakeSystem android(root.path().string(), RuntimePlatform::Android);
    AppConfig::Initialize();  // leaves an app id behind, which iOS must not keep
    // The second fake is set up while the first still exists, and the second Initialize must
    // follow it to see iOS. At the end of the test they are destroyed in reverse order, this one
    // first.
    const FakeSystem system(root.path().string(), RuntimePlatform::IPhonePlayer);
    AppConfig::Initialize();
    EXPECT_EQ(AppConfig::_SaveDataPath_Internal(), root.path().string() + "/");
    EXPECT_FALSE(AppConfig::_AD_AppID().has_value());
    // The Android pass filled these three texts, so Initialize has to overwrite them with empty
    // ones, not merely skip them.
    EXPECT_EQ(AppConfig::_Publisher_URL(), std::string());
    EXPECT_EQ(AppConfig::_AD_TestDeviceID_1(), std::string());
    EXPECT_EQ(AppConfig::_AD_TestDeviceID_2(), std::string());
    ExpectPlaceholderAddress(AppConfig::_Market_URL());
    EXPECT_TRUE(EndsInDigits(AppConfig::_Market_URL(), 10));
    EXPECT_TRUE(IsAdIdentifier(AppConfig::_AD_BannerID(), '/'));
    EXPECT_TRUE(Is(*AppConfig::_GameCenter_LeaderboardID(), 16, IsAlphanumeric));
    EXPECT_TRUE(Is(*AppConfig::_AD_TDI_PartnerKey(), 1, IsDigit));
}

}  // namespace
