#pragma once

#include <string>

#include "engine/net/http.h"
#include "engine/scene/routine.h"

namespace tandril {

// Posts one form to a server function and keeps the reply. Its maker owns it and must keep it while it posts.
class MKNetwork {
public:
    explicit MKNetwork(const std::string& BaseURL, const std::string& functionName = {})
        : baseURL(BaseURL + functionName) {}

    const std::string& GetBaseURL() const { return baseURL; }
    // Throws std::invalid_argument for a key that was already added.
    void AddKeyValue(const std::string& key, const std::string& value);
    HttpForm ConstructPostData() const { return keyValues; }
    Routine PostRequest();
    // Whether the last post failed, which leaves the response as it was.
    bool HasError() const { return isError; }
    const std::string& GetResponse() const { return downloadResponse; }

private:
    std::string baseURL;
    HttpForm keyValues;
    std::string downloadResponse;
    bool isError = false;
};

}  // namespace tandril
