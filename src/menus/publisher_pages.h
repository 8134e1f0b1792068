#pragma once

#include <string_view>

namespace tandril {

// Opens one of the publisher's pages, such as "/tos/", in the browser, with the menus' forward sound. Without the
// setting `publisher_site` there is nothing to open, so the player is told so in a message named `title` instead.
void OpenPublisherPage(std::string_view path, std::string_view title);

}  // namespace tandril
