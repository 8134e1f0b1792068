#pragma once

#include <optional>

#include "engine/net/http.h"

namespace tandril {

// One question to the advertising service at the setting `consent_host`: is the player in the consent area? It is asked
// when the object is made, and abandoned with it.
class ConsentLookup {
public:
    ConsentLookup();

    bool IsDone() const;
    // True inside the area or when the service cannot tell, as it never can without a host. Nothing after a failure.
    std::optional<bool> IsInAreaOrUnknown() const;

private:
    HttpRequestPtr request_;
};

}  // namespace tandril
