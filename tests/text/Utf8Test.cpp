/*
 * Checks that the UTF-8 helpers pop, count and cut by whole characters, and that undecodable bytes
 * become U+FFFD.
 */
#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

namespace tf {
namespace {

TEST(Utf8, PopRemovesOneWholeCharacter) {
  struct Case {
    std::string in, out;
  } cases[] = {{"ab", "a"}, {"aé", "a"}, {"aس", "a"}, {"a€", "a"}, {"a😀", "a"}, {"", ""}};
  for (auto& c : cases) {
    std::string s = c.in;
    PopLastUtf8Char(s);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

TEST(Utf8, RoundTripsAndCountsAndCutsByCharacter) {
  std::string s = "Aé€😀س";
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(s)), s);
  EXPECT_EQ(Utf8Length(s), 5u);
  EXPECT_EQ(Utf8Prefix(s, 3), "Aé€");
  EXPECT_EQ(Utf8Prefix(s, 99), s);
}

TEST(Utf8, BadBytesBecomeReplacementCharacters) {
  // 0xC3 opens a two-byte sequence that the string ends before completing.
  EXPECT_EQ(DecodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));
  // The literal is split because b would otherwise be read as another hex digit of the escape.
  EXPECT_EQ(DecodeUtf8("\xFF"
                       "b"),
            (std::u32string{0xFFFD, U'b'}));
}

}  // namespace
}  // namespace tf
