#pragma once

#include <deque>
#include <exception>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/log.h"

namespace tandril {

namespace ui {
class Label;
}

/// The general log: static calls that reach the console, and channels that are kept silent. As a component it is the
/// on-screen log, which the scene owns once Instance has made it.
class BVDebug : public Component {
public:
    static constexpr std::size_t MAX_LOGS = 50;

    static void Log(const auto& output) { Log::Info("{}", output); }
    static void LogWarning(const auto& output) { Log::Warning("{}", output); }
    static void LogError(const auto& output) { Log::Error("{}", output); }

    static void LogUIAction(std::string_view /*output*/) {}
    static void LogIOAction(std::string_view /*output*/) {}
    static void LogUnitTest(std::string_view /*output*/) {}
    /// Silent unless it is an error.
    static void LogNetworkAction(std::string_view output, bool error = false);

    /// Writes the exception and the one nested in it (std::throw_with_nested), if any.
    static void DumpException(const std::exception& exception);
    static void WriteExceptionInfo(const std::exception& exception);

    static BVDebug& Instance();
    void AddLog(std::string line);
    void UpdateLogText();

private:
    static inline Ref<BVDebug> m_Instance;

    std::deque<std::string> m_LogList;
    Ref<ui::Label> m_TextComponent;
};

namespace BVSharedScripts {

/// The older log. It differs in that its general channel is silent too, and it has no on-screen form.
struct BVDebug {
    static void Log(std::string_view /*output*/) {}
    static void LogNetworkAction(std::string_view output, bool error = false) {
        tandril::BVDebug::LogNetworkAction(output, error);
    }
    static constexpr auto LogUIAction = tandril::BVDebug::LogUIAction;
    static constexpr auto LogIOAction = tandril::BVDebug::LogIOAction;
    static constexpr auto LogUnitTest = tandril::BVDebug::LogUnitTest;
    static constexpr auto DumpException = tandril::BVDebug::DumpException;
    static constexpr auto WriteExceptionInfo = tandril::BVDebug::WriteExceptionInfo;
};

}  // namespace BVSharedScripts
}  // namespace tandril
