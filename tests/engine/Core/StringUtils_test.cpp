/*
 * Fixes the exact results of the text helpers, mainly at their edges: empty or null input, partly
 * numeric text, and bytes outside ASCII. Functions that fill a caller's list or string are given
 * one with content, to show whether they append or replace.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "StringUtils.h"

namespace {

// Starts from an empty list, since split() adds to what it is given.
std::vector<std::string> splitOf(const std::string& text) {
  std::vector<std::string> out;
  StringUtils::split(text, out, ',');
  return out;
}

TEST(StringUtils, splitKeepsEmptyPiecesAndAppends) {
  using V = std::vector<std::string>;
  EXPECT_EQ(splitOf("a,,b"), (V{"a", "", "b"}));
  EXPECT_EQ(splitOf("a,"), (V{"a", ""}));
  EXPECT_EQ(splitOf(""), (V{""}));
  EXPECT_EQ(splitOf("abc"), (V{"abc"}));
  std::vector<std::string> out{"kept"};
  StringUtils::split("x,y", out, ',');
  EXPECT_EQ(out, (V{"kept", "x", "y"}));
}

TEST(StringUtils, numberAndWordConversions) {
  EXPECT_EQ(StringUtils::toInt(nullptr, 7), 7);
  // Only a null pointer yields the default in toInt(); text without a number gives 0. toFloat()
  // differs and returns the default for such text.
  EXPECT_EQ(StringUtils::toInt("abc", 7), 0);
  EXPECT_EQ(StringUtils::toInt("12px", 7), 12);
  EXPECT_EQ(StringUtils::toInt("  -3", 7), -3);
  EXPECT_FLOAT_EQ(StringUtils::toFloat("", 2.5f), 2.5f);
  EXPECT_FLOAT_EQ(StringUtils::toFloat("x", 2.5f), 2.5f);
  EXPECT_FLOAT_EQ(StringUtils::toFloat("1.5x", 2.5f), 1.5f);
  EXPECT_EQ(StringUtils::toString(-42), "-42");
}

TEST(StringUtils, toBoolTakesExactlyThreeWords) {
  struct Case {
    const char* text;
    bool expected;
  } cases[] = {{"1", true},      {"true", true},  {"yes", true}, {"TRUE", false},
               {"yes ", false},  {"0", false},    {"", false},   {"True", false}};
  for (const Case& c : cases) EXPECT_EQ(StringUtils::toBool(c.text), c.expected) << c.text;
}

TEST(StringUtils, upperFindAllCountWordsReplace) {
  EXPECT_EQ(StringUtils::toUpper("abc-Z\xE9"), "ABC-Z\xE9");
  std::vector<int> positions{99};
  StringUtils::findAll("a.b.c", positions, '.');
  // The 99 is gone: unlike split(), findAll() replaces the old content.
  EXPECT_EQ(positions, (std::vector<int>{1, 3}));
  EXPECT_EQ(StringUtils::countWords(""), 1);
  EXPECT_EQ(StringUtils::countWords("two words"), 2);
  // Counts spaces plus one, so two spaces make three words and an empty text makes one.
  EXPECT_EQ(StringUtils::countWords("  "), 3);
  std::string out = "old";
  StringUtils::replaceChar("a\\b\\c", out, '\\', '/');
  EXPECT_EQ(out, "a/b/c");
  EXPECT_EQ(StringUtils::copyString("same"), "same");
}

TEST(StringUtils, wideTextFromCodePageAndToUtf8) {
  // The bytes are read as Windows-1252, where 80 is U+20AC and 9F is U+0178; Latin-1 would give
  // control characters.
  std::wstring wide = StringUtils::toWideString(std::string("A\x80\xE9\x9F", 4));
  ASSERT_EQ(wide.size(), 4u);
  EXPECT_EQ(wide[0], L'A');
  EXPECT_EQ(static_cast<uint32_t>(wide[1]), 0x20ACu);  // euro sign
  EXPECT_EQ(static_cast<uint32_t>(wide[2]), 0xE9u);
  EXPECT_EQ(static_cast<uint32_t>(wide[3]), 0x178u);
  // The length is passed so that the zero byte is part of the string; conversion stops there.
  EXPECT_EQ(StringUtils::toWideString(std::string("ab\0cd", 5)), L"ab");
  EXPECT_EQ(StringUtils::toUtf8(wide), "A\xE2\x82\xAC\xC3\xA9\xC5\xB8");
}

TEST(StringUtils, toUtf8ThrowsOnUnpairedSurrogate) {
  std::wstring bad(1, static_cast<wchar_t>(0xD800));
  EXPECT_ANY_THROW(StringUtils::toUtf8(bad));
  // Beyond U+10FFFF there is no character at all: refused, not folded onto another one.
  std::wstring beyond(1, static_cast<wchar_t>(0x110041));
  // 0x110041 lies 0x41 past the end of the range, so wrapping round would turn it into "A".
  EXPECT_ANY_THROW(StringUtils::toUtf8(beyond));
  // The wchar_t must be wider than 16 bits for this value to fit in one element.
  EXPECT_EQ(StringUtils::toUtf8(std::wstring(1, static_cast<wchar_t>(0x1F600))), "\xF0\x9F\x98\x80");
}

}  // namespace
