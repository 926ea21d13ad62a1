// The web-view banner of the second ad partner, Android only: its Java library is asked for an
// ad address, and the answer shows that page in the web view, or falls back to the ordinary
// banner. The switch `init` starts false and nothing sets it, so the game as configured never
// calls the partner library.
#pragma once

#include <string>

#include "platform/java.h"

class AdControllerByTDI {
public:
    static inline bool init = false;
    static inline std::string adsURL;
    // Seconds of game time between two requests to the partner library.
    static inline float intervalTime = 60.0f;

    // Receives the partner library's answers.
    class EdgeViewCallback : public JavaProxy {
    public:
        static constexpr const char* kJavaInterface = "com.l.a.g.lag_op.EdgeViewCallback";
        EdgeViewCallback() : JavaProxy(kJavaInterface) {}

        void onSuccess(const std::string& adsPath, int time);
        void onFail(int time);
        void Invoke(const std::string& method, const JavaArguments& arguments) override;
    };

    // Leaves `init` false.
    static void Initialize();
    static void SetADBannerbyTDI();
    // Main's work on a focus gain: the ads are hidden and loaded afresh, except in capture mode.
    static void ReloadOnFocusGained();

private:
    static void AskPartner();
    static void ShowOrdinaryBanner();
    // 60 s while the game is paused, otherwise the partner's time at the game's time scale.
    static float IntervalFor(int time);
};
