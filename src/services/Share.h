// Sharing a finished text: the title screen's recommendation and the game-over score. Main
// creates the platform's variant once at start-up; before that, a share does nothing.
#pragma once

#include <memory>
#include <string>

#include "services/Share_Abstract.h"

class Share {
public:
    // The variant of the running platform: Android's send intent, iOS's text message, or the
    // desktop's share sheet (the clipboard) everywhere else.
    static void Initialize();
    static void ShareMessage(const std::string& message);
    // Shares an image file by path; nothing in the game calls it.
    static void ShareImage(const std::string& imgPath);
    // Drops the variant: shares do nothing again, as before Initialize.
    static void Release();

    static inline std::unique_ptr<Share_Abstract> _shareInstance;
};
