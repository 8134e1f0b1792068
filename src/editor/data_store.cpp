/*
 * Sends the editor's level requests to the server and passes the answers on. A public call starts
 * a coroutine on the shared runner; the coroutine builds a form request, waits in Perform, raises
 * an event on success where that kind of request has one, and then calls the outcome. Connect must
 * come first, since requests take their address from the string that it builds.
 */
#include "editor/data_store.h"

#include "editor/server/protocol.h"
#include "engine/net/url.h"
#include "engine/scene/scene_object.h"
#include "foundation/logging/debug_log.h"

namespace tandril {
namespace {

using Brevant::Network::BVPHPRequest;
using Status = REDataStore::Status;
using namespace level_protocol;

std::string apiAddress;

Routine Perform(BVPHPRequest* request) {
    // The count covers the whole wait, so it is above zero while a request is out. The request is
    // passed by pointer because the answer lands in it; it lives in the frame of the calling
    // coroutine, which is suspended meanwhile.
    ++REDataStore::RequestsInProgress;
    co_await REDataStore::AsyncRunner::GetRunner().StartRoutine(request->PerformRequest(REDataStore::UsingPOST));
    --REDataStore::RequestsInProgress;
}

void AddKind(BVPHPRequest& request, bool isTile) {
    request.AddKeyValue(kIsTileField, isTile ? "1" : "0");
}

}  // namespace

REDataStore::AsyncRunner& REDataStore::AsyncRunner::GetRunner() {
    if (!Runner) {
        Log::Info("MAKE RUNNER");
        Runner = SceneObject::Create("AsyncRunner").Add<AsyncRunner>();
        Runner->Object().KeepAcrossLoads();
        Log::Info("RUNNER MADE");
    }
    return *Runner;
}

REDataStore& REDataStore::Instance() {
    static REDataStore instance;
    return instance;
}

void REDataStore::Connect(const std::string& server, const std::string& token) {
    // The token is escaped so that a character such as & stays part of its value instead of
    // starting another query field.
    apiAddress = fmt::format("{}{}?{}={}", server, kPath, kTokenKey, Url::Escape(token));
}

const std::string& REDataStore::APIURL() {
    return apiAddress;
}

void REDataStore::Add(std::string name, std::string data, bool isTile, Outcome outcome) {
    Log::Info("Add {} {} {}", name, data, isTile);
    AsyncRunner::GetRunner().StartRoutine(_Async_Add(std::move(name), std::move(data), isTile, std::move(outcome)));
}

void REDataStore::Rename(std::string src, std::string dest, bool isTile, Outcome outcome) {
    AsyncRunner::GetRunner().StartRoutine(_Async_Rename(std::move(src), std::move(dest), isTile, std::move(outcome)));
}

void REDataStore::Delete(std::string name, bool isTile, Outcome outcome) {
    AsyncRunner::GetRunner().StartRoutine(_Async_Delete(std::move(name), isTile, std::move(outcome)));
}

void REDataStore::Load(Outcome outcome) {
    BVDebug::Log("Load");
    // While a fetch is under way, the outcome given here is dropped without being called.
    if (!IsDownloadingNewData) AsyncRunner::GetRunner().StartRoutine(_Async_Load(std::move(outcome)));
}

// The parameters are taken by value because the coroutine can outlive the call that starts it;
// references could dangle once it waits.
Routine REDataStore::_Async_Add(std::string name, std::string data, bool isTile, Outcome outcome) {
    Log::Info("ADD TIME");
    BVPHPRequest request(APIURL(), kAdd);
    request.AddKeyValue(kNameField, name);
    request.AddKeyValue(kDataField, data);
    AddKind(request, isTile);
    co_await Perform(&request);

    if (request.JSONData.Exists()) Log::Info("DATA THINGY {}", request.JSONData.ToJson());
    if (request.ResponseType == Status::success)
        Log::Info("Successfully updated {}{}", isTile ? "tile: " : "segment: ", name);
    if (outcome) outcome(request.ResponseType);
}

Routine REDataStore::_Async_Rename(std::string src, std::string dest, bool isTile, Outcome outcome) {
    BVPHPRequest request(APIURL(), kRename);
    request.AddKeyValue(kOldNameField, src);
    request.AddKeyValue(kNameField, dest);
    AddKind(request, isTile);
    co_await Perform(&request);

    // Listeners hear of confirmed renames alone; the outcome hears of failures as well.
    if (request.ResponseType == Status::success) OnRenameSuccess.Raise(src, dest, isTile);
    if (outcome) outcome(request.ResponseType);
}

Routine REDataStore::_Async_Delete(std::string name, bool isTile, Outcome outcome) {
    BVPHPRequest request(APIURL(), kDelete);
    request.AddKeyValue(kNameField, name);
    AddKind(request, isTile);
    co_await Perform(&request);

    if (request.ResponseType == Status::success) OnDeleteResponse.Raise(name, isTile);
    if (outcome) outcome(request.ResponseType);
}

Routine REDataStore::_Async_Load(Outcome outcome) {
    BVDebug::Log("_Async_Load");
    IsDownloadingNewData = true;
    BVPHPRequest request(APIURL(), kLoadAll);
    co_await Perform(&request);

    if (request.ResponseType == Status::success) {
        // Tiles first, so that each segment finds the ones it names.
        const JsonNode& result = request.JSONData[kResult];
        for (const JsonNode& tile : result[kTilesMember]) OnTileLoad.Raise(tile.Key(), tile.Text());
        for (const JsonNode& segment : result[kSegmentsMember]) OnSegmentLoad.Raise(segment.Key(), segment.Text());
    }
    // Cleared before the outcome runs, so that the outcome can itself start another fetch, and
    // cleared after a failure too.
    IsDownloadingNewData = false;
    if (outcome) outcome(request.ResponseType);
}

Routine REDataStore::_Async_Load(std::string /*name*/, std::string /*data*/, bool /*isTile*/) {
    // This overload sends nothing. The co_return makes the body a coroutine, so that a Routine
    // still comes back.
    co_return;
}

}  // namespace tandril
