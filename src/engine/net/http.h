#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tandril {

// The text fields of a web form, in the order they were added.
struct HttpForm {
    std::vector<std::pair<std::string, std::string>> fields;

    void AddField(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }
    std::string Encoded() const;
};

class HttpRequest;
using HttpRequestPtr = std::shared_ptr<HttpRequest>;

// One http or https transfer, which never blocks: send it, then look at IsDone once a frame. It belongs to whoever
// holds it, and letting go of it abandons the transfer.
class HttpRequest {
public:
    static HttpRequestPtr Get(std::string url);
    static HttpRequestPtr Head(std::string url);
    static HttpRequestPtr Post(std::string url, const HttpForm& form);
    // The body is sent as it stands, labelled as a form.
    static HttpRequestPtr Post(std::string url, std::string encodedBody);
    static HttpRequestPtr Put(std::string url, std::string bytes);

    HttpRequest(std::string method, std::string url, std::string body = {});
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Set these before sending. Past either limit the transfer ends with a network error.
    float timeoutSeconds = 20;
    static constexpr std::size_t kDefaultMaxBytes = 16 << 20;
    std::size_t maxBytes = kDefaultMaxBytes;
    // For a server that this machine runs itself, which needs no network. Any other address still does.
    bool reachesLoopbackOffline = false;
    void SetHeader(std::string name, std::string value);

    // Does nothing the second time. While the device is offline the request fails without touching the network.
    void Send();
    bool IsDone() const { return done_; }

    const std::string& Address() const { return url_; }
    // No complete answer came.
    bool IsNetworkError() const { return done_ && status_ == 0; }
    // The server answered with a status of 400 or more.
    bool IsHttpError() const { return status_ >= 400; }
    // A network error: the answer outgrew `maxBytes`.
    bool IsTooLarge() const { return tooLarge_; }
    bool Failed() const { return !error_.empty(); }
    // Empty unless the request failed. It never quotes the address.
    const std::string& Error() const { return error_; }
    int Status() const { return status_; }
    // The bytes of the answer.
    const std::string& Body() const { return response_; }
    // The name is matched in any letter case; an absent header reads as empty.
    std::string ResponseHeader(std::string_view name) const;

private:
    friend class HttpTransfer;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    std::string method_;
    std::string url_;
    std::string body_;
    Headers headers_;

    std::unique_ptr<class HttpTransfer> transfer_;
    bool done_ = false;
    bool tooLarge_ = false;
    int status_ = 0;
    std::string error_;
    std::string response_;
    Headers responseHeaders_;
};

namespace Http {

// Moves every transfer on without waiting. `Services::Poll` calls it once a frame.
void Poll();
// Blocks until the transfers have ended, for a host whose frames take no real time. One that outlasts `patienceSeconds`
// is left to Poll, and is not waited for again unless another is sent.
void Settle(float patienceSeconds);

}  // namespace Http
}  // namespace tandril
