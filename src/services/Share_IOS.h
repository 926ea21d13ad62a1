// Sharing on iOS: opens the text-message address with the text as its body, inserted as it
// is (the messages app takes it unescaped).
#pragma once

#include <string>

#include "services/Share_Abstract.h"

class Share_IOS : public Share_Abstract {
public:
    void ShareMessage(const std::string& message) override;
    void ShareImage(const std::string& imagePath) override;

    // "sms:&body=" followed by the text.
    static std::string MessageAddress(const std::string& body);
};
