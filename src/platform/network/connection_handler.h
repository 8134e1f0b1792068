#pragma once

#include "engine/scene/event.h"
#include "engine/services/device.h"
#include "foundation/singleton.h"

namespace tandril {

using InternetReachabilityEvent = Event<NetworkReachability>;

// Looks at the device's reachability every few seconds and tells its listeners when it has changed. It is made on first
// use and outlives scene loads.
class InternetConnectionHandler : public Singleton<InternetConnectionHandler> {
public:
    static NetworkReachability internetStatus() { return Device::Reachability(); }
    static bool HasInternet() { return Device::IsOnline(); }

    // These do nothing while the game is quitting.
    static Subscription AddListener(InternetReachabilityEvent::Handler action);
    static void RemoveListener(Subscription action);
    static void RemoveAllListeners();

    NetworkReachability lastInternetStatus = NetworkReachability::NotReachable;
    InternetReachabilityEvent OnInternetChange;

protected:
    void Constructor() override;

private:
    Routine WatchForChange();
};

}  // namespace tandril
