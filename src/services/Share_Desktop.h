// Sharing on the desktop: the platform's share sheet, which puts the text on the clipboard and
// tells the player so. An image goes by its path, the one thing a clipboard of text can hold.
#pragma once

#include "services/Share_Abstract.h"

class Share_Desktop : public Share_Abstract {
public:
    void ShareMessage(const std::string& message) override;
    void ShareImage(const std::string& imagePath) override;
};
