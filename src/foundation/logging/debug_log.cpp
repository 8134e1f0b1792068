/*
 * Prints exceptions and network errors to the console log and keeps a rolling log on screen.
 * DumpException writes an exception and then the one nested directly in it, both through
 * WriteExceptionInfo. Instance builds the on-screen log on first use; AddLog then stores a line
 * and has UpdateLogText rebuild the label's whole text from the list.
 */
#include "foundation/logging/debug_log.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "foundation/logging/type_names.h"

namespace tandril {

void BVDebug::LogNetworkAction(std::string_view output, bool error) {
    if (error) Log::Warning("[Network]{}", output);
}

void BVDebug::DumpException(const std::exception& exception) {
    Log::Error("{}: {}", FullTypeName(typeid(exception)), exception.what());
    LogWarning("--------- Outer Exception Data ---------");
    WriteExceptionInfo(exception);

    const auto* outer = dynamic_cast<const std::nested_exception*>(&exception);
    // The pointer check matters because rethrow_nested calls std::terminate when no exception was
    // captured.
    if (!outer || !outer->nested_ptr()) return;
    try {
        outer->rethrow_nested();
    } catch (const std::exception& inner) {
        LogWarning("--------- Inner Exception Data ---------");
        WriteExceptionInfo(inner);
    }
}

// An exception does not record where it was thrown, so the last three lines have no value.
void BVDebug::WriteExceptionInfo(const std::exception& exception) {
    Log::Error("Message: {}\nException Type: {}\nSource: \nStrackTrace: \nTargetSite: ", exception.what(),
               FullTypeName(typeid(exception)));
}

BVDebug& BVDebug::Instance() {
    if (!m_Instance) {
        SceneObject& object = SceneObject::Create("New Object");
        m_Instance = object.Add<BVDebug>();
        // Set before anyone can call AddLog, since UpdateLogText uses the label without checking
        // it.
        m_Instance->m_TextComponent = object.Add<ui::Label>();
        object.SetPosition(kUp);
    }
    return *m_Instance;
}

void BVDebug::AddLog(std::string line) {
    m_LogList.push_back(std::move(line));
    if (m_LogList.size() > MAX_LOGS) m_LogList.pop_front();
    UpdateLogText();
}

void BVDebug::UpdateLogText() {
    std::string text;
    for (const std::string& line : m_LogList) text += line + '\n';
    m_TextComponent->SetText(text);
}

}  // namespace tandril
