/*
 * Escapes text for use in addresses and takes addresses apart by scanning them. The checks build
 * on one another: IsHttp gets its scheme from Scheme, and IsLoopback first asks IsHttp, then reads
 * the host out of what Redacted leaves. No state is kept between calls.
 */
#include "engine/net/url.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace tandril::Url {
namespace {

constexpr std::string_view kAuthorityMark = "://";

bool IsLetterOrDigit(unsigned char c) {
    return c < 0x80 && std::isalnum(c);
}

std::string EscapeAllBut(std::string_view text, std::string_view kept) {
    std::string escaped;
    for (const char c : text) {
        if (IsLetterOrDigit(c) || kept.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // Works byte by byte, so a two-byte UTF-8 letter becomes two escapes. A "%" is in
            // neither kept set, so "%20" turns into "%2520".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace

std::string Escape(std::string_view text) {
    return EscapeAllBut(text, "-._~");
}
std::string EscapeUri(std::string_view text) {
    return EscapeAllBut(text, "-._~:/?#[]@!$&'()*+,;=");
}

std::string Scheme(std::string_view address) {
    std::string scheme;
    for (const unsigned char c : address) {
        if (c == ':') return scheme;
        // A "/" or "?" ahead of the first colon ends the scan, so "/a:b" has no scheme.
        if (!IsLetterOrDigit(c) && c != '+' && c != '-' && c != '.') break;
        scheme += static_cast<char>(std::tolower(c));
    }
    return {};
}

bool IsHttp(std::string_view address) {
    const std::string scheme = Scheme(address);
    if (scheme != "http" && scheme != "https") return false;
    address.remove_prefix(scheme.size());
    if (!address.starts_with(kAuthorityMark)) return false;
    address.remove_prefix(kAuthorityMark.size());
    const std::string_view host = address.substr(0, address.find_first_of("/?#"));
    return !host.empty() && std::ranges::none_of(host, [](unsigned char c) { return c <= ' '; });
}

bool IsLoopback(std::string_view address) {
    if (!IsHttp(address)) return false;
    const std::string plain = Redacted(address);
    const std::size_t start = plain.find(kAuthorityMark) + kAuthorityMark.size();
    const std::size_t end =
        plain.compare(start, 1, "[") == 0 ? plain.find(']', start) + 1 : plain.find_first_of(":/", start);
    const std::string host = plain.substr(start, end - start);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string Redacted(std::string_view address) {
    std::string redacted(address.substr(0, address.find_first_of("?#")));
    if (const std::size_t mark = redacted.find(kAuthorityMark); mark != std::string::npos) {
        const std::size_t host = mark + kAuthorityMark.size();
        const std::size_t at = redacted.rfind('@', redacted.find('/', host));
        if (at != std::string::npos && at >= host) redacted.erase(host, at + 1 - host);
    }
    return redacted;
}

}  // namespace tandril::Url
