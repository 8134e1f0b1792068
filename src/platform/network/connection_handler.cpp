/*
 * Polls the device's reachability in an endless routine and raises an event when two looks differ.
 * The static listener functions reach the handler through Instance(), which makes it on first use,
 * and they check Quitting first so that shutdown does not bring it to life again.
 */
#include "platform/network/connection_handler.h"

#include "engine/scene/scene_object.h"
#include "foundation/logging/file_logger.h"

namespace tandril {
namespace {

constexpr WaitForSeconds kBetweenLooks{4};
// By NetworkReachability.
constexpr const char* kStateNames[] = {"NotReachable", "ReachableViaCarrierDataNetwork",
                                       "ReachableViaLocalAreaNetwork"};

}  // namespace

Subscription InternetConnectionHandler::AddListener(InternetReachabilityEvent::Handler action) {
    // The 0 stands in for a subscription while quitting, when nothing is registered.
    return Quitting ? 0 : Instance()->OnInternetChange.Subscribe(std::move(action));
}

void InternetConnectionHandler::RemoveListener(Subscription action) {
    if (!Quitting) Instance()->OnInternetChange.Unsubscribe(action);
}

void InternetConnectionHandler::RemoveAllListeners() {
    if (!Quitting) Instance()->OnInternetChange.Clear();
}

void InternetConnectionHandler::Constructor() {
    Object().SetName("InternetConnectionHandler");
    Object().KeepAcrossLoads();
    // Taken before the watch starts, so the state at launch is not reported as a change.
    lastInternetStatus = internetStatus();
    StopAllRoutines();
    StartRoutine(WatchForChange());
}

Routine InternetConnectionHandler::WatchForChange() {
    while (true) {
        if (const NetworkReachability status = internetStatus(); status != lastInternetStatus) {
            BVUtils::FileLogger::LogToFile(fmt::format("Internet status: {}", kStateNames[static_cast<int>(status)]));
            // Raised before the field is updated: a listener gets the new status as its argument
            // and can still read the old one in lastInternetStatus.
            OnInternetChange.Raise(status);
            lastInternetStatus = status;
        }
        co_await kBetweenLooks;
    }
}

}  // namespace tandril
