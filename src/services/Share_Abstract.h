// A platform's way of sharing: Share forwards to one of these.
#pragma once

#include <string>

class Share_Abstract {
public:
    virtual ~Share_Abstract() = default;
    virtual void ShareMessage(const std::string& message) = 0;
    virtual void ShareImage(const std::string& imagePath) = 0;
};
