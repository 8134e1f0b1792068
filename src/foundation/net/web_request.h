#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "foundation/singleton.h"

namespace tandril {

class Texture;

namespace BVUtils {

/// Performs HTTP requests strictly one after another, each behind a HEAD probe of its size. It makes its own scene
/// object on first use, which is kept across scene loads.
class WebRequest : public Singleton<WebRequest> {
public:
    using Bytes = std::vector<std::byte>;
    /// The result is empty when the request failed.
    template <typename Result>
    using Callback = std::function<void(const std::string& address, const Result& result, bool failed)>;
    using TextCallback = Callback<std::string>;
    using BytesCallback = Callback<Bytes>;
    using TextureCallback = Callback<std::shared_ptr<Texture>>;

    enum class RequestType { general, bytes, texture };

    struct Request {
        HttpRequestPtr request;
        /// Says which of the callbacks hears the answer.
        RequestType type = RequestType::general;
        TextCallback generalAction;
        BytesCallback byteAction;
        TextureCallback textureAction;
    };

    // For callers that keep requests of their own; the queue works with Request alone.
    template <typename Action>
    struct RequestWith {
        HttpRequestPtr request;
        Action action;
    };
    using StringRequests = RequestWith<TextCallback>;
    using TextureRequests = RequestWith<TextureCallback>;
    struct WebTextureSaveData {
        std::string url;
        std::filesystem::path path;
    };

    /// The member of the geolocation answer that is of interest, readable with Records::FromJson.
    struct GeoData {
        struct Currency {
            std::string symbol;

            void Fields(auto&& visit) { visit("symbol", symbol); }
        } currency;

        void Fields(auto&& visit) { visit("currency", currency); }
    };

    // These queue a request that the caller has prepared and not sent.
    void DownloadData(HttpRequestPtr request, TextCallback callback);
    void DownloadData(HttpRequestPtr request, BytesCallback callback);
    void DownloadImage(HttpRequestPtr request, TextureCallback callback);

    // These make the request, queue it and return it.
    static HttpRequestPtr DownloadData(std::string url, TextCallback callback);
    static HttpRequestPtr DownloadData(std::string url, BytesCallback callback);
    static HttpRequestPtr DownloadData_string(std::string url, TextCallback callback);
    static HttpRequestPtr DownloadData_bytes(std::string url, BytesCallback callback);
    /// Queues and returns nothing for an address that ValidateURL rejects.
    static HttpRequestPtr DownloadImage(std::string url, TextureCallback callback);
    /// POST of a body that is already form-encoded.
    static HttpRequestPtr UploadData(std::string url, std::string data, TextCallback callback);
    static HttpRequestPtr UploadData(std::string url, const HttpForm& form, TextCallback callback);
    /// PUT.
    static HttpRequestPtr UploadData(std::string url, std::span<const std::byte> bytes, TextCallback callback);
    /// Asks the service of the setting `geolocation_host`; without one the callback hears of a failure.
    static HttpRequestPtr GetGeoData(TextCallback callback);

    // A download that fails or is empty writes nothing. Images are saved as PNG.
    static void DownloadDataAndSaveToLocation(std::string url, std::filesystem::path path);
    static void DownloadImageAndSaveToLocation(std::string url, std::filesystem::path path);
    void DownloadDataAndSave(std::string url, std::filesystem::path path);
    void DownloadImageAndSave(std::string url, std::filesystem::path path);

    static bool ValidateURL(std::string_view url);
    static std::shared_ptr<Texture> PullImageFromRequest(const HttpRequest& request);
    /// No cookies are ever kept.
    static void ClearCookieCache() {}
    /// A size as it is traced: "1,024.00B", "2.00KB".
    static std::string SizeText(std::int64_t bytes);

    /// Abandons the current request, if any, and begins the next.
    void StartDownloader();
    void StopDownloader();

protected:
    void Constructor() override;

private:
    static HttpRequestPtr Submit(Request request);
    void Enqueue(Request request);
    Routine Drain();

    RoutineHandle Downloader;
};

}  // namespace BVUtils
}  // namespace tandril
