// Sharing on Android: a send intent carrying the text (or an image address) started from the
// host activity, with no chooser, so the system decides how to offer the targets. The Java
// side is reached through Bridge; a failure there is logged and nothing is shared.
#pragma once

#include <memory>
#include <string>

#include "platform/java.h"
#include "services/Share_Abstract.h"

class Share_Android : public Share_Abstract {
public:
    // The Java object calls a send intent takes. Each throws JavaException on failure.
    class Bridge {
    public:
        using Object = std::shared_ptr<JavaObject>;
        virtual ~Bridge() = default;
        virtual Object NewObject(const std::string& className, const JavaArguments& arguments) = 0;
        virtual JavaValue GetStatic(const std::string& className, const std::string& field) = 0;
        virtual JavaValue Call(const Object& object, const std::string& method,
                               const JavaArguments& arguments) = 0;
        virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                                     const JavaArguments& arguments) = 0;
        virtual Object CurrentActivity() = 0;
    };

    // nullptr: the bridge of the installed Java backend.
    explicit Share_Android(std::unique_ptr<Bridge> bridge = nullptr);

    void ShareMessage(const std::string& message) override;
    void ShareImage(const std::string& imagePath) override;

    static constexpr const char* kIntentClass = "android.content.Intent";

private:
    using Object = Bridge::Object;
    Object NewSendIntent();
    void Start(const Object& intent);
    // Runs a share, logging instead of letting a Java failure reach the button that asked.
    template <typename Steps>
    void Guarded(const char* what, Steps steps);

    std::unique_ptr<Bridge> _bridge;
};
