#pragma once

#include <memory>
#include <string>

namespace tandril {

// Counts launches and remembers whether the player was asked for a rating. The one in use is made by `Manager` and
// lasts until the game ends.
class BVRatingsManager {
public:
    virtual ~BVRatingsManager() = default;

    static BVRatingsManager& Manager();
    int TimesInitialized() const { return m_TimesInitialized; }
    static bool HasRated();

    virtual std::string GetVersion() const;
    virtual void OpenEmail(const std::string& /*sendTo*/, const std::string& /*subject*/,
                           const std::string& /*contents*/) {}
    virtual void OnStart();
    virtual void AskToRate();

private:
    static inline std::unique_ptr<BVRatingsManager> m_CurrentManager;
    int m_TimesInitialized = 0;
};

// Asks through the activity's rating dialog.
class BVRatingsManagerAndroid : public BVRatingsManager {
public:
    void AskToRate() override;
};

// Only logs the question.
class BVRatingsManagerEditor : public BVRatingsManager {
public:
    void AskToRate() override;
};

}  // namespace tandril
