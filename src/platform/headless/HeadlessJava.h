// A recording Java bridge: calls go to the shared call log and are either accepted (returning
// nothing) or answered with a JavaException, as a device whose library is missing would. The
// proxies handed over are kept, so a test can answer in the Java library's place.
#pragma once

#include <memory>
#include <vector>

#include "platform/headless/VendorCallLog.h"
#include "platform/java.h"

enum class JavaAnswer { Accept, Throw };

class HeadlessJava : public JavaBackend {
public:
    static constexpr const char* kThrown = "java.lang.ClassNotFoundException (simulated)";

    HeadlessJava(std::shared_ptr<VendorCallLog> log, JavaAnswer answer)
        : _log(std::move(log)), _answer(answer) {}

    std::shared_ptr<JavaObject> CurrentActivity() override;
    std::shared_ptr<JavaObject> ApplicationContext() override;
    std::shared_ptr<JavaObject> NewObject(const std::string& className,
                                          const JavaArguments& arguments) override;
    JavaValue GetStatic(const std::string& className, const std::string& field) override;
    JavaValue Call(const std::shared_ptr<JavaObject>& object, const std::string& method,
                   const JavaArguments& arguments) override;
    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const JavaArguments& arguments) override;

    const std::vector<std::shared_ptr<JavaProxy>>& proxies() const { return _proxies; }

private:
    // Records the call, keeps any proxy argument, and throws when this bridge refuses.
    void Answer(const char* call, std::vector<std::string> described,
                const JavaArguments& arguments);

    std::shared_ptr<VendorCallLog> _log;
    JavaAnswer _answer;
    std::vector<std::shared_ptr<JavaProxy>> _proxies;
};
