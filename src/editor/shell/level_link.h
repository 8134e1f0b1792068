#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <set>

#include "editor/data_store.h"

namespace tandril {

class LevelServer;

/// Sends the editor's requests to the level server one at a time, so that they take effect in the order in which they
/// were made, and logs each failure as an error. It outlives scene loads, and owns the server when that is our own.
class LevelLink : public Component {
public:
    static inline Ref<LevelLink> Instance;

    /// Connects to the server of the settings, or else starts one over that folder. Throws, with a line for the user,
    /// when neither can be done.
    static void Open(const std::filesystem::path& levelsFolder);
    ~LevelLink() override;

    bool IsBusy() const { return !waiting_.empty(); }

    void Fetch();
    void Upload(std::string name, std::string text, bool isTile, std::function<void()> onStored);
    /// The editor hears of both through the data store's events, also for a record that was never uploaded.
    void Rename(std::string from, std::string to, bool isTile);
    void Delete(std::string name, bool isTile);
    /// Runs the action once every request made so far has been answered, which may be at once. Its own requests go
    /// ahead of those that were made while it waited.
    void AfterEarlierRequests(std::function<void()> action);

private:
    struct Request {
        /// Completes "Could not ...".
        std::string purpose;
        std::function<void(REDataStore::Outcome)> send;
        std::function<void()> onSuccess;
    };

    void Queue(Request request);
    void Finish(REDataStore::Status status);
    void SendFirst();
    std::set<std::string>& StoredNames(bool isTile) { return isTile ? tileNames_ : segmentNames_; }

    std::unique_ptr<LevelServer> ownServer_;
    /// The first is under way.
    std::deque<Request> waiting_;
    /// What the server is known to hold.
    std::set<std::string> tileNames_, segmentNames_;
};

}  // namespace tandril
