/*
 * Collects key-value pairs, sends them to a script as a form or a query, and turns the JSON answer
 * into a status. Fields are added first; PerformRequest then builds the request, waits for it
 * frame by frame and either records the transfer's error or hands the body to ReadAnswer.
 */
#include "foundation/net/form_request.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "foundation/logging/debug_log.h"
#include "foundation/net/secret_masking.h"

namespace tandril::Brevant::Network {
namespace {

// Indexed by PHPResponseType, so the order must match the enumerators: "dns" at index 1 is read as
// PHPResponseType::dns.
constexpr std::array<std::string_view, 7> kStatusNames = {"BadParse",  "dns",    "bad_input", "name_in_use",
                                                          "not_found", "failed", "success"};

// The traces are silent and only a failure is printed, so only a failure is masked: an answer can run to megabytes.
void Trace(std::string_view text, bool error = false) {
    if (error) BVDebug::LogNetworkAction(MaskSecrets(text), true);
}

PHPResponseType ParseStatus(const std::string& name) {
    const auto found = std::ranges::find(kStatusNames, name);
    if (found == kStatusNames.end()) throw std::invalid_argument("The answer has no known status: \"" + name + "\"");
    return static_cast<PHPResponseType>(found - kStatusNames.begin());
}

}  // namespace

std::string_view StatusName(PHPResponseType status) {
    return kStatusNames.at(static_cast<std::size_t>(status));
}

BVPHPRequest::BVPHPRequest(std::string baseURL, std::string functionName) : BVPHPRequest(std::move(baseURL)) {
    AddKeyValue("_f", std::move(functionName));
}

void BVPHPRequest::AddKeyValue(std::string key, std::string value) {
    Trace(key + "=" + value);
    if (std::ranges::any_of(m_KeyValues.fields, [&](const auto& field) { return field.first == key; })) {
        throw std::invalid_argument("BVPHPRequest.AddKeyValue: the key \"" + key + "\" has already been added");
    }
    m_KeyValues.AddField(std::move(key), std::move(value));
}

Routine BVPHPRequest::PerformRequest(bool post) {
    if (!m_Downloading.expired()) co_return;
    // Only the lifetime of this bool counts, not its value: m_Downloading expires as soon as the
    // routine lets go of it.
    auto busy = std::make_shared<bool>();
    m_Downloading = busy;

    DownloadData = post ? HttpRequest::Post(m_BaseURL, ConstructPostData()) : HttpRequest::Get(AddressWithQuery());
    Trace("BVPHPRequest.PerformRequest: " + DownloadData->Address());
    // The level editor runs a server of its own, which must serve it whatever the setting `online` says.
    DownloadData->reachesLoopbackOffline = true;
    DownloadData->Send();
    while (!DownloadData->IsDone()) co_await NextFrame{};
    Trace("BVPHPRequest.Finished Request: " + DownloadData->Body());

    busy.reset();
    // Must come before DidErrorOccur, which reads m_Error. A transfer without an error also clears
    // the text of an earlier failure here.
    m_Error = DownloadData->Error();
    if (DidErrorOccur()) {
        Trace("BVPHPRequest.PerformRequest Error: " + m_Error, true);
    } else {
        ReadAnswer(DownloadData->Body());
    }
}

bool BVPHPRequest::DidErrorOccur() {
    if (!DownloadData) m_Error = "Download data was null";
    return !m_Error.empty();
}

std::string BVPHPRequest::AddressWithQuery() const {
    // A base that already has a query is continued: "run?a=1" gains "&_f=..." where "run" gains
    // "?_f=...".
    return m_BaseURL + (m_BaseURL.find('?') == std::string::npos ? '?' : '&') + ConstructGetData();
}

void BVPHPRequest::ReadAnswer(const std::string& answer) {
    Trace(fmt::format("BVPHPRequest.PerformRequest Response: {} [from url: {}]", answer, DownloadData->Address()));
    try {
        JSONData = JsonNode::Parse(answer);
        // JSONData is already replaced when an unknown status throws here. In that case m_Error
        // stays empty, so callers must look at ResponseType as well as DidErrorOccur.
        ResponseType = ParseStatus(JSONData["fR"]["m"].Text());
    } catch (const std::exception& error) {
        ResponseType = PHPResponseType::BadParse;
        BVDebug::LogError(MaskSecrets(error.what()));
    }
}

}  // namespace tandril::Brevant::Network
