/*
 * Finds a Java class by name on each call and invokes a method on it.
 */
#include "platform/android/native_calls.h"

namespace tandril {

JavaValue PluginInterfaceAndroid::CallNativeCode(std::string_view javaClass, std::string_view functionName,
                                                 const JavaArguments& args) const {
    // Here "instance" is itself a static Java method, called first to get the object; the static
    // variant below skips that step.
    return JavaBridge::FindClass(javaClass)->CallForObject("instance")->Call(functionName, args);
}

JavaValue PluginInterfaceAndroid::CallStaticNativeCode(std::string_view javaClass, std::string_view functionName,
                                                       const JavaArguments& args) const {
    return JavaBridge::FindClass(javaClass)->Call(functionName, args);
}

}  // namespace tandril
