/*
 * Picks the sharing variant for the running platform once and forwards texts and images to it.
 * With no variant, before Initialize or after Release, a share is dropped without a log entry. The
 * start-state reset leaves the same condition.
 */
#include "services/Share.h"

#include "engine/startstate.h"
#include "platform/system.h"
#include "services/Share_Android.h"
#include "services/Share_Desktop.h"
#include "services/Share_IOS.h"

namespace {
std::unique_ptr<Share_Abstract> VariantFor(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android:
            return std::make_unique<Share_Android>();
        case RuntimePlatform::IPhonePlayer:
            return std::make_unique<Share_IOS>();
        // Other leaves the switch for the desktop variant below. With no default label, a compiler
        // can warn when a new platform is added without a case.
        case RuntimePlatform::Other:
            break;
    }
    return std::make_unique<Share_Desktop>();
}
}  // namespace

void Share::Initialize() {
    _shareInstance = VariantFor(System::platform());
}

void Share::ShareMessage(const std::string& message) {
    if (_shareInstance != nullptr) {
        _shareInstance->ShareMessage(message);
    }
}

void Share::ShareImage(const std::string& imgPath) {
    if (_shareInstance != nullptr) {
        _shareInstance->ShareImage(imgPath);
    }
}

void Share::Release() {
    _shareInstance.reset();
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Register(StartState::Stage::Values, [] { Share::_shareInstance.reset(); });
}  // namespace
