#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tandril {

struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JavaObject;
// Letting go of the pointer releases the object; an empty one is Java's null.
using JavaObjectPtr = std::shared_ptr<const JavaObject>;
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, std::string, JavaObjectPtr>;
using JavaArguments = std::vector<JavaValue>;

// Throws JavaError when the value is of another type.
template <typename T>
T JavaCast(const JavaValue& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JavaError("A Java value is not of the expected type");
}

// An object of the Java runtime, or a class with its static members. Whoever holds a pointer to it shares it.
struct JavaObject {
    std::string className;
    std::map<std::string, JavaValue, std::less<>> fields = {};
    std::map<std::string, std::function<JavaValue(const JavaArguments&)>, std::less<>> methods = {};

    // Both throw JavaError when there is no such member.
    JavaValue Get(std::string_view field) const;
    JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) const;
    // For a method that must give an object: null is a JavaError too.
    JavaObjectPtr CallForObject(std::string_view method, const JavaArguments& arguments = {}) const;
};

// The way into the Java runtime. On a desktop that is a table of the classes the game names, answered from the
// settings.
namespace JavaBridge {

// The class whose static field "currentActivity" holds the running activity.
inline constexpr std::string_view kPlayerClass = "com.tandril.engine.Player";

// Throws JavaError when there is no such class.
JavaObjectPtr FindClass(std::string_view name);
JavaObjectPtr CurrentActivity();
// Adds a class to the table, or replaces the one of its name.
void DefineClass(JavaObject javaClass);

// The host hands over what the vibrator service drives. It is given milliseconds, and zero to stop.
void SetRumble(std::function<void(std::int64_t)> rumble);

}  // namespace JavaBridge
}  // namespace tandril
