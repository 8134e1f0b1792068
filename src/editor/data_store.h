#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "foundation/net/form_request.h"

namespace tandril {

/// The editor's client of the level server. There is one for the whole process, and it tells of what the server has
/// confirmed through its events.
class REDataStore {
public:
    using Status = Brevant::Network::PHPResponseType;
    /// Hears how one request ended, after the event if there is one. No answer at all reads as BadParse.
    using Outcome = std::function<void(Status)>;

    /// Hosts the requests, on an object that outlives scene loads.
    class AsyncRunner : public Component {
    public:
        static inline Ref<AsyncRunner> Runner;
        static AsyncRunner& GetRunner();
    };

    static constexpr bool UsingPOST = true;
    static inline bool IsDownloadingNewData = false;
    static inline int RequestsInProgress = 0;

    static REDataStore& Instance();
    /// The server's address carries its scheme and no path.
    static void Connect(const std::string& server, const std::string& token);
    /// These hold the token: never log them.
    static const std::string& APIURL();
    static const std::string& PublicBackendURL() { return APIURL(); }

    void Add(std::string name, std::string data, bool isTile, Outcome outcome = {});
    void Rename(std::string src, std::string dest, bool isTile, Outcome outcome = {});
    void Delete(std::string name, bool isTile, Outcome outcome = {});
    /// Fetches every record: the tiles, then the segments. It does nothing while a fetch is under way.
    void Load(Outcome outcome = {});
    void Load(const std::string& /*name*/, const std::string& /*data*/, bool /*isTile*/) {}

    Routine _Async_Add(std::string name, std::string data, bool isTile, Outcome outcome = {});
    Routine _Async_Rename(std::string src, std::string dest, bool isTile, Outcome outcome = {});
    Routine _Async_Delete(std::string name, bool isTile, Outcome outcome = {});
    Routine _Async_Load(Outcome outcome = {});
    Routine _Async_Load(std::string name, std::string data, bool isTile);

    /// The record's name and its text.
    Event<const std::string&, const std::string&> OnTileLoad, OnSegmentLoad;
    /// The name, and whether it was a tile's.
    Event<const std::string&, bool> OnDeleteResponse;
    /// The old name, the new name, and whether it is a tile's.
    Event<const std::string&, const std::string&, bool> OnRenameSuccess;
};

}  // namespace tandril
