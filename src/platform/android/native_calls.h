#pragma once

#include <string_view>

#include "engine/services/java_bridge.h"
#include "platform/plugin_interface.h"

namespace tandril {

// Calls methods of Java classes by name; a Java failure reaches the caller as a JavaError. There is one, reached
// through `PluginInterface::Instance()`.
class PluginInterfaceAndroid : public PluginInterface {
public:
    // Calls the method on the object that the class's static "instance" gives.
    JavaValue CallNativeCode(std::string_view javaClass, std::string_view functionName,
                             const JavaArguments& args = {}) const;
    JavaValue CallStaticNativeCode(std::string_view javaClass, std::string_view functionName,
                                   const JavaArguments& args = {}) const;

    template <typename T>
    T CallNativeCode(std::string_view javaClass, std::string_view functionName, const JavaArguments& args = {}) const {
        return JavaCast<T>(CallNativeCode(javaClass, functionName, args));
    }
    template <typename T>
    T CallStaticNativeCode(std::string_view javaClass, std::string_view functionName,
                           const JavaArguments& args = {}) const {
        return JavaCast<T>(CallStaticNativeCode(javaClass, functionName, args));
    }
};

}  // namespace tandril
