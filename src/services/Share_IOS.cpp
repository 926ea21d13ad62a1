/*
 * Turns both kinds of share into an sms address for System::OpenURL; an image contributes its path
 * as text.
 */
#include "services/Share_IOS.h"

#include "platform/system.h"

std::string Share_IOS::MessageAddress(const std::string& body) {
    return "sms:&body=" + body;
}

void Share_IOS::ShareMessage(const std::string& message) {
    System::OpenURL(MessageAddress(message));
}

void Share_IOS::ShareImage(const std::string& imagePath) {
    System::OpenURL(MessageAddress(imagePath));
}
