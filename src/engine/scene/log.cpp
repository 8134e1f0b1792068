/*
 * Writes each message to standard error, counts it if it is an error, and then passes it to the
 * registered listeners. The functions share a few plain globals without a lock, so calls from
 * several threads would clash.
 */
#include "engine/scene/log.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include <cxxabi.h>

namespace tandril {
namespace {

int errorCount = 0;
int lastListenerId = 0;
bool notifying = false;

// Never destroyed, so that static objects can still log and stop listening while the program ends.
std::map<int, Log::Listener>& Listeners() {
    static auto* listeners = new std::map<int, Log::Listener>;
    return *listeners;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) ++errorCount;
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());

    // A listener that logs would otherwise call itself for ever.
    if (notifying) return;
    notifying = true;
    // Walks a copy, since a listener may add or remove listeners. The lookup below skips one that
    // was removed meanwhile; one added now first hears the next message.
    const auto listeners = Listeners();
    for (const auto& entry : listeners) {
        if (Listeners().contains(entry.first)) Guarded("a log listener", [&] { entry.second(level, text); });
    }
    notifying = false;
}

int Log::ErrorCount() {
    return errorCount;
}

void Log::ResetErrorCount() {
    errorCount = 0;
}

int Log::AddListener(Listener listener) {
    Listeners().emplace(++lastListenerId, std::move(listener));
    return lastListenerId;
}

void Log::RemoveListener(int id) {
    Listeners().erase(id);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching backwards from the first '<' keeps scopes inside template arguments out of it:
    // a::B<c::D> gives B<c::D>. Without a '<' the whole name is searched.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace tandril
