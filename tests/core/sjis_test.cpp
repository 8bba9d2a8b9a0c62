/*
 * Tests the CP932 conversions: names round-trip byte for byte, including half-width katakana,
 * characters found only in code page 932 and plain ASCII, while characters or bytes with no code
 * are reported as failures, never replaced.
 */
#include "core/sjis.h"

#include <gtest/gtest.h>

namespace pg {
namespace {

TEST(Cp932Test, NamesRoundTripByteForByte) {
  struct Case {
    const char* utf8;
    std::string cp932;
  };
  const Case cases[] = {
      {"サクラ", "\x83\x54\x83\x4e\x83\x89"},  // full-width katakana
      {"ﾊﾟﾄﾞｯｸ", "\xca\xdf\xc4\xde\xaf\xb8"},  // half-width katakana
      {"①髙№", "\x87\x40\xfb\xfc\x87\x82"},    // only in code page 932
      {"～－∥", "\x81\x60\x81\x7c\x81\x61"},   // where 932 differs from JIS
      {"A1,\\~", "A1,\\~"},                    // plain ASCII stays itself
  };
  for (const Case& c : cases) {
    const std::optional<std::string> bytes = EncodeCp932(c.utf8);
    ASSERT_TRUE(bytes) << c.utf8;
    EXPECT_EQ(*bytes, c.cp932) << c.utf8;
    EXPECT_EQ(DecodeCp932(*bytes), std::optional<std::string>(c.utf8)) << c.utf8;
  }
}

TEST(Cp932Test, CharactersWithoutACodeAreErrorsNotSubstitutions) {
  // Each input holds a character with no CP932 code or is not valid UTF-8, so both the encoder and
  // the check refuse it.
  for (const char* utf8 : {"馬😀", "한", "\xff"}) {
    EXPECT_FALSE(EncodeCp932(utf8)) << utf8;
    EXPECT_FALSE(IsCp932Encodable(utf8)) << utf8;
  }
  // Each byte string is one CP932 cannot decode, so decoding gives no value instead of a
  // replacement character.
  for (std::string bytes :
       {std::string("\x83"), std::string("\x81\x20"), std::string("A\xa0"), std::string("\xfd")}) {
    EXPECT_FALSE(DecodeCp932(bytes)) << bytes;
  }
}

}  // namespace
}  // namespace pg
