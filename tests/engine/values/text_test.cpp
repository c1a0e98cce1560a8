/*
 * Checks the text helpers, version parsing and the byte codecs, mostly at their edges. The number
 * and version parsers answer bad text with nullopt, while the Base64 and hex decoders throw
 * std::invalid_argument.
 */
#include "engine/values/text.h"

#include <gtest/gtest.h>

#include "engine/values/bytes.h"
#include "engine/values/version.h"

namespace zv {
namespace {

TEST(Text, SplitsAndReplaces) {
  using Parts = std::vector<std::string>;
  EXPECT_EQ(Split(",a,,b,", ','), (Parts{"", "a", "", "b", ""}));
  EXPECT_EQ(Split(",a,,b,", ',', EmptyParts::Drop), (Parts{"a", "b"}));
  // The replacement holds the pattern itself, so inserted text must not be searched again.
  EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
  EXPECT_EQ(ReplaceAll("a", "", "b"), "a");
}

TEST(Text, ParsesNumbersStrictly) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseLong("-2147483649"), -2'147'483'649);
  EXPECT_EQ(ParseFloat("1.5e2"), 150.0f);
  // 2147483648 is one past the largest 32-bit int.
  for (const char* text : {"", "12x", "1.0", "+-1", "2147483648", "0x10"})
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  for (const char* text : {"nan", "inf", "1,5", "1e99"}) EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
}

TEST(Text, WalksUtf8) {
  EXPECT_EQ(DecodeUtf8("aéờ🐷"), U"aéờ🐷");
  EXPECT_EQ(EncodeUtf8(U"aéờ🐷"), "aéờ🐷");
  EXPECT_EQ(Utf8Prefix("Thời gian", 3), "Thờ");
  // A stray continuation byte, a cut-off sequence, an overlong slash, a surrogate and a byte UTF-8
  // never uses.
  for (const char* bad : {"\x80", "\xE1\xBB", "\xC0\xAF", "\xED\xA0\x80", "\xFF\x80\x80\x80"}) {
    // One U+FFFD is expected per bad byte, and the z shows that decoding picks up again right
    // after them.
    EXPECT_EQ(DecodeUtf8(std::string(bad) + "z"), std::u32string(std::strlen(bad), U'\uFFFD') + U"z");
  }
}

TEST(Version, ComparesPartByPart) {
  EXPECT_LT(Version::Parse("1.9.0").value(), Version::Parse("1.10.0").value());
  // Equal leading parts leave the longer version the greater, so a missing part is not read as 0.
  EXPECT_LT(Version::Parse("1.2").value(), Version::Parse("1.2.0").value());
  EXPECT_EQ(Version::Parse("1.02.3")->ToString(), "1.2.3");
  for (const char* text : {"", "1", "1.x", "1..2", "1.-2", "1.2.3.4.5"})
    EXPECT_EQ(Version::Parse(text), std::nullopt) << text;
}

TEST(Bytes, Base64FollowsRfc4648) {
  const std::pair<const char*, const char*> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, coded] : cases) {
    EXPECT_EQ(ToBase64(AsBytes(plain)), coded);
    EXPECT_EQ(FromBase64(coded), ToBytes(plain));
  }
  EXPECT_EQ(FromBase64(" Zm9v\r\nYg== "), ToBytes("foob"));
  // Missing, excess or misplaced padding, data after padding, and characters outside the alphabet.
  for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9!", "Zm9v----", "Zm9\xC3"}) {
    EXPECT_THROW(FromBase64(text), std::invalid_argument) << text;
  }
}

TEST(Bytes, HexTakesOnlyPairsOfDigits) {
  EXPECT_EQ(ToHex(FromHex("00Ff0a")), "00ff0a");
  for (const char* text : {"0", "0g", "-1", "00 1"}) EXPECT_THROW(FromHex(text), std::invalid_argument) << text;
}

}  // namespace
}  // namespace zv
