#pragma once

#include <string>
#include <string_view>

namespace tandril::Url {

// Percent-escapes everything but letters, digits and "-._~", for one value of a query or a form.
std::string Escape(std::string_view text);
// Escapes only what cannot stand anywhere in an address: "&", "=", "?", "/" and the like stay.
std::string EscapeUri(std::string_view text);
// In lower case; empty when the text has none.
std::string Scheme(std::string_view address);
// Whether the text is an absolute http or https address.
bool IsHttp(std::string_view address);
// Whether the host is 127.0.0.1, [::1] or localhost.
bool IsLoopback(std::string_view address);
// The address without its query and user name, where secrets travel. Use it for every address that is logged.
std::string Redacted(std::string_view address);

}  // namespace tandril::Url
