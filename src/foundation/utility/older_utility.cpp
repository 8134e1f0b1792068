/*
 * Escapes an address one byte at a time: slashes stay, spaces become plus signs, and every other
 * byte after the prefix goes through Url::Escape.
 */
#include "foundation/utility/older_utility.h"

#include "engine/net/url.h"

namespace tandril::BVSharedScripts::Utility {

std::string URLEscape(std::string_view url) {
    constexpr std::string_view kPrefix = "http://";
    std::string escaped(url.starts_with(kPrefix) ? kPrefix : "");
    for (const char& byte : url.substr(escaped.size())) {
        escaped += byte == '/' ? "/" : byte == ' ' ? "+" : Url::Escape({&byte, 1});
    }
    return escaped;
}

}  // namespace tandril::BVSharedScripts::Utility
