/*
 * Checks how text becomes colours and rectangles, both through StringUtils directly and through
 * TinyXML attribute queries, along with the plain rules of those value types. The parser cases are
 * tables of input and expected result, and malformed text yields a fixed fallback instead of an
 * error. The attribute case builds an element in memory and shows that a missing attribute and a
 * malformed one are handled differently.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include "Color.h"
#include "Rect.h"
#include "StringUtils.h"
#include "TinyXmlReaders.h"
#include "UVRect.h"

namespace {

struct ColorCase {
  const char* text;
  Color expected;
};

class ParseColor : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ParseColor, givesBytesOrOpaqueWhite) {
  Color c = StringUtils::parseColor(GetParam().text);
  EXPECT_EQ(c, GetParam().expected) << GetParam().text << " -> " << int(c.r) << "," << int(c.g) << ","
                                    << int(c.b) << "," << int(c.a);
}

// The text needs the word Color, an opening bracket before the closing one, and exactly four
// comma-separated parts; otherwise the result is opaque white. Parts are cut to one byte, so 300
// becomes 300 - 256 = 44 and -1 becomes 255. A part without digits, even an empty one, counts as 0
// and does not trigger the fallback.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseColor,
    ::testing::Values(ColorCase{"Color(255,0,0,255)", Color(255, 0, 0, 255)},
                      ColorCase{"  Color ( 10, 20, 30, 40 )", Color(10, 20, 30, 40)},
                      ColorCase{"Color(1,2,3)", Color::white}, ColorCase{"Color(1,2,3,4,5)", Color::white},
                      ColorCase{"Color(300,0,0,255)", Color(44, 0, 0, 255)},
                      ColorCase{"Color(-1,0,0,0)", Color(255, 0, 0, 0)},
                      ColorCase{"Rect(1,2,3,4)", Color::white}, ColorCase{"", Color::white},
                      ColorCase{"Color)1,2,3,4(", Color::white},
                      ColorCase{"my Color is (1,2,3,4)", Color(1, 2, 3, 4)},
                      ColorCase{"Color(a,,3,4)", Color(0, 0, 3, 4)}));

struct RectCase {
  const char* text;
  int x, y, width, height;
};

class ParseRect : public ::testing::TestWithParam<RectCase> {};

TEST_P(ParseRect, givesFieldsOrZeroRectangle) {
  Rect r = StringUtils::parseRect(GetParam().text);
  EXPECT_EQ(r.x, GetParam().x);
  EXPECT_EQ(r.y, GetParam().y);
  EXPECT_EQ(r.width, GetParam().width);
  EXPECT_EQ(r.height, GetParam().height);
  EXPECT_EQ(r.z, 0);
}

// A number ends at its first foreign character, so 12px gives 12, and letters alone give 0. A
// wrong part count, wrong word or reversed brackets give the zero rectangle.
INSTANTIATE_TEST_SUITE_P(Texts, ParseRect,
                         ::testing::Values(RectCase{"Rect(1,2,3,4)", 1, 2, 3, 4},
                                           RectCase{"Rect)1,2,3,4(", 0, 0, 0, 0},
                                           RectCase{"Rect(a,b,e,f)", 0, 0, 0, 0},
                                           RectCase{"Rect(-5, 12px,3,4)", -5, 12, 3, 4},
                                           RectCase{"Rect(1,2,3)", 0, 0, 0, 0},
                                           RectCase{"Color(1,2,3,4)", 0, 0, 0, 0}));

TEST(Rect, containsExcludesRightAndBottomEdges) {
  Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.contains(0, 0));
  EXPECT_TRUE(r.contains(9, 9));
  EXPECT_FALSE(r.contains(10, 5));
  EXPECT_FALSE(r.contains(5, 10));
  EXPECT_FALSE(r.contains(-1, 5));
  // With a width of 0 the left edge is also the excluded right edge, so no point is inside.
  EXPECT_FALSE(Rect(0, 0, 0, 10).contains(0, 0));
}

TEST(Rect, containsStaysRightForRectanglesReachingPastTheIntRange) {
  // The right edge is 2000000000 + 1000000000 = 3000000000, which does not fit a 32-bit int; a sum
  // made in int would overflow and lose the point tested next.
  Rect wide(2000000000, 2000000000, 1000000000, 1000000000);
  EXPECT_TRUE(wide.contains(2100000000, 2100000000));
  EXPECT_FALSE(wide.contains(1999999999, 2100000000));
}

TEST(UVRect, constructorTakesLeftTopRightBottom) {
  UVRect uv(1.0f, 2.0f, 3.0f, 4.0f);
  EXPECT_FALSE(uv.flag);
  EXPECT_EQ(uv.left, 1.0f);
  EXPECT_EQ(uv.top, 2.0f);
  EXPECT_EQ(uv.right, 3.0f);
  EXPECT_EQ(uv.bottom, 4.0f);
}

TEST(Color, namedColoursAndLayout) {
  EXPECT_EQ(Color::black, Color(0, 0, 0, 255));
  EXPECT_EQ(Color::transparentWhite, Color(255, 255, 255, 0));
  EXPECT_EQ(Color(), Color::white);
  Color c(1, 2, 3, 4);
  uint32_t word;
  static_assert(sizeof(Color) == 4, "Color is four bytes");
  memcpy(&word, &c, 4);
  // Red lies first in memory, so on a little-endian machine it is the lowest byte of the word: 1,
  // 2, 3, 4 reads as 0x04030201.
  EXPECT_EQ(word, 0x04030201u);
}

TEST(TinyXmlReaders, missingAttributeLeavesDestinationAndMalformedGivesFallback) {
  TiXmlElement element("Widget");
  element.SetAttribute("bounds", "Rect(1,2,3,4)");
  element.SetAttribute("bad", "nonsense");
  element.SetAttribute("color", "Color(1,2,3,4)");

  Rect bounds(9, 9, 9, 9);
  // parseRect yields a z of 0, so the 5 set here shows whether the reader leaves z alone.
  bounds.z = 5;
  EXPECT_EQ(element.QueryValueAttribute("bounds", &bounds), TIXML_SUCCESS);
  EXPECT_EQ(bounds.x, 1);
  EXPECT_EQ(bounds.height, 4);
  EXPECT_EQ(bounds.z, 5) << "the layer is kept";

  Rect untouched(7, 7, 7, 7);
  EXPECT_EQ(element.QueryValueAttribute("absent", &untouched), TIXML_NO_ATTRIBUTE);
  EXPECT_EQ(untouched.x, 7);

  // Malformed text still counts as success and overwrites the 7 with the fallback, so the return
  // code tells presence, not validity.
  EXPECT_EQ(element.QueryValueAttribute("bad", &untouched), TIXML_SUCCESS);
  EXPECT_EQ(untouched.x, 0);

  Color color = Color::black;
  EXPECT_EQ(element.QueryValueAttribute("color", &color), TIXML_SUCCESS);
  EXPECT_EQ(color, Color(1, 2, 3, 4));
  EXPECT_EQ(element.QueryValueAttribute("bad", &color), TIXML_SUCCESS);
  EXPECT_EQ(color, Color::white);
  // Set back to black, since the previous query left white and an untouched destination could not
  // be told from a fallback.
  color = Color::black;
  EXPECT_EQ(element.QueryValueAttribute("absent", &color), TIXML_NO_ATTRIBUTE);
  EXPECT_EQ(color, Color::black);
}

}  // namespace
