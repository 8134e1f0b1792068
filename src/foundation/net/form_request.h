#pragma once

#include <string>
#include <string_view>

#include "engine/net/http.h"
#include "engine/scene/routine.h"
#include "engine/storage/json.h"

namespace tandril::Brevant::Network {

/// The names are the script's status texts. BadParse also stands for an answer without a readable status.
enum class PHPResponseType { BadParse, dns, bad_input, name_in_use, not_found, failed, success };

std::string_view StatusName(PHPResponseType status);

/// One call of a function on a server script, which answers {"fR": {"m": status, ...}}. Whoever makes it owns it, and
/// keeps it alive until its routine has ended or been stopped.
class BVPHPRequest {
public:
    explicit BVPHPRequest(std::string baseURL) : m_BaseURL(std::move(baseURL)) {}
    BVPHPRequest(std::string baseURL, std::string functionName);

    /// Throws std::invalid_argument for a key that is already there.
    void AddKeyValue(std::string key, std::string value);
    /// Sends a form, or else a GET. It ends at once while an earlier transfer is still under way.
    Routine PerformRequest(bool post);

    /// Also true before the first transfer.
    bool DidErrorOccur();
    const std::string& Error() const { return m_Error; }

    const HttpForm& ConstructPostData() const { return m_KeyValues; }
    std::string ConstructGetData() const { return m_KeyValues.Encoded(); }

    // A transfer that fails leaves these two as they were.
    JsonNode JSONData;
    PHPResponseType ResponseType = PHPResponseType::BadParse;
    HttpRequestPtr DownloadData;

private:
    std::string AddressWithQuery() const;
    void ReadAnswer(const std::string& answer);

    std::string m_BaseURL;
    std::string m_Error;
    HttpForm m_KeyValues;
    /// Held by the routine, so that a routine that is stopped does not leave the request busy for good.
    std::weak_ptr<bool> m_Downloading;
};

}  // namespace tandril::Brevant::Network
