#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace lantern {

// The classes that both ends of the bridge know by name.
inline constexpr const char* kJavaPlayerClass = "com.kestrin.engine.Player";
inline constexpr const char* kJavaHelperClass = "com.kestrin.sdk.AppUtils";
inline constexpr const char* kJavaTapTapClass = "com.kestrin.taptap.TapTapLogin";

// A handle to an object on the Java side.
struct JavaObject {
    std::string className;
    int id = 0;

    bool operator==(const JavaObject&) const = default;
};

using JavaValue = std::variant<std::monostate, bool, int, std::string, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

// A class or member that the Java side does not have, or a call that failed there.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Calls into the device's Java side, which answers later, if at all, with messages to named scene objects on the main
// thread. Every operation may throw JavaError.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual JavaObject New(const std::string& className) = 0;
    virtual JavaValue GetStatic(const std::string& className, const std::string& field) = 0;
    virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const JavaArguments& arguments) = 0;
    virtual JavaValue Call(const JavaObject& object, const std::string& method, const JavaArguments& arguments) = 0;
};

// A result as the type that the caller expects; null reads as false, 0 or empty.
template <class T>
T JavaCast(const JavaValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return T{};
    if (const T* result = std::get_if<T>(&value)) return *result;
    throw JavaError("A Java result is not of the expected type");
}

}  // namespace lantern
