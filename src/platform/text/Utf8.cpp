/*
 * Decoding, counting and prefix cutting all step through DecodeOne, so they agree on what one
 * character is even where bytes are malformed. Encoding and removing the last character work on
 * their own, from code point ranges and from continuation bytes.
 */
#include "platform/text/Utf8.h"

namespace tf {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one character at `i` and advances `i` past it.
char32_t DecodeOne(std::string_view s, std::size_t& i) {
  auto c = static_cast<unsigned char>(s[i++]);
  // The lead byte's high bits give the number of bytes to follow; a stray continuation byte or one
  // from 0xF8 up gives -1.
  int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  if (extra < 0) return kReplacement;
  char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks a sequence is not consumed, so E2 82 41 decodes to U+FFFD and then 'A'.
    if (i >= s.size() || !IsContinuation(static_cast<unsigned char>(s[i]))) return kReplacement;
    // C3 A9 starts as 3, and (3 << 6) | 0x29 makes U+00E9.
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp > 0x10FFFF ? kReplacement : cp;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  // Each character uses at least one byte, so this reservation is enough.
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) out.push_back(DecodeOne(utf8, i));
  return out;
}

std::string EncodeUtf8(std::u32string_view codepoints) {
  std::string out;
  for (char32_t c : codepoints) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // U+20AC becomes E2 82 AC.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::size_t Utf8Length(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size(); ++n) DecodeOne(utf8, i);
  return n;
}

void PopLastUtf8Char(std::string& utf8) {
  if (utf8.empty()) return;
  std::size_t end = utf8.size() - 1;
  // Step back over at most three continuation bytes to the lead byte.
  for (int k = 0; k < 3 && end > 0 && IsContinuation(static_cast<unsigned char>(utf8[end])); ++k) --end;
  utf8.erase(end);
}

std::string_view Utf8Prefix(std::string_view utf8, std::size_t maxChars) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < maxChars && i < utf8.size(); ++n) DecodeOne(utf8, i);
  // The result views the caller's bytes and must not outlive them.
  return utf8.substr(0, i);
}

}  // namespace tf
