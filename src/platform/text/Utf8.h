// UTF-8 helpers shared by the text engine and the text-entry widgets: decode
// to code points (bad bytes become U+FFFD), encode back, and cut whole
// characters off the end of a string.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tf {

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view codepoints);
// Number of characters (code points) in the string.
std::size_t Utf8Length(std::string_view utf8);
// Removes the last character, however many bytes it takes.
void PopLastUtf8Char(std::string& utf8);
// The longest prefix that holds at most `maxChars` characters.
std::string_view Utf8Prefix(std::string_view utf8, std::size_t maxChars);

}  // namespace tf
