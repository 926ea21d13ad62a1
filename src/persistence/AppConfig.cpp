#include "persistence/AppConfig.h"

#include "engine/log.h"
#include "persistence/DesktopAddresses.h"
#include "platform/system.h"

namespace {
// Every identifier and address the game is configured with, in one place. The phones' are
// placeholders of the right forms on reserved domains; a store build replaces them here. The
// desktop's two pages are build options (DesktopAddresses), empty unless a distributor sets
// them.
struct Configured {
    static constexpr int kReleasedYear = 2025;
    static constexpr int kReleasedMonth = 3;
    static constexpr int kReleasedDay = 14;
    // A social page ending in its 15-digit page number.
    static constexpr const char* kFacebookPage =
        "https://social.example.com/pages/Plimbo/104729385610274";
    static constexpr const char* kPackageName = "com.example.plimbo";
    // The Android store page; its id parameter is the package name.
    static constexpr const char* kMarketAndroidPrefix =
        "https://play.example.com/store/apps/details?id=";
    // The iOS store page with its 10-digit app id.
    static constexpr const char* kMarketIPhone = "https://apps.example.org/app/id1029384756";
    // The maker's developer page with its 19-digit developer id.
    static constexpr const char* kPublisher =
        "https://play.example.com/store/apps/dev?id=5829104736251849301";
    static constexpr const char* kTdiPartnerKey = "7";
    static constexpr const char* kTdiInventoryKey = "42";
    // Ad network: fixed prefix, 16-digit publisher number, then "~" app or "/" unit number.
    static constexpr const char* kAdAppId = "ca-app-pub-4830291746501928~7302918465";
    static constexpr const char* kAdBannerAndroid = "ca-app-pub-4830291746501928/1928374650";
    static constexpr const char* kAdInterstitialAndroid = "ca-app-pub-4830291746501928/5647382910";
    static constexpr const char* kAdBannerIPhone = "ca-app-pub-4830291746501928/8372615094";
    static constexpr const char* kAdInterstitialIPhone = "ca-app-pub-4830291746501928/3019284756";
    static constexpr const char* kTestDevice1 = "3F9A61C2D08B47E5A1C6F0392B7D84E1";
    static constexpr const char* kTestDevice2 = "B72E05D9C4A1836F2E90D1B3A6C57F08";
    // Leaderboards: 18 letters and digits on Android, a 16-character name on iOS.
    static constexpr const char* kLeaderboardAndroid = "CgkIplimbo20250314";
    static constexpr const char* kLeaderboardIPhone = "plimboBestScore1";
};

// The directory with exactly one trailing "/".
std::string WithSlash(std::string directory) {
    while (!directory.empty() && directory.back() == '/') {
        directory.pop_back();
    }
    return directory + "/";
}
}  // namespace

void AppConfig::Initialize() {
    // Back to null first, so that a value one platform leaves unset is really unset.
    for (Text* text :
         {&_facebookPage_URL, &_packageName, &_market_URL, &_publisher_URL, &_ad_TDI_PartnerKey,
          &_ad_TDI_InventoryKey, &_ad_AppID, &_ad_TestDeviceID_1, &_ad_TestDeviceID_2,
          &_ad_BannerID, &_ad_InterstitialID, &_gameCenter_LeaderboardID, &_saveDataPath_Internal,
          &_saveDataPath_External}) {
        text->reset();
    }
    _releasedDate_Year = Configured::kReleasedYear;
    _releasedDate_Month = Configured::kReleasedMonth;
    _releasedDate_Day = Configured::kReleasedDay;
    _facebookPage_URL = Configured::kFacebookPage;
    switch (System::platform()) {
        case RuntimePlatform::Android:
            InitializeAndroid();
            break;
        case RuntimePlatform::IPhonePlayer:
            InitializeIPhone();
            break;
        case RuntimePlatform::Other:
            InitializeOther();
            break;
    }
    if (!System::DirectoryExists(*_saveDataPath_Internal) &&
        !System::CreateDirectories(*_saveDataPath_Internal)) {
        Log::Error("Cannot create the save directory " + *_saveDataPath_Internal);
    }
}

void AppConfig::InitializeAndroid() {
    _packageName = Configured::kPackageName;
    _market_URL = std::string(Configured::kMarketAndroidPrefix) + *_packageName;
    _publisher_URL = Configured::kPublisher;
    _ad_TDI_PartnerKey = Configured::kTdiPartnerKey;
    _ad_TDI_InventoryKey = Configured::kTdiInventoryKey;
    _ad_AppID = Configured::kAdAppId;
    _ad_TestDeviceID_1 = Configured::kTestDevice1;
    _ad_TestDeviceID_2 = Configured::kTestDevice2;
    _ad_BannerID = Configured::kAdBannerAndroid;
    _ad_InterstitialID = Configured::kAdInterstitialAndroid;
    _gameCenter_LeaderboardID = Configured::kLeaderboardAndroid;
    std::string internalPath = "/data/data/" + *_packageName + "/files/";
    if (!System::DirectoryExists(internalPath)) {
        internalPath = WithSlash(System::persistentDataPath());
    }
    SetSaveDataPaths(internalPath, System::persistentDataPath());
}

void AppConfig::InitializeIPhone() {
    _packageName = Configured::kPackageName;
    _market_URL = Configured::kMarketIPhone;
    _publisher_URL = "";
    _ad_TDI_PartnerKey = Configured::kTdiPartnerKey;
    _ad_TDI_InventoryKey = Configured::kTdiInventoryKey;
    _ad_TestDeviceID_1 = "";
    _ad_TestDeviceID_2 = "";
    _ad_BannerID = Configured::kAdBannerIPhone;
    _ad_InterstitialID = Configured::kAdInterstitialIPhone;
    _gameCenter_LeaderboardID = Configured::kLeaderboardIPhone;
    SetSaveDataPaths(WithSlash(System::persistentDataPath()), System::persistentDataPath());
}

void AppConfig::InitializeOther() {
    for (Text* empty : {&_packageName, &_market_URL, &_publisher_URL, &_ad_TDI_PartnerKey,
                        &_ad_TDI_InventoryKey, &_ad_BannerID, &_ad_InterstitialID,
                        &_ad_TestDeviceID_1, &_ad_TestDeviceID_2, &_gameCenter_LeaderboardID}) {
        *empty = "";
    }
    _facebookPage_URL = DesktopAddresses::kSocialPage;
    _market_URL = DesktopAddresses::kStore;
    SetSaveDataPaths(WithSlash(System::dataPath()), System::dataPath());
}

void AppConfig::SetSaveDataPaths(const std::string& internalPath, const std::string& externalBase) {
    _saveDataPath_Internal = internalPath;
    _saveDataPath_External = WithSlash(externalBase);
}
