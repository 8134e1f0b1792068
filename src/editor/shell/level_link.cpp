#include "editor/shell/level_link.h"

#include <algorithm>
#include <stdexcept>

#include "editor/server/level_server.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/settings.h"

namespace tandril {
namespace {

using Status = REDataStore::Status;

std::string Described(std::string_view verb, const std::string& name, bool isTile) {
    return fmt::format("{} the {} '{}'", verb, isTile ? "tile" : "segment", name);
}

}  // namespace

void LevelLink::Open(const std::filesystem::path& levelsFolder) {
    std::unique_ptr<LevelServer> server;
    if (const std::string& address = Settings::Current().levelServer; address.empty()) {
        const std::string token = LevelServer::RandomToken();
        server = std::make_unique<LevelServer>(LevelServer::Options{levelsFolder, token});
        REDataStore::Connect(server->Address(), token);
    } else {
        if (Settings::LevelToken().empty())
            throw std::runtime_error("the setting level_server needs TANDRIL_LEVEL_TOKEN");
        REDataStore::Connect(address, Settings::LevelToken());
    }
    Instance = SceneObject::Create("LevelLink").Add<LevelLink>();
    Instance->Object().KeepAcrossLoads();
    Instance->ownServer_ = std::move(server);
}

LevelLink::~LevelLink() = default;

void LevelLink::Fetch() {
    Queue({"download the levels", [this](REDataStore::Outcome outcome) {
               // Afresh each time, because a test run clears the events.
               REDataStore& store = REDataStore::Instance();
               for (const bool isTile : {true, false}) {
                   auto& arrival = isTile ? store.OnTileLoad : store.OnSegmentLoad;
                   arrival.UnsubscribeAll(this);
                   arrival.Subscribe(
                       this, [this, isTile](const auto& name, const auto&) { StoredNames(isTile).insert(name); });
               }
               store.Load(std::move(outcome));
           }});
}

void LevelLink::Upload(std::string name, std::string text, bool isTile, std::function<void()> onStored) {
    Queue({Described("save", name, isTile),
           [=](REDataStore::Outcome outcome) { REDataStore::Instance().Add(name, text, isTile, std::move(outcome)); },
           [=, this] {
               StoredNames(isTile).insert(name);
               onStored();
           }});
}

void LevelLink::Rename(std::string from, std::string to, bool isTile) {
    Queue({Described("rename", from, isTile),
           [=, this](REDataStore::Outcome outcome) {
               if (StoredNames(isTile).contains(from))
                   return REDataStore::Instance().Rename(from, to, isTile, std::move(outcome));
               REDataStore::Instance().OnRenameSuccess.Raise(from, to, isTile);
               outcome(Status::success);
           },
           [=, this] {
               if (StoredNames(isTile).erase(from) > 0) StoredNames(isTile).insert(to);
           }});
}

void LevelLink::Delete(std::string name, bool isTile) {
    Queue({Described("delete", name, isTile),
           [=, this](REDataStore::Outcome outcome) {
               if (StoredNames(isTile).contains(name))
                   return REDataStore::Instance().Delete(name, isTile, std::move(outcome));
               REDataStore::Instance().OnDeleteResponse.Raise(name, isTile);
               outcome(Status::success);
           },
           [=, this] { StoredNames(isTile).erase(name); }});
}

void LevelLink::AfterEarlierRequests(std::function<void()> action) {
    const auto takeTurn = [this, action = std::move(action)](REDataStore::Outcome outcome) {
        const auto queuedBefore = std::ssize(waiting_);
        action();
        std::rotate(waiting_.begin() + 1, waiting_.begin() + queuedBefore, waiting_.end());
        outcome(Status::success);
    };
    Queue({.send = takeTurn});
}

void LevelLink::Queue(Request request) {
    waiting_.push_back(std::move(request));
    if (waiting_.size() == 1) SendFirst();
}

void LevelLink::SendFirst() {
    // Taken out, because the request may end, and leave the queue, before it returns.
    const auto send = std::move(waiting_.front().send);
    send([self = Ref(this)](Status status) {
        if (self) self->Finish(status);
    });
}

void LevelLink::Finish(Status status) {
    const Request finished = std::move(waiting_.front());
    if (status != Status::success) {
        Log::Error("Could not {}: {}", finished.purpose,
                   status == Status::BadParse ? "no usable answer from the level server"
                                              : Brevant::Network::StatusName(status));
    } else if (finished.onSuccess) {
        finished.onSuccess();
    }
    waiting_.pop_front();
    if (!waiting_.empty()) SendFirst();
}

}  // namespace tandril
