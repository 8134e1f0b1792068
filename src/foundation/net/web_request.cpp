/*
 * Queues HTTP requests and carries them out one at a time, handing each answer to its callback as
 * text, bytes or a texture. The download and upload calls pair a request with its callback and
 * pass it to Enqueue, which starts the Drain routine if it is idle. Drain takes a request, probes
 * its size, transfers it and calls Deliver, which converts the body and reports failures. The
 * queue is shared by the whole file and is touched only under requestsLock.
 */
#include "foundation/net/web_request.h"

#include <array>
#include <deque>
#include <mutex>
#include <optional>

#include "engine/net/url.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/storage/culture.h"
#include "engine/storage/settings.h"
#include "foundation/io/file_utilities.h"
#include "foundation/logging/file_logger.h"
#include "foundation/net/secret_masking.h"

namespace tandril::BVUtils {
namespace {

std::deque<WebRequest::Request> requests;
std::mutex requestsLock;

// The callback's type picks the overload, which sets the request type and the matching callback
// member together. Drain relies on that pairing, as it reads only the member that the type names.
WebRequest::Request Paired(HttpRequestPtr request, WebRequest::TextCallback callback) {
    return {std::move(request), WebRequest::RequestType::general, std::move(callback)};
}

WebRequest::Request Paired(HttpRequestPtr request, WebRequest::BytesCallback callback) {
    return {.request = std::move(request), .type = WebRequest::RequestType::bytes, .byteAction = std::move(callback)};
}

WebRequest::Request Paired(HttpRequestPtr request, WebRequest::TextureCallback callback) {
    return {
        .request = std::move(request), .type = WebRequest::RequestType::texture, .textureAction = std::move(callback)};
}

// Removes the request from the queue, so one that is stopped after this point is not tried again.
// An empty queue gives nullopt, which ends Drain's loop.
std::optional<WebRequest::Request> TakeNext() {
    const std::scoped_lock held(requestsLock);
    if (requests.empty()) return std::nullopt;
    WebRequest::Request next = std::move(requests.front());
    requests.pop_front();
    return next;
}

Routine Transfer(HttpRequestPtr request) {
    request->Send();
    // Even a request that fails on the spot takes a frame, so no callback runs inside the call that queued it.
    do {
        co_await NextFrame{};
    } while (!request->IsDone());
}

// Serves the trace alone: a failed probe is logged and the real request is still sent. A missing
// or unreadable Content-Length counts as 0.
Routine GetFileSize(std::string address) {
    const HttpRequestPtr probe = HttpRequest::Head(address);
    co_await Transfer(probe);
    if (probe->Failed()) {
        EditorDebug::LogError("Error retrieving size of data @\"{0}\"\n{1}", MaskSecrets(address), probe->Error());
    } else {
        const std::int64_t size = Culture::ParseLong(probe->ResponseHeader("Content-Length")).value_or(0);
        EditorDebug::Log("data @\"{0}\" size: {1}", Masked{address}, WebRequest::SizeText(size));
    }
}

// The ReadResult overloads are chosen by the result type in Deliver, which calls them only when
// the transfer reported no error.
void ReadResult(const HttpRequest& request, std::string& text, std::string_view trace) {
    FileLogger::LogToFile("Downloaded string from {0}\n[TEXT]{1}", trace, Masked{request.Body()});
    text = request.Body();
}

void ReadResult(const HttpRequest& request, WebRequest::Bytes& bytes, std::string_view trace) {
    FileLogger::LogToFile("Downloaded Bytes from {0}", trace);
    const auto body = std::as_bytes(std::span(request.Body()));
    bytes.assign(body.begin(), body.end());
}

void ReadResult(const HttpRequest& request, TexturePtr& texture, std::string_view trace) {
    FileLogger::LogToFile("Downloaded Image from {0}", trace);
    texture = WebRequest::PullImageFromRequest(request);
}

template <typename Result>
void Deliver(const HttpRequest& request, const WebRequest::Callback<Result>& callback, double seconds) {
    // A request queued without a callback ends here, so its failure is not logged either.
    if (!callback) return;
    const std::string shown = MaskSecrets(request.Address());
    std::string error = request.Error();
    Result result;
    if (error.empty()) ReadResult(request, result, fmt::format("@\"{}\" Time passed: {:.2f}s", shown, seconds));
    // A transfer can succeed and still bring something that does not decode. Turning the null
    // texture into an error lets image callbacks use the texture without a check whenever `failed`
    // is false.
    if constexpr (std::is_same_v<Result, TexturePtr>) {
        if (error.empty() && !result) error = "The answer is not an image";
    }
    if (!error.empty()) FileLogger::LogErrorToFile("Web request failed @\"{0}\"\n{1}", shown, error);
    // The callback receives the full address; only the logged one is masked. After a failure the
    // result is still default-made: an empty string, no bytes or a null texture.
    Guarded("a web request's callback", [&] { callback(request.Address(), result, !error.empty()); });
}

}  // namespace

void WebRequest::Constructor() {
    Object().KeepAcrossLoads();
}

void WebRequest::Enqueue(Request request) {
    // Rejected here because Drain uses the pointer without checking it.
    if (!request.request) throw std::invalid_argument("WebRequest: there is no request to queue");
    {
        // The lock ends with this block. TakeNext locks the same mutex, which is not recursive, so
        // holding it while the downloader starts could deadlock if Drain ran at once.
        const std::scoped_lock held(requestsLock);
        requests.push_back(std::move(request));
    }
    // A running downloader reaches the new request by itself; restarting it would abandon the
    // transfer under way.
    if (!Downloader.IsRunning()) StartDownloader();
}

void WebRequest::StartDownloader() {
    // Stopping first keeps two Drain routines from working on the queue at once, which would break
    // the one-at-a-time order.
    StopDownloader();
    Downloader = StartRoutine(Drain());
}

void WebRequest::StopDownloader() {
    // The waiting requests stay queued, and the next Enqueue or StartDownloader goes on with them.
    // The one already taken is dropped and its callback is not called.
    Downloader.Stop();
}

Routine WebRequest::Drain() {
    // A callback may stop or restart the downloader. Each request is therefore taken only after a wait, which a stopped
    // routine does not get past, and none is lost with it.
    while (const std::optional<Request> taken = TakeNext()) {
        // The condition checked it, but the check does not follow a coroutine.
        const Request& next = *taken;  // NOLINT(bugprone-unchecked-optional-access)
        co_await GetFileSize(next.request->Address());
        // Read after the probe, so the reported time covers the transfer alone.
        const double sent = Time::Realtime();
        co_await Transfer(next.request);
        const double seconds = Time::Realtime() - sent;
        switch (next.type) {
            case RequestType::general: Deliver(*next.request, next.generalAction, seconds); break;
            case RequestType::bytes: Deliver(*next.request, next.byteAction, seconds); break;
            case RequestType::texture: Deliver(*next.request, next.textureAction, seconds); break;
        }
        co_await NextFrame{};
    }
}

HttpRequestPtr WebRequest::Submit(Request request) {
    // Enqueue gets a copy, because the request is still needed for the return value. Without an
    // instance the request is returned unqueued, and its callback does not run.
    if (const Ref<WebRequest> service = Instance()) service->Enqueue(request);
    return request.request;
}

void WebRequest::DownloadData(HttpRequestPtr request, TextCallback callback) {
    Enqueue(Paired(std::move(request), std::move(callback)));
}

void WebRequest::DownloadData(HttpRequestPtr request, BytesCallback callback) {
    Enqueue(Paired(std::move(request), std::move(callback)));
}

void WebRequest::DownloadImage(HttpRequestPtr request, TextureCallback callback) {
    Enqueue(Paired(std::move(request), std::move(callback)));
}

HttpRequestPtr WebRequest::DownloadData(std::string url, TextCallback callback) {
    return Submit(Paired(HttpRequest::Get(std::move(url)), std::move(callback)));
}

HttpRequestPtr WebRequest::DownloadData(std::string url, BytesCallback callback) {
    return Submit(Paired(HttpRequest::Get(std::move(url)), std::move(callback)));
}

// The name settles the callback's type. A lambda with `auto` parameters could fit both static
// DownloadData overloads and be ambiguous there.
HttpRequestPtr WebRequest::DownloadData_string(std::string url, TextCallback callback) {
    return DownloadData(std::move(url), std::move(callback));
}

HttpRequestPtr WebRequest::DownloadData_bytes(std::string url, BytesCallback callback) {
    return DownloadData(std::move(url), std::move(callback));
}

HttpRequestPtr WebRequest::DownloadImage(std::string url, TextureCallback callback) {
    if (ValidateURL(url)) return Submit(Paired(HttpRequest::Get(std::move(url)), std::move(callback)));
    EditorDebug::LogError("Url not valid!");
    return nullptr;
}

HttpRequestPtr WebRequest::UploadData(std::string url, std::string data, TextCallback callback) {
    return Submit(Paired(HttpRequest::Post(std::move(url), std::move(data)), std::move(callback)));
}

HttpRequestPtr WebRequest::UploadData(std::string url, const HttpForm& form, TextCallback callback) {
    return Submit(Paired(HttpRequest::Post(std::move(url), form), std::move(callback)));
}

HttpRequestPtr WebRequest::UploadData(std::string url, std::span<const std::byte> bytes, TextCallback callback) {
    // The bytes are copied, so the caller's buffer need not outlive this call although the
    // transfer happens later.
    std::string body(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return Submit(Paired(HttpRequest::Put(std::move(url), std::move(body)), std::move(callback)));
}

HttpRequestPtr WebRequest::GetGeoData(TextCallback callback) {
    // The key is escaped so that a character such as '&' in it cannot end the parameter.
    // "api-key=" is one of the names MaskSecrets looks for, which keeps the value out of the
    // logged address.
    const HttpRequestPtr request =
        HttpRequest::Get(Settings::Current().geolocationHost + "/?api-key=" + Url::Escape(Settings::GeolocationKey()));
    request->SetHeader("Cookie", "");
    return Submit(Paired(request, std::move(callback)));
}

void WebRequest::DownloadDataAndSaveToLocation(std::string url, std::filesystem::path path) {
    // A rejected address is dropped without a message here, and also in the image version below,
    // which therefore does not reach DownloadImage's own error.
    if (ValidateURL(url)) Instance()->DownloadDataAndSave(std::move(url), std::move(path));
}

void WebRequest::DownloadImageAndSaveToLocation(std::string url, std::filesystem::path path) {
    if (ValidateURL(url)) Instance()->DownloadImageAndSave(std::move(url), std::move(path));
}

void WebRequest::DownloadDataAndSave(std::string url, std::filesystem::path path) {
    // The path is captured by value, since the callback runs frames after this function has
    // returned.
    DownloadData_bytes(std::move(url), [path](const std::string&, const Bytes& bytes, bool failed) {
        if (!failed && !bytes.empty()) IOUtilities::CreateDataAtPath(path, bytes, true);
    });
}

void WebRequest::DownloadImageAndSave(std::string url, std::filesystem::path path) {
    DownloadImage(std::move(url), [path](const std::string&, const TexturePtr& texture, bool failed) {
        if (failed) return;
        // The texture is not null here: Deliver reports an answer that did not decode as failed.
        const std::string png = texture->EncodePng();
        IOUtilities::CreateDataAtPath(path, std::as_bytes(std::span(png)), true);
    });
}

bool WebRequest::ValidateURL(std::string_view url) {
    return Url::IsHttp(url);
}

TexturePtr WebRequest::PullImageFromRequest(const HttpRequest& request) {
    return Texture::Decode(request.Body());
}

std::string WebRequest::SizeText(std::int64_t bytes) {
    if (bytes <= 0) return "0";
    constexpr std::array kUnits = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    auto size = static_cast<double>(bytes);
    std::size_t unit = 0;
    // Divides until the size is at most 1024: 1536 bytes become 1.5 after one step and read
    // "1.50KB". The comparison is strict, so exactly 1024 stays in bytes. The bound on `unit`
    // keeps the index inside kUnits.
    for (; size > 1024 && unit + 1 < kUnits.size(); ++unit) size /= 1024;
    return Culture::Grouped(size, 2) + kUnits[unit];
}

}  // namespace tandril::BVUtils
