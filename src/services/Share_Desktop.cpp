/*
 * Hands both kinds of share straight to ShareSheet and keeps no state itself.
 */
#include "services/Share_Desktop.h"

#include "platform/sharesheet.h"

void Share_Desktop::ShareMessage(const std::string& message) {
    ShareSheet::ShareText(message);
}

void Share_Desktop::ShareImage(const std::string& imagePath) {
    ShareSheet::ShareImageFile(imagePath);
}
