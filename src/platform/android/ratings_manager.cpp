/*
 * Counts launches and remembers that the player was asked for a rating, both in the preferences.
 * The first call to Manager creates the Android manager and runs OnStart, so later calls do not
 * count again.
 */
#include "platform/android/ratings_manager.h"

#include "engine/host/application.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "platform/android/android_interface.h"
#include "platform/android/app_constants.h"

namespace tandril {

BVRatingsManager& BVRatingsManager::Manager() {
    // A test may start the game again in this process, which counts a launch again.
    [[maybe_unused]] static const bool forgottenAtReset =
        (Application::AtReset([] { m_CurrentManager.reset(); }), true);
    if (!m_CurrentManager) {
        m_CurrentManager = std::make_unique<BVRatingsManagerAndroid>();
        m_CurrentManager->OnStart();
    }
    return *m_CurrentManager;
}

bool BVRatingsManager::HasRated() {
    return Preferences::GetInt("HasRated") == 1;
}

std::string BVRatingsManager::GetVersion() const {
    return std::string(Application::Version());
}

void BVRatingsManager::OnStart() {
    // A stored count of 4 becomes 5, both in the member and in the preferences.
    m_TimesInitialized = Preferences::GetInt("TimesOpened") + 1;
    Preferences::SetInt("TimesOpened", m_TimesInitialized);
}

void BVRatingsManager::AskToRate() {
    // Records that the question was put, whatever the player did with it. The flush writes it out
    // without waiting for a later save.
    Preferences::SetInt("HasRated", 1);
    Preferences::Flush();
}

void BVRatingsManagerAndroid::AskToRate() {
    BVAndroidInterface::RateGame("Corbelle", std::string(BVAppConstants::PackageName));
    // The qualified name runs the base version, which stores the mark; unqualified, this would
    // call itself without end.
    BVRatingsManager::AskToRate();
}

void BVRatingsManagerEditor::AskToRate() {
    Log::Info("BVRatingsManagerEditor: the player would be asked for a rating now");
    BVRatingsManager::AskToRate();
}

}  // namespace tandril
