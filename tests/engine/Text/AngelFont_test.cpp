#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AngelFont.h"
#include "AssertCapture.h"
#include "RecordingGraphics.h"

// These fonts name page pictures that do not exist, so no GL texture is ever made: the
// glyph table, the measuring and the reports can be checked without a GL context.
#include "TestFiles.h"

namespace {

std::string writeFont(const std::string& name, const std::string& text) { return TestFiles::write(name, text); }

std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

const char* const kInheritingFont =
    "<?xml version=\"1.0\"?>\n"
    "<font>\n"
    "  <info face=\"Test\" size=\"12\"/>\n"
    "  <common lineHeight=\"24\" base=\"18\" pages=\"1\"/>\n"
    "  <pages><page id=\"0\" file=\"absent_0.png\"/></pages>\n"
    "  <chars count=\"6\">\n"
    "    <char id=\"65\" x=\"1\" y=\"2\" width=\"10\" height=\"12\" xoffset=\"1\" yoffset=\"3\" xadvance=\"12\" "
    "page=\"0\"/>\n"
    "    <char id=\"66\" x=\"20\"/>\n"
    "    <char id=\"67\" xadvance=\"8\" xoffset=\"0\"/>\n"
    "    <char x=\"40\"/>\n"
    "    <char id=\"201\" xadvance=\"9\" xoffset=\"2\"/>\n"
    "    <char id=\"32\" width=\"0\" height=\"0\" xadvance=\"5\" xoffset=\"0\"/>\n"
    "  </chars>\n"
    "  <kernings count=\"4\">\n"
    "    <kerning first=\"65\" second=\"66\" amount=\"-2\"/>\n"
    "    <kerning second=\"67\"/>\n"
    "    <kerning first=\"66\" second=\"300\" amount=\"5\"/>\n"
    "    <kerning first=\"90\" second=\"65\" amount=\"3\"/>\n"
    "  </kernings>\n"
    "</font>\n";

TEST(AngelFont, absentAttributesRepeatThePreviousCharButTheIdDoesNot) {
  AssertCapture reports;
  AngelFont font(writeFont("inherit.fnt", kInheritingFont).c_str());
  // The only report is the missing page picture.
  EXPECT_EQ(reports.count(), 1);
  EXPECT_TRUE(reports.contains("page picture not loaded"));
  EXPECT_EQ(font.getLineHeight(), 24);
  ASSERT_EQ(font.getPageCount(), 1u);
  EXPECT_EQ(font.getPage(0), nullptr);
  EXPECT_EQ(font.getCharCount(), 6u);

  const CharDescriptor* b = font.findChar('B');
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->id, 66);
  EXPECT_EQ(b->x, 20);
  EXPECT_EQ(b->y, 2);
  EXPECT_EQ(b->width, 10);
  EXPECT_EQ(b->height, 12);
  EXPECT_EQ(b->xoffset, 1);
  EXPECT_EQ(b->yoffset, 3);
  EXPECT_EQ(b->xadvance, 12);
  EXPECT_EQ(b->page, 0);

  const CharDescriptor* c = font.findChar('C');
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->x, 20);
  EXPECT_EQ(c->xoffset, 0);
  EXPECT_EQ(c->xadvance, 8);

  // A char without id is stored under 0 and still inherits the rest.
  const CharDescriptor* zero = font.findChar(0);
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->id, 0);
  EXPECT_EQ(zero->x, 40);
  EXPECT_EQ(zero->xadvance, 8);
}

TEST(AngelFont, kerningPairsAndTheirInheritance) {
  AssertCapture reports;
  AngelFont font(writeFont("kern.fnt", kInheritingFont).c_str());
  const CharDescriptor* a = font.findChar('A');
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->kerning['B'], -2);
  EXPECT_EQ(a->kerning['C'], -2);
  EXPECT_EQ(a->kerning['A'], 0);
  // A pair whose first has no glyph makes no record.
  EXPECT_EQ(font.findChar('Z'), nullptr);
  const CharDescriptor* b = font.findChar('B');
  for (int i = 0; i < 256; ++i) EXPECT_EQ(b->kerning[i], 0) << i;
}

TEST(AngelFont, measuringAddsAdvanceLessOffsetAndKerning) {
  AssertCapture reports;
  AngelFont font(writeFont("measure.fnt", kInheritingFont).c_str());
  struct Case {
    const char* text;
    int width;
  } cases[] = {
      {"", 0},
      {"A", 11},
      {"AB", 11 + 11 - 2},
      {"BA", 22},
      {"AC", 11 + 8 - 2},
      // Line breaks add nothing and break kerning; lines are summed.
      {"A\nB", 22},
      {"A\r\nB", 22},
      // A character without a glyph adds nothing and breaks kerning too.
      {"AxB", 22},
      {"A B", 11 + 5 + 11},
      // Bytes above 127 are characters 128-255.
      {"\xC9", 7},
      {"A\xC9", 18},
  };
  for (const Case& c : cases) EXPECT_EQ(font.getTextWidth(c.text), c.width) << "'" << c.text << "'";
}

TEST(AngelFont, idsAreStoredUnderTheir16BitValueAndLaterOnesReplace) {
  AssertCapture reports;
  AngelFont font(writeFont("ids.fnt",
                           "<font><common lineHeight=\"10\"/><pages/><chars>"
                           "<char id=\"65\" xadvance=\"5\" page=\"0\"/>"
                           "<char id=\"66\" xadvance=\"5\" page=\"0\"/>"
                           "<char id=\"66\" xadvance=\"9\" page=\"0\"/>"
                           "<char id=\"65601\" xadvance=\"7\" page=\"0\"/>"
                           "</chars></font>")
                     .c_str());
  const CharDescriptor* a = font.findChar(65);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->id, 65601);
  EXPECT_EQ(font.getCharCount(), 2u);
  // A record whose id is not the character is not measured.
  EXPECT_EQ(font.getTextWidth("A"), 0);
  EXPECT_EQ(font.getTextWidth("B"), 9);
}

TEST(AngelFont, malformedFilesGiveReportsAndAnEmptyOrPartialFont) {
  struct Case {
    const char* name;
    const char* text;
    const char* report;  // null: no report expected
    size_t chars;
    int lineHeight;
    size_t pages;
  } cases[] = {
      {"noroot.fnt", "<other><chars><char id=\"65\"/></chars></other>", "no font element", 0, 0, 0},
      {"nocommon.fnt", "<font><pages/><chars><char id=\"65\" xadvance=\"4\"/></chars></font>", "no common element",
       1, 0, 0},
      {"nopages.fnt", "<font><common lineHeight=\"9\"/><chars><char id=\"65\"/></chars></font>",
       "no pages element", 1, 9, 0},
      {"nochars.fnt", "<font><common lineHeight=\"9\"/><pages/></font>", "no chars element", 0, 9, 0},
      {"nofile.fnt", "<font><common lineHeight=\"9\"/><pages><page id=\"0\"/></pages><chars/></font>",
       "page without file", 0, 9, 1},
      {"badpage.fnt",
       "<font><common lineHeight=\"9\"/><pages/><chars><char id=\"65\" page=\"3\" xadvance=\"4\"/></chars></font>",
       "char on a page that does not exist", 1, 9, 0},
      {"broken.fnt", "<font><common lineHeight=\"9\"/>", nullptr, 0, 0, 0},
  };
  for (const Case& c : cases) {
    AssertCapture reports;
    AngelFont font(writeFont(c.name, c.text).c_str());
    if (c.report) {
      EXPECT_TRUE(reports.contains(c.report)) << c.name;
    } else {
      EXPECT_EQ(reports.count(), 0) << c.name;
    }
    EXPECT_EQ(font.getCharCount(), c.chars) << c.name;
    EXPECT_EQ(font.getLineHeight(), c.lineHeight) << c.name;
    EXPECT_EQ(font.getPageCount(), c.pages) << c.name;
    // Nothing here may crash, drawing included.
    font.releaseGLResources();
    font.reloadGLResources();
  }
}

TEST(AngelFont, unreadableFileIsAnEmptyFontWithoutReport) {
  AssertCapture reports;
  AngelFont font("no/such/font.fnt");
  EXPECT_EQ(reports.count(), 0);
  EXPECT_EQ(font.getLineHeight(), 0);
  EXPECT_EQ(font.getCharCount(), 0u);
  EXPECT_EQ(font.getTextWidth("anything"), 0);
  std::string wrapped;
  font.wrapText("a b c", wrapped, 0);
  EXPECT_EQ(wrapped, "a b c");
}

// Metrics near the ends of the int range are cut down to what a page picture could hold when
// the file is read (and reported); measuring and laying out long texts stays within int.
TEST(AngelFont, hostileMetricsAreHeldWithinTheirRangeAndSumsWithinInt) {
  AssertCapture reports;
  AngelFont font("tests/data/text/HostileMetrics.fnt");
  EXPECT_GT(reports.count(), 0);
  EXPECT_EQ(font.getLineHeight(), 1 << 15);
  struct Case {
    std::string text;
    int width;
  };
  // A: advance 32768 less offset -32768, kerning A-A 2000000000 kept as its 16-bit pattern;
  // B stands on a page that does not exist: measured, never drawn; C: -32768 - 1.
  const int16_t kernAA = static_cast<int16_t>(2000000000);
  const Case cases[] = {{"A", 65536},        {"B", 7},    {"AB", 65543},
                        {"AA", 131072 + kernAA}, {"C", -32769}, {repeat("AB", 40000), INT32_MAX},
                        {std::string(70000, 'C'), INT32_MIN}};
  for (const Case& c : cases) EXPECT_EQ(c.width, font.getTextWidth(c.text)) << c.text.substr(0, 3) << c.text.size();

  RecordingGraphics graphics;
  const std::string lines = repeat("AB", 40000) + "\nB\nC";
  const int aligns[] = {0, 1, 2, 4};
  for (int h : aligns) {
    for (int v : aligns) {
      font.drawTextInRect(&graphics, Rect(INT32_MAX - 10, INT32_MIN + 10, INT32_MAX, INT32_MAX), lines, Color(), h, v,
                          false);
    }
  }
  font.drawText(&graphics, INT32_MAX, INT32_MIN, lines, Color());
  EXPECT_TRUE(graphics.draws.empty());
}

// Each page is a picture to load: a file listing hundreds of them is read up to the limit,
// and glyphs on the pages left out are measured but not drawn.
TEST(AngelFont, pagesPastTheLimitAreNotRead) {
  AssertCapture reports;
  AngelFont font("tests/data/text/ManyPages.fnt");
  EXPECT_EQ(AngelFont::kMaxPages, font.getPageCount());
  EXPECT_TRUE(reports.contains("more pages than a font can have"));
  EXPECT_TRUE(reports.contains("char on a page that does not exist"));
  EXPECT_EQ(11, font.getTextWidth("AB"));
  RecordingGraphics graphics;
  font.drawText(&graphics, 0, 0, "AB", Color());
  ASSERT_EQ(1u, graphics.draws.size());
  EXPECT_EQ(font.getPage(0), graphics.draws[0].texture);
}

}  // namespace
