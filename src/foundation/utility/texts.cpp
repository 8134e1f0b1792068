/*
 * Escapes, quotes, hashes, shortens and wraps texts. The routines that count characters first
 * decode UTF-8 to UTF-32, so that no index can split a character's bytes. WordWrap and BreakLine
 * share FittingLength, which decides where a line ends.
 */
#include <algorithm>
#include <cstdint>

#include <md5.h>

#include "engine/net/url.h"
#include "engine/scene/log.h"
#include "engine/storage/culture.h"
#include "foundation/net/secret_masking.h"
#include "foundation/utility/unicode.h"
#include "foundation/utility/utility.h"

namespace tandril::BVUtility {
namespace {

constexpr std::u32string_view kWhitespace = U" \t\n\v\f\r";

// Whitespace at index max itself counts, so a word of exactly max characters fits: "hello world"
// with max 5 gives 5. With no whitespace in reach the word is cut at max; when nothing but
// whitespace comes first, the result is 0.
std::size_t FittingLength(std::u32string_view rest, std::size_t max) {
    const std::size_t space = rest.find_last_of(kWhitespace, max);
    if (space == rest.npos) return max;
    const std::size_t wordEnd = rest.find_last_not_of(kWhitespace, space);
    return wordEnd == rest.npos ? 0 : wordEnd + 1;
}

void AppendWrapped(std::u32string& wrapped, std::u32string_view line, std::size_t width) {
    do {
        const std::size_t length = line.size() <= width ? line.size() : FittingLength(line, width);
        wrapped.append(line.substr(0, length)) += U'\n';
        // A length of 0 occurs only before leading whitespace, which is skipped here, so each pass
        // shortens the line.
        line.remove_prefix(std::min(line.size(), line.find_first_not_of(kWhitespace, length)));
    } while (!line.empty());
}

}  // namespace

std::string URLEscape(std::string_view url) {
    // Decode replaces malformed sequences, so only well-formed text survives the round trip
    // unchanged.
    if (Unicode::Encode(Unicode::Decode(url)) == url) return Url::EscapeUri(url);
    Log::Error("BVUtility.URLEscape Exception on URL [{}]: the text is not valid UTF-8", MaskSecrets(url));
    return std::string(url);
}

std::string ShellQuote(std::string_view text) {
    constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@%+=:,./-_";
    // An empty text needs its quotes, or the shell would see no word at all.
    if (!text.empty() && text.find_first_not_of(kPlain) == text.npos) return std::string(text);
    std::string quoted = "'";
    for (const char character : text) {
        if (character == '\'') {
            quoted += R"('\'')";
        } else {
            quoted += character;
        }
    }
    return quoted += '\'';
}

std::string Md5Sum(std::string_view strToEncrypt) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(strToEncrypt.data()), strToEncrypt.size(), digest);
}

std::string NumberWithCommas(int val) {
    return Culture::Grouped(val);
}

std::string ShortenName(std::string_view name, int length) {
    const std::u32string full = Unicode::Decode(name);
    const auto room = static_cast<std::size_t>(std::max(length, 0));
    if (full.size() <= room) return std::string(name);

    const std::size_t space = full.find(U' ');
    const std::size_t initial = full.find_first_not_of(U' ', space);
    // First name, space, initial and full stop take space + 3 characters: "Alice Brown" has its
    // space at 5, so a length of 8 is just enough.
    if (initial == full.npos || space + 3 > room) return Unicode::Encode(full.substr(0, room));
    return Unicode::Encode(full.substr(0, space + 1) + full[initial] + U'.');
}

std::string WordWrap(std::string_view text, int width) {
    // A width of 0 would leave AppendWrapped looping without consuming a word.
    if (width < 1) return std::string(text);
    const std::u32string characters = Unicode::Decode(text);
    std::u32string wrapped;
    for (std::size_t start = 0; start < characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        AppendWrapped(wrapped, std::u32string_view(characters).substr(start, end - start), width);
        start = end + 1;
    }
    return Unicode::Encode(wrapped);
}

int BreakLine(std::string_view text, int pos, int max) {
    return static_cast<int>(FittingLength(Unicode::Decode(text).substr(pos), std::max(max, 0)));
}

}  // namespace tandril::BVUtility
