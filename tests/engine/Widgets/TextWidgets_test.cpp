/*
 * Builds ColorWall, Label, TextLabel and TextLabelEx widgets, directly or from XML elements, and
 * checks their layout and what they draw on a recording canvas and font. The fixture's font makes
 * each character 10 wide and 20 high, so positions can be worked out by hand. Text names such as
 * TEST_ONE_LINE are looked up, here to "abcde". initFromXml hands back a new object that the test
 * wraps in a unique_ptr, or null when the input is unusable. The font's list of draws is cleared
 * before a render so that only that render is counted.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "AssertCapture.h"
#include "FakeGameApp.h"
#include "FixedWidthFont.h"
#include "RecordingGraphics.h"
#include "ResourceManager.h"
#include "Widgets/ColorWall.h"
#include "Widgets/Label.h"
#include "Widgets/TextLabel.h"
#include "Widgets/TextLabelEx.h"


namespace {

class TextWidgetsTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so resources_ exists before the font is handed
  // to it. The manager frees the font; font_ is only a view for reading the recorded draws.
  TextWidgetsTest() : font_(new FixedWidthFont(10, 20)) { resources_.addFont("fixed", font_); }

  FakeGameApp app_;
  ResourceManager resources_;
  FixedWidthFont* font_;  // owned by resources_
};

}  // namespace

TEST(ColorWall, startsTransparentAndLetsTheMouseThrough) {
  kge::ColorWall wall(1, Color(10, 20, 30, 200), 300);
  EXPECT_EQ(0, wall.getAlpha());
  EXPECT_FALSE(wall.isEnabled());
}

// fadeOut covers what lies behind: alpha rises to the colour's own 200, so after 150 of 300 it is
// 200 * 150 / 300 = 100. The wall is enabled from the first moment of fadeOut and disabled only
// once fadeIn has brought alpha back to 0.
TEST(ColorWall, fadeOutCatchesTheMouseFromItsStartAndFadeInReleasesItAtTheEnd) {
  kge::ColorWall wall(1, Color(10, 20, 30, 200), 300);
  wall.fadeOut();
  EXPECT_TRUE(wall.isEnabled());
  wall.update(150, nullptr);
  EXPECT_EQ(100, wall.getAlpha());
  wall.update(150, nullptr);
  EXPECT_EQ(200, wall.getAlpha());
  EXPECT_TRUE(wall.isEnabled());
  wall.fadeIn();
  wall.update(150, nullptr);
  EXPECT_EQ(100, wall.getAlpha());
  EXPECT_TRUE(wall.isEnabled());
  wall.update(150, nullptr);
  EXPECT_EQ(0, wall.getAlpha());
  EXPECT_FALSE(wall.isEnabled());
}

TEST(ColorWall, clearColourEndsDisabledAndZeroDurationDecidesAtOnce) {
  // At the end of a fade the final alpha decides, not the direction: this colour's alpha is 0, so
  // even a finished fadeOut leaves the wall disabled.
  kge::ColorWall clear(1, Color(0, 0, 0, 0), 300);
  clear.fadeOut();
  clear.update(300, nullptr);
  EXPECT_EQ(0, clear.getAlpha());
  EXPECT_FALSE(clear.isEnabled());

  kge::ColorWall instant(1, Color(0, 0, 0, 255), 0);
  instant.fadeOut();  // ends inside its start, alpha unchanged
  EXPECT_EQ(0, instant.getAlpha());
  EXPECT_FALSE(instant.isEnabled());
}

TEST(ColorWall, drawsItsRectangleWithTheCurrentAlpha) {
  kge::ColorWall wall(1, Color(10, 20, 30, 200), 100);
  wall.setRect(5, 6, 300, 200);
  wall.fadeOut();
  wall.update(50, nullptr);
  RecordingGraphics canvas;
  wall.render(&canvas, nullptr);
  ASSERT_EQ(1u, canvas.fills.size());
  // The fill starts at (0, 0) and not at (5, 6), because a widget draws relative to its own
  // corner.
  EXPECT_EQ(0, canvas.fills[0].x);
  EXPECT_EQ(300, canvas.fills[0].width);
  EXPECT_EQ(200, canvas.fills[0].height);
  EXPECT_EQ(Color(10, 20, 30, 100), canvas.fills[0].color);
}

TEST(ColorWall, fromXmlWithDefaults) {
  TiXmlDocument doc;
  doc.Parse("<Root><ColorWall/><ColorWall id='4' color='Color(1,2,3,4)' fadeInTime='50' rect='Rect(1,2,3,4)'/></Root>");
  std::unique_ptr<kge::ColorWall> plain(kge::ColorWall::initFromXml(doc.RootElement()->FirstChildElement()));
  ASSERT_TRUE(plain);
  EXPECT_EQ(-1, plain->getId());
  EXPECT_EQ(Color(0, 0, 0, 255), plain->getColor());
  EXPECT_EQ(300, plain->getFadeTime());
  std::unique_ptr<kge::ColorWall> full(
      kge::ColorWall::initFromXml(doc.RootElement()->FirstChildElement()->NextSiblingElement()));
  EXPECT_EQ(4, full->getId());
  EXPECT_EQ(50, full->getFadeTime());
  EXPECT_EQ(3, full->getBounds().width);
  EXPECT_EQ(nullptr, kge::ColorWall::initFromXml(nullptr));
}

TEST_F(TextWidgetsTest, labelCentresOneLineInBothDirections) {
  kge::Label label(1, "TEST_ONE_LINE", Rect(0, 0, 200, 100), font_, Color(), kge::Label::CENTERED,
                   kge::Label::CENTERED);
  ASSERT_EQ(1u, label.getLines().size());
  // (200 - 50) / 2 = 75 across and (100 - 20) / 2 = 40 down.
  EXPECT_EQ(75, label.getLines()[0].x);
  EXPECT_EQ(40, label.getLines()[0].y);
  EXPECT_EQ("abcde", label.getLines()[0].text);
  // The rectangle is used for laying out the lines; the widget's own bounds keep a width of 0.
  EXPECT_EQ(0, label.getBounds().width);
}

TEST_F(TextWidgetsTest, labelTallerThanItsRectangleExtendsBothWaysWhenCentred) {
  // A width of 15 holds one letter, so the seven letters take 7 * 20 = 140 in a height of 100.
  // Centring starts at (100 - 140) / 2 = -20, and the last line is at -20 + 6 * 20 = 100.
  kge::Label label(1, "TEST_SEVEN", Rect(0, 0, 15, 100), font_, Color(), kge::Label::LEFT, kge::Label::CENTERED);
  ASSERT_EQ(7u, label.getLines().size());
  EXPECT_EQ(-20, label.getLines()[0].y);
  EXPECT_EQ(100, label.getLines()[6].y);
  EXPECT_EQ("g", label.getLines()[6].text);
}

TEST_F(TextWidgetsTest, labelAlignmentsTable) {
  struct Case {
    const char* horizontal;
    const char* vertical;
    int x;
    int y;
  };
  // "abcde" is 50 wide and 20 high in a 200 x 100 rectangle at (10, 5).
  const std::vector<Case> cases = {
      {"LEFT", "TOP", 10, 5},     {"RIGHT", "BOTTOM", 160, 85}, {"CENTER", "CENTER", 85, 45},
      {"Left", "top", 85, 45},    {"", "", 85, 45},
  };
  // RIGHT gives 10 + 200 - 50 = 160 and BOTTOM 5 + 100 - 20 = 85. Keywords are case sensitive:
  // "Left" and "top" are not recognised and centre the text, as a missing attribute does.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.horizontal) + "/" + c.vertical);
    TiXmlElement element("Label");
    element.SetAttribute("text", "TEST_ONE_LINE");
    element.SetAttribute("font", "fixed");
    element.SetAttribute("rect", "Rect(10,5,200,100)");
    if (*c.horizontal) element.SetAttribute("horizontalAlignment", c.horizontal);
    if (*c.vertical) element.SetAttribute("verticalAlignment", c.vertical);
    std::unique_ptr<kge::Label> label(kge::Label::initFromXml(&element, &resources_));
    ASSERT_TRUE(label);
    ASSERT_EQ(1u, label->getLines().size());
    EXPECT_EQ(c.x, label->getLines()[0].x);
    EXPECT_EQ(c.y, label->getLines()[0].y);
  }
}

TEST_F(TextWidgetsTest, labelFromXmlNeedsATextAndAKnownFont) {
  TiXmlDocument doc;
  doc.Parse("<Root><Label id='3' x='7' y='8' text='TEST_BREAKS' font='fixed' color='Color(1,2,3,4)'/>"
            "<Label font='fixed'/><Label text='TEST_YES'/><Label text='TEST_YES' font='nope'/></Root>");
  TiXmlElement* element = doc.RootElement()->FirstChildElement();
  std::unique_ptr<kge::Label> label(kge::Label::initFromXml(element, &resources_));
  ASSERT_TRUE(label);
  EXPECT_EQ(3, label->getId());
  EXPECT_EQ(7, label->getBounds().x);
  EXPECT_EQ(Color(1, 2, 3, 4), label->getColor());
  ASSERT_EQ(2u, label->getLines().size());  // the line feed of the label text is kept
  EXPECT_EQ("bottom", label->getLines()[1].text);
  // The siblings lack, in turn, the text, the font attribute and a registered font; each must give
  // null.
  for (element = element->NextSiblingElement(); element; element = element->NextSiblingElement()) {
    EXPECT_EQ(nullptr, kge::Label::initFromXml(element, &resources_));
  }
  EXPECT_EQ(nullptr, kge::Label::initFromXml(doc.RootElement()->FirstChildElement(), nullptr));
}

TEST_F(TextWidgetsTest, labelDrawsItsLinesInItsColour) {
  kge::Label label(1, "TEST_BREAKS", Rect(0, 0, 100, 40), font_, Color(9, 9, 9, 9), kge::Label::LEFT,
                   kge::Label::TOP);
  RecordingGraphics canvas;
  font_->drawn.clear();
  label.render(&canvas, nullptr);
  ASSERT_EQ(2u, font_->drawn.size());
  EXPECT_EQ(20, font_->drawn[1].y);
  EXPECT_EQ(Color(9, 9, 9, 9), font_->drawn[1].color);
}

TEST_F(TextWidgetsTest, textLabelAlignmentKeywords) {
  struct Case {
    const char* keyword;
    int x;
    int y;
  };
  // "abcde" (50 wide, 20 high) in a 200 x 100 label: RIGHT centres across at the top.
  const std::vector<Case> cases = {
      {"RIGHT", 75, 0}, {"CENTER", 75, 40}, {"center", 75, 40}, {"LEFT", 0, 0}, {"", 0, 0}, {"BOTTOM", 0, 0},
  };
  // This class reads its keyword differently from Label: an unknown or missing one puts the text
  // at the top left instead of centring it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    TiXmlElement element("Text");
    element.SetAttribute("font", "fixed");
    element.SetAttribute("label", "TEST_ONE_LINE");
    element.SetAttribute("labelRect", "Rect(0,0,200,100)");
    if (*c.keyword) element.SetAttribute("alignment", c.keyword);
    // Seen colours: a transparent background or shadow is not drawn at all.
    TiXmlElement colors("Color");
    colors.SetAttribute("background", "Color(10,20,30,255)");
    colors.SetAttribute("shadow", "Color(0,0,0,128)");
    element.InsertEndChild(colors);
    std::unique_ptr<TextLabel> label(TextLabel::initFromXml(&element, &resources_));
    ASSERT_TRUE(label);
    font_->drawn.clear();
    RecordingGraphics canvas;
    label->render(&canvas, nullptr);
    // The shadow is drawn first and the text over it, so index 1 is the text.
    ASSERT_EQ(2u, font_->drawn.size());
    EXPECT_EQ(c.x, font_->drawn[1].x);
    EXPECT_EQ(c.y, font_->drawn[1].y);
    EXPECT_EQ(c.y + 2, font_->drawn[0].y);  // the shadow
    ASSERT_EQ(1u, canvas.fills.size());
    EXPECT_EQ(c.x, canvas.fills[0].x);  // the background moves with the text
  }
}

TEST_F(TextWidgetsTest, textLabelSkipsOnlyTheFullyTransparentBackgroundAndShadow) {
  struct Case {
    int backgroundAlpha;
    int shadowAlpha;
    size_t fills;
    size_t texts;  // shadow and text
  };
  // Alpha 1 already counts as drawn; only exactly 0 skips the call.
  const std::vector<Case> cases = {{0, 0, 0, 1}, {1, 0, 1, 1}, {0, 1, 0, 2}, {255, 255, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.backgroundAlpha) + "/" + std::to_string(c.shadowAlpha));
    TextLabel label("abc", font_, 0, Color(255, 255, 255, 255), Color(40, 50, 60, static_cast<uint8_t>(c.backgroundAlpha)),
                    Color(0, 0, 0, static_cast<uint8_t>(c.shadowAlpha)));
    label.setRect(0, 0, 100, 30);
    font_->drawn.clear();
    RecordingGraphics canvas;
    label.render(&canvas, nullptr);
    EXPECT_EQ(c.fills, canvas.fills.size());
    ASSERT_EQ(c.texts, font_->drawn.size());
    EXPECT_EQ(Color(255, 255, 255, 255), font_->drawn.back().color) << "the text itself comes last";
  }
}

TEST_F(TextWidgetsTest, textLabelWrapsOnlyWithARectangleWidth) {
  TiXmlDocument doc;
  doc.Parse("<Root><T font='fixed' label='TEST_SEVEN' labelRect='Rect(1,2,0,0)'/>"
            "<T font='fixed' label='TEST_SEVEN' labelRect='Rect(1,2,15,50)'>"
            "<Color label='Color(1,1,1,1)' background='Color(2,2,2,2)' shadow='Color(3,3,3,3)'/></T>"
            "<T font='fixed'/></Root>");
  TiXmlElement* element = doc.RootElement()->FirstChildElement();
  std::unique_ptr<TextLabel> flat(TextLabel::initFromXml(element, &resources_));
  // A rectangle width of 0 turns wrapping off and keeps the text on one line. With a width of 15 a
  // line break replaces each space. An element with no label still gives a widget, with an empty
  // text.
  EXPECT_EQ("a b c d e f g", flat->getText());
  EXPECT_EQ(Color(255, 255, 255, 255), flat->getLabelColor());
  EXPECT_EQ(Color(0, 0, 0, 0), flat->getBackgroundColor());
  element = element->NextSiblingElement();
  std::unique_ptr<TextLabel> wrapped(TextLabel::initFromXml(element, &resources_));
  EXPECT_EQ("a\nb\nc\nd\ne\nf\ng", wrapped->getText());
  EXPECT_EQ(1, wrapped->getBounds().x);
  EXPECT_EQ(50, wrapped->getBounds().height);
  EXPECT_EQ(Color(3, 3, 3, 3), wrapped->getShadowColor());
  std::unique_ptr<TextLabel> empty(TextLabel::initFromXml(element->NextSiblingElement(), &resources_));
  ASSERT_TRUE(empty);
  EXPECT_EQ("", empty->getText());
}

TEST_F(TextWidgetsTest, textLabelFailuresAreReported) {
  // Collects the assertion reports made while it is in scope. The three failing calls below add up
  // to three reports.
  AssertCapture reports;
  TiXmlElement element("T");
  element.SetAttribute("font", "missing");
  EXPECT_EQ(nullptr, TextLabel::initFromXml(&element, &resources_));
  EXPECT_TRUE(reports.contains("Font not found in resource manager."));
  EXPECT_EQ(nullptr, TextLabel::initFromXml(nullptr, &resources_));
  EXPECT_EQ(nullptr, TextLabel::initFromXml(&element, nullptr));
  EXPECT_TRUE(reports.contains("xmlElement or resourceManager are NULL."));
  EXPECT_EQ(3, reports.count());
}

TEST_F(TextWidgetsTest, textLabelExUsesTheDefaultFontAndBothAlignments) {
  g_defaultFont = font_;
  TextLabelEx label("abcde", Color(1, 2, 3, 255), Color(4, 5, 6, 255), Color(7, 8, 9, 255));
  // The font is taken at construction, so the global can be cleared again before the label is
  // drawn.
  g_defaultFont = nullptr;
  label.setRect(0, 0, 200, 100);
  // These values put the text at the right and the bottom: 200 - 50 = 150 and 100 - 20 = 80.
  label.setAlignment(1, 4);
  RecordingGraphics canvas;
  font_->drawn.clear();
  label.render(&canvas, nullptr);
  ASSERT_EQ(1u, canvas.fills.size());
  EXPECT_EQ(Color(4, 5, 6, 255), canvas.fills[0].color);
  ASSERT_EQ(1u, font_->drawn.size());
  EXPECT_EQ(150, font_->drawn[0].x);
  EXPECT_EQ(80, font_->drawn[0].y);
  EXPECT_EQ(Color(1, 2, 3, 255), font_->drawn[0].color);

  label.setHidden(true);
  // Clears the fill of the first render, which would otherwise make the check below fail.
  canvas.reset();
  label.render(&canvas, nullptr);
  EXPECT_TRUE(canvas.fills.empty());
}
