// Sharing in the editor: there is nothing to share to.
#pragma once

#include "services/Share_Abstract.h"

class Share_Editor : public Share_Abstract {
public:
    void ShareMessage(const std::string& /*message*/) override {}
    void ShareImage(const std::string& /*imagePath*/) override {}
};
