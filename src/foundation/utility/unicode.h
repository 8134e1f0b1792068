#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 throughout; these are for the routines that count or alter single characters.
namespace tandril::Unicode {

/// A malformed sequence becomes the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);

}  // namespace tandril::Unicode
