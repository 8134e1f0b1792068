/*
 * Sends one consent request on construction and lets the owner poll for its end and read the
 * answer; with no host set there is no request, and it counts as done at once.
 */
#include "engine/services/consent_lookup.h"

#include "engine/storage/json.h"
#include "engine/storage/settings.h"

namespace tandril {

ConsentLookup::ConsentLookup() {
    const std::string& host = Settings::Current().consentHost;
    if (host.empty()) return;
    request_ = HttpRequest::Get(host + "/getconfig/pubvendors");
    request_->maxBytes = 1 << 20;
    request_->Send();
}

bool ConsentLookup::IsDone() const {
    return !request_ || request_->IsDone();
}

std::optional<bool> ConsentLookup::IsInAreaOrUnknown() const {
    if (!request_) return true;
    if (request_->Failed()) return std::nullopt;
    const std::optional<JsonNode> answer = JsonNode::TryParse(request_->Body());
    // A reply that is not JSON counts as a failure too.
    if (!answer) return std::nullopt;
    return (*answer)["is_request_in_eea_or_unknown"].AsBool();
}

}  // namespace tandril
