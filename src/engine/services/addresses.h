#pragma once

#include <functional>
#include <string>
#include <string_view>

// Opens web and store pages with the system.
namespace tandril::Addresses {

// Opens an http, https or market address. Anything else, such as the bare path left by a host that is not set, is only
// logged. A desktop has no store application, so a market address goes to its page on the setting `store_host`.
void Open(std::string_view address);

// A path such as "/privacy/" on the setting `publisher_site`.
std::string PublisherPage(std::string_view path);
// The listing of a package on the setting `store_host`.
std::string StorePage(std::string_view packageIdentifier);
// The same listing as a market address.
std::string MarketPage(std::string_view packageIdentifier);

// The windowed host hands over the system's opener. Without one, as under the driver, addresses are only logged.
void SetOpener(std::function<void(const std::string&)> opener);

}  // namespace tandril::Addresses
