/*
 * Keeps the current Java backend and supplies the one used when none is installed. That fallback
 * throws a JavaException from each of its methods, so callers handle a missing Java VM like any
 * other Java failure.
 */
#include "platform/java.h"
#include "engine/startstate.h"

namespace {
NoJavaVM g_none;
JavaBackend* g_backend = nullptr;
// The call is made for its effect during static initialisation; nothing reads the constant.
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(g_backend);
}  // namespace

std::shared_ptr<JavaObject> NoJavaVM::CurrentActivity() {
    throw JavaException(Java::kNoJavaVM);
}

std::shared_ptr<JavaObject> NoJavaVM::ApplicationContext() {
    throw JavaException(Java::kNoJavaVM);
}

std::shared_ptr<JavaObject> NoJavaVM::NewObject(const std::string& /*className*/,
                                                const JavaArguments& /*arguments*/) {
    throw JavaException(Java::kNoJavaVM);
}

JavaValue NoJavaVM::GetStatic(const std::string& /*className*/, const std::string& /*field*/) {
    throw JavaException(Java::kNoJavaVM);
}

JavaValue NoJavaVM::Call(const std::shared_ptr<JavaObject>& /*object*/,
                         const std::string& /*method*/, const JavaArguments& /*arguments*/) {
    throw JavaException(Java::kNoJavaVM);
}

JavaValue NoJavaVM::CallStatic(const std::string& /*className*/, const std::string& /*method*/,
                               const JavaArguments& /*arguments*/) {
    throw JavaException(Java::kNoJavaVM);
}

// Only the pointer is kept, so the caller owns the backend and must keep it alive until another is
// installed.
void Java::Install(JavaBackend* backend) {
    g_backend = backend;
}

JavaBackend& Java::Backend() {
    return g_backend != nullptr ? *g_backend : g_none;
}
