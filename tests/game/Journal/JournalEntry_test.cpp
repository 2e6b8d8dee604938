/*
 * Checks the composer that turns a JournalEntry XML element into pages of positioned texts and
 * pictures, and then hands the pages out in left and right pairs. The fixture parses the XML,
 * passes the element to the composer and prints the resulting pages as one string, so a layout
 * case is a pair of input and expected text. Texts are label keys from Labels.xml, where W4 stands
 * for four words, W8 for eight and so on. The two static line helpers are tested on their own,
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <sstream>
#include <string>

#include "AssertCapture.h"
#include "FakeGameApp.h"
#include "FixedWidthFont.h"
#include "PictureTexture.h"
#include "Journal/JournalEntry.h"
#include "LabelManager.h"
#include "ResourceManager.h"

namespace {

// Page rect (10, 20, 200, 100); every font draws 10 pixel characters, so four 4-letter
// words fill a line of the rect, and lines are 20 pixels high (5 to a page).
class JournalEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.getGameMessages()->load("tests/data/journal/Labels.xml");
    app_.getResourceManager()->addFont("FONT_TIMES_14", new FixedWidthFont(10, 20));
    app_.getResourceManager()->addFont("FONT_TIMES_16", new FixedWidthFont(10, 20));
    app_.getResourceManager()->addFont("FONT_BIG", new FixedWidthFont(10, 40));
    composer_.setPageRect(Rect(10, 20, 200, 100));
    composer_.setTextureLoader(
        [](const std::string& path) -> Texture* { return new PictureTexture(path); });
  }

  // Composes the entry written as XML.
  void compose(const std::string& entryXml) {
    // Parse appends to the children already in the document, so without Clear the lookup below
    // would find the entry of the previous call again.
    document_.Clear();
    document_.Parse(entryXml.c_str());
    // In a helper this leaves compose, not the calling test; the caller goes on with the pages the
    // composer had before.
    ASSERT_FALSE(document_.Error()) << entryXml;
    composer_.composePages("tests/data/journal/", document_.FirstChildElement("JournalEntry"));
  }

  // "[t x,y,w,h i x,y] [...]": every page with its text (t) and image (i) items.
  std::string layout() const {
    // Both separators start empty and become a space after the first element. A page without items
    // prints as [] and no pages at all as an empty string, so the cases can tell the two apart.
    std::ostringstream out;
    const char* pageSeparator = "";
    for (const JournalPage* page : composer_.getPages()) {
      out << pageSeparator << "[";
      const char* itemSeparator = "";
      for (const JournalPageItem* item : page->items) {
        const Rect& r = item->rect;
        out << itemSeparator;
        // Pictures print their position without their size, so a wrong picture size shows up here
        // just through the items placed after it.
        if (item->kind == JournalPageItem::KIND_IMAGE) {
          out << "i" << r.x << "," << r.y;
        } else {
          out << "t" << r.x << "," << r.y << "," << r.width << "," << r.height;
        }
        itemSeparator = " ";
      }
      out << "]";
      pageSeparator = " ";
    }
    return out.str();
  }

  FakeGameApp app_;
  JournalEntry composer_;
  TiXmlDocument document_;
};

}  // namespace

TEST_F(JournalEntryTest, laysPagesOut) {
  struct Case {
    const char* name;
    const char* pages;  // the children of the entry
    const char* layout;
  };
  // The rect ends at y 120. A W4 title covers 20 to 40 and the next item starts 15 pixels lower,
  // at 55; the 65 pixels left hold three lines, so the eight lines of W32 split into heights 60
  // and 100. With y='5' a page has room from 25 on for four lines, so the twelve lines of W48 take
  // three pages. With y='90' just 10 pixels remain and no line fits. The number of pages is
  // rounded up to an even one, hence the trailing [].
  const Case cases[] = {
      {"title and a short paragraph", "<JournalPage><Title text='W4'/><Paragraph text='W8'/></JournalPage>",
       "[t10,20,200,20 t10,55,200,40] []"},
      {"a paragraph spills onto the next page",
       "<JournalPage><Title text='W4'/><Paragraph text='W32'/></JournalPage>",
       "[t10,20,200,20 t10,55,200,60] [t10,20,200,100]"},
      {"a paragraph longer than a page keeps its y offset on every page",
       "<JournalPage><Paragraph text='W48' y='5'/></JournalPage>",
       "[t10,25,200,80] [t10,25,200,80] [t10,25,200,80] []"},
      {"a paragraph that fits no page is dropped", "<JournalPage><Paragraph text='W4' y='90'/></JournalPage>",
       "[] []"},
      {"an image without x is centred on the rect's width from x 0",
       "<JournalPage><Image file='small.png'/><Title text='W4'/></JournalPage>", "[i50,20 t10,85,200,20] []"},
      {"an image taller than the rect starts a page at its top",
       "<JournalPage><Title text='W4'/><Image file='tall.png' x='7' y='60'/></JournalPage>",
       "[t10,20,200,20] [i7,20]"},
      {"an image no taller than the rect stays where it is put, past the bottom too",
       "<JournalPage><Image file='small.png' x='0' y='90'/></JournalPage>", "[i0,90] []"},
      {"three page descriptions give four pages",
       "<JournalPage><Title text='W4'/></JournalPage><JournalPage><Title text='W4'/></JournalPage>"
       "<JournalPage><Title text='W4'/></JournalPage>",
       "[t10,20,200,20] [t10,20,200,20] [t10,20,200,20] []"},
      {"no page descriptions give no pages", "<Title text='W4'/>", ""},
      {"a title after a paragraph starts a new page",
       "<JournalPage><Paragraph text='W4'/><Title text='W4'/></JournalPage>", "[t10,20,200,20] [t10,20,200,20]"},
      {"an image after a paragraph goes to the top of its page",
       "<JournalPage><Paragraph text='W4'/><Image file='small.png'/></JournalPage>", "[t10,20,200,20 i50,20] []"},
      {"elements without their attribute and unknown ones add nothing",
       "<JournalPage><Title/><Paragraph text=''/><Image/><Note text='W4'/><Title text='W4'/></JournalPage>",
       "[t10,20,200,20] []"},
      {"a title's own font and a y below the cursor leave space after it",
       "<JournalPage><Title text='W4' font='FONT_BIG' y='50'/><Paragraph text='W4'/></JournalPage>",
       "[t10,20,200,40] [t10,20,200,20]"},
      {"every sibling after the first JournalPage is a page, whatever its name",
       "<Image file='small.png'/><JournalPage><Title text='W4'/></JournalPage><Extra><Title text='W4'/></Extra>",
       "[t10,20,200,20] [t10,20,200,20]"},
  };
  for (const Case& c : cases) {
    // The cases share one composer, so each call must also drop the pages of the case before.
    compose(std::string("<JournalEntry id='1'>") + c.pages + "</JournalEntry>");
    EXPECT_EQ(layout(), c.layout) << c.name;
    // Composing chooses no pair: the index is 0 until a move is asked for, and MOVE_FIRST then
    // makes it 2.
    EXPECT_EQ(composer_.getPairIndex(), 0) << c.name;
  }
}

TEST_F(JournalEntryTest, textItemsCarryIndentAlignmentAndNoLineFeeds) {
  compose(
      "<JournalEntry id='1' indent='> '><JournalPage><Title text='W4'/><Paragraph text='W32' align='1'/>"
      "</JournalPage></JournalEntry>");
  // A line holds 20 characters and four words take 19. The indent of two characters leaves room
  // for three words on the first line, so the other 29 need eight more: nine lines in all, split
  // 3, 5 and 1, and a fourth page to make the number even.
  ASSERT_EQ(composer_.getPages().size(), 4u) << "the indent pushes a ninth line onto a third page";
  const JournalPageItem* title = composer_.getPages()[0]->items[0];
  EXPECT_EQ(title->text, "aaaa aaaa aaaa aaaa");
  EXPECT_EQ(title->horizontalAlign, 2);
  EXPECT_EQ(title->verticalAlign, 2);
  const JournalPageItem* first = composer_.getPages()[0]->items[1];
  const JournalPageItem* rest = composer_.getPages()[1]->items[0];
  EXPECT_EQ(first->text.substr(0, 6), "> aaaa");
  // The 1 comes from the align attribute of the paragraph; the title, which has no such attribute,
  // got 2.
  EXPECT_EQ(first->horizontalAlign, 1);
  EXPECT_EQ(first->verticalAlign, 3);
  // Neither part may keep a line feed, although the text was divided between the pages by lines.
  EXPECT_EQ(first->text.find('\n'), std::string::npos);
  EXPECT_EQ(rest->text.find('\n'), std::string::npos);
  EXPECT_NE(rest->font, nullptr);
}

TEST_F(JournalEntryTest, textWithoutAUsableFontIsReportedAndSkipped) {
  // Lives through both calls of compose, so the single report counted at the end also proves that
  // the fallback to the default font is silent.
  AssertCapture capture;
  compose("<JournalEntry><JournalPage><Title text='W4' font='FONT_NONE'/></JournalPage></JournalEntry>");
  EXPECT_EQ(layout(), "[t10,20,200,20] []") << "an unknown font falls back to the default";
  // Replaces the font that titles use by default with one whose lines are 0 pixels high. The
  // paragraph uses another font, so it is still laid out and moves up to the top of the page.
  app_.getResourceManager()->addFont("FONT_TIMES_16", new FixedWidthFont(10, 0));
  compose("<JournalEntry><JournalPage><Title text='W4'/><Paragraph text='W4'/></JournalPage></JournalEntry>");
  EXPECT_EQ(layout(), "[t10,20,200,20] []") << "the title is skipped";
  EXPECT_EQ(capture.count(), 1);
}

TEST(JournalEntryText, countsAndSplitsLines) {
  struct LineCase {
    std::string text;
    int lines;
  };
  // Blank lines at the end are not counted, so the fourth text has 2 lines, while blank lines
  // before the last visible text are, so the fifth has 3. An empty text is still one line.
  const LineCase counts[] = {{"", 1}, {"one", 1}, {"one\ntwo", 2}, {"one\ntwo\n \n\t", 2}, {"\n\nx", 3}};
  for (const LineCase& c : counts) EXPECT_EQ(JournalEntry::countLines(c.text), c.lines) << c.text;

  struct SplitCase {
    std::string text;
    int n;
    std::string head;
    std::string rest;
  };
  // The rest keeps the line feed at which the text was cut. A caller that splits again without
  // removing it gets an empty head and makes no progress, as the last case shows: one line of
  // "\nb" is the empty line before the feed. Zero or a negative n takes nothing, and an n beyond
  // the last line takes everything.
  const SplitCase splits[] = {
      {"a\nb\nc", 0, "", "a\nb\nc"},  {"a\nb\nc", -1, "", "a\nb\nc"}, {"a\nb\nc", 1, "a", "\nb\nc"},
      {"a\nb\nc", 2, "a\nb", "\nc"},  {"a\nb\nc", 5, "a\nb\nc", ""},  {"\nb", 1, "", "\nb"},
  };
  for (const SplitCase& c : splits) {
    // A copy, because splitAtLine shortens the string it is given down to the rest.
    std::string text = c.text;
    EXPECT_EQ(JournalEntry::splitAtLine(text, c.n), c.head) << c.text << " / " << c.n;
    EXPECT_EQ(text, c.rest) << c.text << " / " << c.n;
  }
}

TEST_F(JournalEntryTest, pagePairsMoveByTwoAndStopAtTheEnds) {
  compose(
      "<JournalEntry><JournalPage/><JournalPage/><JournalPage/><JournalPage/><JournalPage/></JournalEntry>");
  // Refers to the composer's own list, so it matches these steps until the next compose replaces
  // the pages.
  const std::vector<JournalPage*>& pages = composer_.getPages();
  ASSERT_EQ(pages.size(), 6u);
  struct Step {
    int move;
    int left;  // page index, -1 for the empty pair
    int pairIndex;
  };
  // Moving past either end gives an empty pair and leaves the index where it was. After the failed
  // MOVE_NEXT at 6, MOVE_PREVIOUS therefore goes straight to pages 2 and 3 with index 4, as if the
  // failed move had not happened.
  const Step steps[] = {
      {JournalEntry::MOVE_FIRST, 0, 2},    {JournalEntry::MOVE_NEXT, 2, 4},  {JournalEntry::MOVE_NEXT, 4, 6},
      {JournalEntry::MOVE_NEXT, -1, 6},    {JournalEntry::MOVE_PREVIOUS, 2, 4}, {JournalEntry::MOVE_PREVIOUS, 0, 2},
      {JournalEntry::MOVE_PREVIOUS, -1, 2}, {JournalEntry::MOVE_FINAL, 4, 6},
  };
  int i = 0;
  for (const Step& s : steps) {
    const JournalEntry::PagePair pair = composer_.getPagePair(s.move);
    ASSERT_NE(pair.first, nullptr);
    ASSERT_NE(pair.second, nullptr);
    if (s.left < 0) {
      EXPECT_TRUE(pair.first->items.empty() && pair.second->items.empty()) << "step " << i;
      // The composed pages have no items either, so emptiness alone would not show that the move
      // was refused; the pointer must also differ from the first page.
      EXPECT_NE(pair.first, pages[0]) << "step " << i;
    } else {
      EXPECT_EQ(pair.first, pages[s.left]) << "step " << i;
      EXPECT_EQ(pair.second, pages[s.left + 1]) << "step " << i;
    }
    EXPECT_EQ(composer_.getPairIndex(), s.pairIndex) << "step " << i;
    ++i;
  }
  compose("<JournalEntry/>");
  // Even without pages both halves of the pair can be dereferenced, so a caller needs no null
  // check.
  const JournalEntry::PagePair none = composer_.getPagePair(JournalEntry::MOVE_FIRST);
  EXPECT_TRUE(none.first->items.empty() && none.second->items.empty());
  EXPECT_EQ(composer_.getPairIndex(), 0);
}
