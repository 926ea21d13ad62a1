// Every build-time setting of the game: the release date, the addresses buttons open, the
// package, ad-network and leaderboard identifiers, the save directories, and the thresholds of
// the interstitial and prompt decisions. Nothing is read from a file. The thresholds exist from
// the start; the other values are null until Initialize() chooses them by running platform.
#pragma once

#include <optional>
#include <string>
#include <utility>

class AppConfig {
public:
    // A text value: null when not set, otherwise a text (possibly empty).
    using Text = std::optional<std::string>;

    // Interstitials are offered only once the stored play count reaches this.
    static inline int _playCount_Interstitial = 3;
    // An interstitial is shown only after a game scoring at least this.
    static inline int _interstitial_MinimumScore = 0;
    // Chance at the end of the cool time.
    static inline float _interstitialChance_Min = 0.0f;
    static inline float _interstitialChance_Max = 0.5f;
    // Seconds of the chance timer during which the chance stays 0.
    static inline float _interstitialChance_Cooltime = 30.0f;
    // Seconds of the chance timer at which the chance reaches its maximum.
    static inline float _interstitialChange_PickTime = 120.0f;
    static inline int _playCount_Rating = 15;
    static inline int _playCount_FacebookVisit = 30;

    // Sets every property for the running platform; called once, first of all, by Main.
    static void Initialize();

    static int _ReleasedDate_Year() { return _releasedDate_Year; }
    static void Set_ReleasedDate_Year(int value) { _releasedDate_Year = value; }
    static int _ReleasedDate_Month() { return _releasedDate_Month; }
    static void Set_ReleasedDate_Month(int value) { _releasedDate_Month = value; }
    static int _ReleasedDate_Day() { return _releasedDate_Day; }
    static void Set_ReleasedDate_Day(int value) { _releasedDate_Day = value; }

    static const Text& _FacebookPage_URL() { return _facebookPage_URL; }
    static void Set_FacebookPage_URL(Text value) { _facebookPage_URL = std::move(value); }
    static const Text& _PackageName() { return _packageName; }
    static void Set_PackageName(Text value) { _packageName = std::move(value); }
    static const Text& _Market_URL() { return _market_URL; }
    static void Set_Market_URL(Text value) { _market_URL = std::move(value); }
    static const Text& _Publisher_URL() { return _publisher_URL; }
    static void Set_Publisher_URL(Text value) { _publisher_URL = std::move(value); }
    static const Text& _AD_TDI_PartnerKey() { return _ad_TDI_PartnerKey; }
    static void Set_AD_TDI_PartnerKey(Text value) { _ad_TDI_PartnerKey = std::move(value); }
    static const Text& _AD_TDI_InventoryKey() { return _ad_TDI_InventoryKey; }
    static void Set_AD_TDI_InventoryKey(Text value) { _ad_TDI_InventoryKey = std::move(value); }
    static const Text& _AD_AppID() { return _ad_AppID; }
    static void Set_AD_AppID(Text value) { _ad_AppID = std::move(value); }
    static const Text& _AD_TestDeviceID_1() { return _ad_TestDeviceID_1; }
    static void Set_AD_TestDeviceID_1(Text value) { _ad_TestDeviceID_1 = std::move(value); }
    static const Text& _AD_TestDeviceID_2() { return _ad_TestDeviceID_2; }
    static void Set_AD_TestDeviceID_2(Text value) { _ad_TestDeviceID_2 = std::move(value); }
    static const Text& _AD_BannerID() { return _ad_BannerID; }
    static void Set_AD_BannerID(Text value) { _ad_BannerID = std::move(value); }
    static const Text& _AD_InterstitialID() { return _ad_InterstitialID; }
    static void Set_AD_InterstitialID(Text value) { _ad_InterstitialID = std::move(value); }
    static const Text& _GameCenter_LeaderboardID() { return _gameCenter_LeaderboardID; }
    static void Set_GameCenter_LeaderboardID(Text value) {
        _gameCenter_LeaderboardID = std::move(value);
    }
    // Directories of the save files; each ends in "/".
    static const Text& _SaveDataPath_Internal() { return _saveDataPath_Internal; }
    static void Set_SaveDataPath_Internal(Text value) { _saveDataPath_Internal = std::move(value); }
    static const Text& _SaveDataPath_External() { return _saveDataPath_External; }
    static void Set_SaveDataPath_External(Text value) { _saveDataPath_External = std::move(value); }

private:
    static void InitializeAndroid();
    static void InitializeIPhone();
    static void InitializeOther();
    static void SetSaveDataPaths(const std::string& internalPath, const std::string& externalBase);

    static inline int _releasedDate_Year = 0;
    static inline int _releasedDate_Month = 0;
    static inline int _releasedDate_Day = 0;
    static inline Text _facebookPage_URL;
    static inline Text _packageName;
    static inline Text _market_URL;
    static inline Text _publisher_URL;
    static inline Text _ad_TDI_PartnerKey;
    static inline Text _ad_TDI_InventoryKey;
    static inline Text _ad_AppID;
    static inline Text _ad_TestDeviceID_1;
    static inline Text _ad_TestDeviceID_2;
    static inline Text _ad_BannerID;
    static inline Text _ad_InterstitialID;
    static inline Text _gameCenter_LeaderboardID;
    static inline Text _saveDataPath_Internal;
    static inline Text _saveDataPath_External;
};
