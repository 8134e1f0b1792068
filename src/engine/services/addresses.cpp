/*
 * Builds store and publisher addresses from the settings and passes those that may be opened to a
 * replaceable system opener. Open first turns a market address into a store page, then checks the
 * scheme, then calls the opener if one is set.
 */
#include "engine/services/addresses.h"

#include "engine/net/url.h"
#include "engine/scene/log.h"
#include "engine/storage/settings.h"

namespace tandril::Addresses {
namespace {

constexpr std::string_view kMarketPrefix = "market://details?id=";
constexpr std::string_view kStorePath = "/store/apps/details?id=";

std::function<void(const std::string&)> systemOpener;

}  // namespace

void Open(std::string_view address) {
    const std::string& storeHost = Settings::Current().storeHost;
    std::string page(address);
    // Without a store host the market address stays as it is and still passes the check below. The
    // identifier is copied unescaped here, because MarketPage has escaped it already.
    if (address.starts_with(kMarketPrefix) && !storeHost.empty()) {
        page = storeHost + std::string(kStorePath) + std::string(address.substr(kMarketPrefix.size()));
    }
    if (!Url::IsHttp(page) && Url::Scheme(page) != "market") {
        Log::Info("Addresses: not opening \"{}\", which is no web or store address", page);
        return;
    }
    Log::Info("Addresses: opening {}", page);
    if (systemOpener) systemOpener(page);
}

std::string PublisherPage(std::string_view path) {
    return Settings::Current().publisherSite + std::string(path);
}

std::string StorePage(std::string_view packageIdentifier) {
    return Settings::Current().storeHost + std::string(kStorePath) + Url::Escape(packageIdentifier);
}

std::string MarketPage(std::string_view packageIdentifier) {
    return std::string(kMarketPrefix) + Url::Escape(packageIdentifier);
}

void SetOpener(std::function<void(const std::string&)> opener) {
    systemOpener = std::move(opener);
}

}  // namespace tandril::Addresses
