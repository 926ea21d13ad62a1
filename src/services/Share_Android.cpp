/*
 * Builds an Android send intent one Java call at a time and starts it from the current activity.
 * Both share methods take the same path inside Guarded: NewSendIntent, the content through
 * putExtra, the type, then Start. Java is reached only through _bridge, which is BackendBridge
 * unless the constructor is given another.
 */
#include "services/Share_Android.h"

#include "engine/log.h"

namespace {
// The installed Java backend, as the share steps use it.
class BackendBridge : public Share_Android::Bridge {
public:
    Object NewObject(const std::string& className, const JavaArguments& arguments) override {
        // The backend is asked for on each call and not held, so the bridge has no state of its
        // own.
        return Java::Backend().NewObject(className, arguments);
    }
    JavaValue GetStatic(const std::string& className, const std::string& field) override {
        return Java::Backend().GetStatic(className, field);
    }
    JavaValue Call(const Object& object, const std::string& method,
                   const JavaArguments& arguments) override {
        return Java::Backend().Call(object, method, arguments);
    }
    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const JavaArguments& arguments) override {
        return Java::Backend().CallStatic(className, method, arguments);
    }
    Object CurrentActivity() override { return Java::Backend().CurrentActivity(); }
};
}  // namespace

Share_Android::Share_Android(std::unique_ptr<Bridge> bridge)
    : _bridge(bridge != nullptr ? std::move(bridge) : std::make_unique<BackendBridge>()) {}

template <typename Steps>
void Share_Android::Guarded(const char* what, Steps steps) {
    try {
        // A throw skips the remaining steps, so a half-built intent never reaches Start. Only
        // JavaException is caught; other exceptions pass on to the caller.
        steps();
    } catch (const JavaException& e) {
        Log::Error(std::string("Share: the ") + what + " was not shared: " + e.what());
    }
}

Share_Android::Object Share_Android::NewSendIntent() {
    Object intent = _bridge->NewObject(kIntentClass, {});
    // The action's value is read from the Java class, so only the constant's name is written here.
    _bridge->Call(intent, "setAction", {_bridge->GetStatic(kIntentClass, "ACTION_SEND")});
    return intent;
}

void Share_Android::Start(const Object& intent) {
    _bridge->Call(_bridge->CurrentActivity(), "startActivity", {intent});
}

void Share_Android::ShareMessage(const std::string& message) {
    // Capturing by reference is fine because Guarded runs the steps before it returns.
    Guarded("message", [&] {
        const Object intent = NewSendIntent();
        _bridge->Call(intent, "putExtra",
                      {_bridge->GetStatic(kIntentClass, "EXTRA_TEXT"), message});
        _bridge->Call(intent, "setType", {std::string("text/plain")});
        Start(intent);
    });
}

void Share_Android::ShareImage(const std::string& imagePath) {
    Guarded("image", [&] {
        const Object intent = NewSendIntent();
        const JavaValue address =
            _bridge->CallStatic("android.net.Uri", "parse", {"file://" + imagePath});
        _bridge->Call(intent, "putExtra",
                      {_bridge->GetStatic(kIntentClass, "EXTRA_STREAM"), address});
        // The path's extension is not examined, so the type covers images of any format.
        _bridge->Call(intent, "setType", {std::string("image/*")});
        Start(intent);
    });
}
