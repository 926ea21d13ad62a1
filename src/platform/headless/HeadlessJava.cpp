/*
 * Renders Java bridge calls as text for the shared log and then accepts or refuses them. Every
 * public method goes through Answer first, which logs the call, keeps its proxies and may throw;
 * only when it returns does the method produce its placeholder result.
 */
#include "platform/headless/HeadlessJava.h"

#include <type_traits>

namespace {
// Carries no state: it gives callers a non-null handle to hold and pass back.
class FakeObject : public JavaObject {};

// Strings get quotes so that the text "null" or "true" can't be mistaken for a null or a bool.
// Floats come out with six decimals, 1.5 as 1.500000, and a proxy shows the Java interface it
// implements.
std::string Describe(const JavaValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return "\"" + v + "\"";
            } else if constexpr (std::is_same_v<T, std::shared_ptr<JavaObject>>) {
                return v ? "object" : "null";
            } else {
                return v ? "proxy:" + v->javaInterface() : "null";
            }
        },
        value);
}
}  // namespace

// The described list arrives holding the class, method or field names, unquoted, and the arguments
// are appended after them. Logging and keeping proxies come before the throw, so a refused call
// still leaves its full record.
void HeadlessJava::Answer(const char* call, std::vector<std::string> described,
                          const JavaArguments& arguments) {
    for (const JavaValue& argument : arguments) {
        described.push_back(Describe(argument));
        if (const auto* proxy = std::get_if<std::shared_ptr<JavaProxy>>(&argument)) {
            _proxies.push_back(*proxy);
        }
    }
    _log->Record(call, std::move(described));
    if (_answer == JavaAnswer::Throw) {
        throw JavaException(kThrown);
    }
}

std::shared_ptr<JavaObject> HeadlessJava::CurrentActivity() {
    Answer("java.CurrentActivity", {}, {});
    return std::make_shared<FakeObject>();
}

std::shared_ptr<JavaObject> HeadlessJava::ApplicationContext() {
    Answer("java.ApplicationContext", {}, {});
    return std::make_shared<FakeObject>();
}

std::shared_ptr<JavaObject> HeadlessJava::NewObject(const std::string& className,
                                                    const JavaArguments& arguments) {
    Answer("java.NewObject", {className}, arguments);
    return std::make_shared<FakeObject>();
}

JavaValue HeadlessJava::GetStatic(const std::string& className, const std::string& field) {
    Answer("java.GetStatic", {className, field}, {});
    return {};
}

// The target object is left out of the log; only the method name and arguments identify the call.
JavaValue HeadlessJava::Call(const std::shared_ptr<JavaObject>& /*object*/,
                             const std::string& method, const JavaArguments& arguments) {
    Answer("java.Call", {method}, arguments);
    return {};
}

JavaValue HeadlessJava::CallStatic(const std::string& className, const std::string& method,
                                   const JavaArguments& arguments) {
    Answer("java.CallStatic", {className, method}, arguments);
    return {};
}
