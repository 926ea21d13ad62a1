// The bridge to the Java side of an Android build, as the game uses it: the host activity and
// its application context, objects created by class name, static fields, instance and static
// method calls, and proxies, C++ objects that
// implement a Java interface and receive its calls by method name. Every failure on the Java
// side (no Java VM, a missing class or method, an exception thrown in Java) comes back as a
// JavaException. A backend delivers a proxy's calls on the game's loop thread, whatever thread
// Java made them on, because they touch scene objects.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A reference to a Java object, opaque to the game.
class JavaObject {
public:
    virtual ~JavaObject() = default;
};

class JavaProxy;

using JavaValue = std::variant<std::monostate, bool, int, float, std::string,
                               std::shared_ptr<JavaObject>, std::shared_ptr<JavaProxy>>;
using JavaArguments = std::vector<JavaValue>;

class JavaProxy {
public:
    explicit JavaProxy(std::string javaInterface) : _javaInterface(std::move(javaInterface)) {}
    virtual ~JavaProxy() = default;
    // The fully qualified name of the Java interface this object implements.
    const std::string& javaInterface() const { return _javaInterface; }
    // A call from Java of one of the interface's methods.
    virtual void Invoke(const std::string& method, const JavaArguments& arguments) = 0;

private:
    std::string _javaInterface;
};

class JavaBackend {
public:
    virtual ~JavaBackend() = default;
    virtual std::shared_ptr<JavaObject> CurrentActivity() = 0;
    virtual std::shared_ptr<JavaObject> ApplicationContext() = 0;
    virtual std::shared_ptr<JavaObject> NewObject(const std::string& className,
                                                  const JavaArguments& arguments) = 0;
    virtual JavaValue GetStatic(const std::string& className, const std::string& field) = 0;
    virtual JavaValue Call(const std::shared_ptr<JavaObject>& object, const std::string& method,
                           const JavaArguments& arguments) = 0;
    virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const JavaArguments& arguments) = 0;
};

// A platform without Java, the desktop's bridge and the default: every call throws.
class NoJavaVM : public JavaBackend {
public:
    std::shared_ptr<JavaObject> CurrentActivity() override;
    std::shared_ptr<JavaObject> ApplicationContext() override;
    std::shared_ptr<JavaObject> NewObject(const std::string& className,
                                          const JavaArguments& arguments) override;
    JavaValue GetStatic(const std::string& className, const std::string& field) override;
    JavaValue Call(const std::shared_ptr<JavaObject>& object, const std::string& method,
                   const JavaArguments& arguments) override;
    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const JavaArguments& arguments) override;
};

struct Java {
    // nullptr restores the default, NoJavaVM.
    static void Install(JavaBackend* backend);
    static JavaBackend& Backend();

    // The text every backend without a Java VM throws.
    static constexpr const char* kNoJavaVM = "no Java VM is present";
};
