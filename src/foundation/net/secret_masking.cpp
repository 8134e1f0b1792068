#include "foundation/net/secret_masking.h"

#include <algorithm>
#include <array>

namespace tandril {
namespace {

constexpr std::array<std::string_view, 2> kKeys = {"token=", "api-key="};

// What ends a value in an address, a header or a line of JSON.
constexpr auto kEndsValue = [] {
    std::array<bool, 256> ends{};
    for (const char c : std::string_view("&#\"] \n")) ends[static_cast<unsigned char>(c)] = true;
    return ends;
}();

std::size_t EndOfValue(std::string_view text, std::size_t from) {
    const auto end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                  [](char c) { return kEndsValue[static_cast<unsigned char>(c)]; });
    return static_cast<std::size_t>(end - text.begin());
}

}  // namespace

// Copies the text up to each key and skips its value. A key inside a value that is starred out goes with it.
std::string MaskSecrets(std::string_view text) {
    std::string masked;
    masked.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t equals = text.find('='); equals != text.npos; equals = text.find('=', equals + 1)) {
        const std::string_view upToEquals = text.substr(0, equals + 1);
        if (std::ranges::none_of(kKeys, [&](std::string_view key) { return upToEquals.ends_with(key); })) continue;
        masked.append(text.substr(copied, equals + 1 - copied)).append("***");
        copied = EndOfValue(text, equals + 1);
        equals = copied - 1;
    }
    masked.append(text.substr(copied));
    return masked;
}

}  // namespace tandril
