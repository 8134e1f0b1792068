/*
 * Carries HTTP requests over one libcurl multi handle that all of them share. Send either creates
 * an HttpTransfer, which the request owns, or ends the request at once with an error. Bytes move
 * only while Http::Poll or Http::Settle runs, and the callbacks write body and headers straight
 * into the request. Poll then passes each result to Finish, which fills in status or error, marks
 * the request as done and destroys the transfer.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/net/url.h"
#include "engine/services/device.h"
#include "engine/storage/culture.h"

namespace tandril {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

// The pool that moves all transfers on together. Every transfer shares it, so it outlives the last of them.
std::shared_ptr<CURLM> pool;
// Set by Send and cleared by Settle, which returns at once if nothing was sent in between.
bool sentSinceSettling = false;

std::shared_ptr<CURLM> SharedPool() {
    if (!pool) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        pool.reset(curl_multi_init(), curl_multi_cleanup);
    }
    return pool;
}

}  // namespace

// The network side of one request, which owns it from Send until the transfer ends.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest& request) : request_(request) {
        // Lets Poll find this object again from the bare curl handle.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, request.url_.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Abandoning a transfer must not wait for its name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // libcurl takes 0 for no limit, so a timeout below one millisecond is raised to 1.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, &request);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, &request);
        // A proxy named in the environment would take "this machine" to mean itself.
        if (Url::IsLoopback(request.url_)) Set(CURLOPT_PROXY, "");
        SetMethod();
        SetHeaders();
        curl_multi_add_handle(pool_.get(), handle_);
    }

    ~HttpTransfer() {
        // The handle must leave the pool before its cleanup, and the header list goes last because
        // the handle refers to it until then.
        curl_multi_remove_handle(pool_.get(), handle_);
        curl_easy_cleanup(handle_);
        curl_slist_free_all(headers_);
    }

    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Hands the outcome to the request, which then destroys this object.
    void Finish(CURLcode result) {
        HttpRequest& request = request_;
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
            request.status_ = static_cast<int>(status);
            // An HTTP error keeps the body that came with it; only a failed transfer drops what
            // had arrived.
            if (request.IsHttpError()) request.error_ = fmt::format("HTTP error {}", status);
        } else {
            // libcurl reports this when a callback accepts fewer bytes than it was given, so it
            // stands for the limits in both OnBody and OnHeader.
            request.tooLarge_ = result == CURLE_WRITE_ERROR;
            request.error_ = request.tooLarge_ ? "The answer is too large" : curl_easy_strerror(result);
            request.response_.clear();
        }
        request.done_ = true;
        // This destroys the object whose method is running, so no member may be used after it.
        request.transfer_.reset();
    }

private:
    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle_, option, value);
    }

    void SetMethod() {
        if (request_.method_ == "GET") return;
        if (request_.method_ == "HEAD") return Set(CURLOPT_NOBODY, 1L);
        // With the size given, the body may contain zero bytes. libcurl does not copy it, so body_
        // must stay unchanged until the transfer ends.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body_.size()));
        Set(CURLOPT_POSTFIELDS, request_.body_.data());
        // The body options make the request a POST; this replaces only the method's name, and so a
        // PUT sends its body the same way.
        if (request_.method_ != "POST") Set(CURLOPT_CUSTOMREQUEST, request_.method_.c_str());
    }

    void SetHeaders() {
        // Otherwise a large body first waits a second for a go-ahead that many servers never give.
        headers_ = curl_slist_append(headers_, "Expect:");
        for (const auto& [name, value] : request_.headers_) {
            // libcurl reads "Name:" as an order to leave the header out, and "Name;" as a header
            // with no value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // A line break would end the header early and start another, so such a header is
            // skipped without an error.
            if (line.find_first_of("\r\n") == std::string::npos) headers_ = curl_slist_append(headers_, line.c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers_);
    }

    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* context) {
        HttpRequest& request = *static_cast<HttpRequest*>(context);
        // With maxBytes at 1000 and 900 bytes held, a piece of 100 is kept and one of 101 ends the
        // transfer.
        if (request.response_.size() + count > request.maxBytes) return 0;
        request.response_.append(bytes, count);
        return count;
    }

    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* context) {
        constexpr std::size_t kMaxHeaders = 200;
        HttpRequest::Headers& headers = static_cast<HttpRequest*>(context)->responseHeaders_;
        const std::string_view line(bytes, count);
        if (line.starts_with("HTTP/")) {
            // Each redirect brings headers of its own; the last answer's count.
            headers.clear();
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Cut at the first colon, so a value may contain more of them. The blank line that
            // closes the headers has none and is passed over.
            headers.emplace_back(line.substr(0, colon), Culture::Trim(line.substr(colon + 1)));
        }
        return headers.size() > kMaxHeaders ? 0 : count;
    }

    HttpRequest& request_;
    // Comes before handle_ because members are built in this order, and SharedPool initialises
    // libcurl. The shared ownership keeps the pool alive until the destructor has run.
    std::shared_ptr<CURLM> pool_ = SharedPool();
    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
};

std::string HttpForm::Encoded() const {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += Url::Escape(name) + '=' + Url::Escape(value);
    }
    return body;
}

HttpRequestPtr HttpRequest::Get(std::string url) {
    return std::make_shared<HttpRequest>("GET", std::move(url));
}
HttpRequestPtr HttpRequest::Head(std::string url) {
    return std::make_shared<HttpRequest>("HEAD", std::move(url));
}
HttpRequestPtr HttpRequest::Post(std::string url, const HttpForm& form) {
    return Post(std::move(url), form.Encoded());
}

HttpRequestPtr HttpRequest::Post(std::string url, std::string encodedBody) {
    return std::make_shared<HttpRequest>("POST", std::move(url), std::move(encodedBody));
}

HttpRequestPtr HttpRequest::Put(std::string url, std::string bytes) {
    auto request = std::make_shared<HttpRequest>("PUT", std::move(url), std::move(bytes));
    // Without this, libcurl would label the body as a form. A later SetHeader of the same name
    // replaces it.
    request->SetHeader("Content-Type", "application/octet-stream");
    return request;
}

HttpRequest::HttpRequest(std::string method, std::string url, std::string body)
    : method_(std::move(method)), url_(std::move(url)), body_(std::move(body)) {}

// Defined here, where HttpTransfer is complete, as the owning pointer needs that to delete it.
HttpRequest::~HttpRequest() = default;

// Replaces a header of the same name in any case. It has no effect on a transfer already begun,
// which has built its own list.
void HttpRequest::SetHeader(std::string name, std::string value) {
    std::erase_if(headers_, [&](const auto& header) { return Culture::EqualIgnoringCase(header.first, name); });
    headers_.emplace_back(std::move(name), std::move(value));
}

void HttpRequest::Send() {
    // A request goes out at most once; calls while it runs or after it is done do nothing.
    if (done_ || transfer_) return;
    if (Url::IsHttp(url_) && (Device::IsOnline() || (reachesLoopbackOffline && Url::IsLoopback(url_)))) {
        sentSinceSettling = true;
        transfer_ = std::make_unique<HttpTransfer>(*this);
        return;
    }
    error_ = Url::IsHttp(url_) ? "No network connection" : "Not an http or https address";
    // A request refused here is done before Send returns, without any Poll.
    done_ = true;
}

// Gives the first match. An absent header and one with an empty value both come back as an empty
// string.
std::string HttpRequest::ResponseHeader(std::string_view name) const {
    for (const auto& [headerName, value] : responseHeaders_) {
        if (Culture::EqualIgnoringCase(headerName, name)) return value;
    }
    return {};
}

void Http::Poll() {
    if (!pool) return;
    int count = 0;
    curl_multi_perform(pool.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(pool.get(), &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish removes the handle, which makes message invalid, so the result is passed by value
        // and message is not read again.
        transfer->Finish(message->data.result);
    }
}

void Http::Settle(float patienceSeconds) {
    // Past this line the pool exists, since the flag is set only where a transfer is created.
    if (!std::exchange(sentSinceSettling, false)) return;
    constexpr int kNapMilliseconds = 10;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(patienceSeconds);
    int running = 0;
    // The first perform runs even when patience is zero, and the wait covers all running
    // transfers, not just the latest.
    while (curl_multi_perform(pool.get(), &running) == CURLM_OK && running > 0 &&
           std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(pool.get(), nullptr, 0, kNapMilliseconds, nullptr);
    }
    // The loop only moves bytes; the requests are marked as done here.
    Poll();
}

}  // namespace tandril
