/*
 * Tests how cursors are read from XML, turned into bitmaps and shown, without touching the
 * platform's pointer. CursorChanger works through a RecordingBackend, which keeps the bitmaps,
 * logs the calls and hands out numbered fake pointers, so that expectations can name a cursor as
 * "#2". The fixture's load writes a file and builds backend and changer; the changer owns the
 * backend, so freed cursors are recorded in a vector of the fixture. Cursor #1 is the blank one
 * with id -1, those from the file follow in order, and id 0 starts as the platform default.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "AssertCapture.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/Item.h"
#include "System/CursorBackend.h"
#include "System/CursorChanger.h"
#include "TestFiles.h"

namespace {

// n becomes an address that can be turned back into n: 2 gives 0x1020, and name() computes (0x1020
// - 0x1000) / 16 = 2.
SDL_Cursor* fakeCursor(uintptr_t n) { return reinterpret_cast<SDL_Cursor*>(0x1000 + n * 16); }

// A number far above those the tests reach by creating cursors, so the default cannot be mistaken
// for a created one.
SDL_Cursor* const kPlatformDefault = fakeCursor(999);

struct Made {
  std::vector<uint8_t> data;
  std::vector<uint8_t> mask;
  int width, height, hotX, hotY;
};

// Records every call; cursors are opaque numbered pointers that are never dereferenced.
class RecordingBackend : public CursorBackend {
 public:
  SDL_Cursor* createCursor(const uint8_t* data, const uint8_t* mask, int width, int height, int hotX,
                           int hotY) override {
    // One bit per pixel: 32 x 32 needs 4 * 32 = 128 bytes. The 1 x 1 blank cursor would come out
    // as 0 bytes per row, hence the minimum of 1.
    const size_t bytes = static_cast<size_t>(width / 8 > 0 ? width / 8 : 1) * height;
    made.push_back({std::vector<uint8_t>(data, data + bytes), std::vector<uint8_t>(mask, mask + bytes), width,
                    height, hotX, hotY});
    // Taken after the push, so numbering starts at 1 and cursor #n is made[n - 1].
    return fakeCursor(made.size());
  }
  void freeCursor(SDL_Cursor* cursor) override { freed->push_back(cursor); }
  void showCursor(SDL_Cursor* cursor) override { calls.push_back("show " + name(cursor)); }
  SDL_Cursor* currentCursor() override { return kPlatformDefault; }
  bool isCustomMode() override { return custom; }
  void selectCursorPicture(int id) override { calls.push_back("picture " + std::to_string(id)); }
  void removeCursorPicture() override { calls.push_back("no picture"); }

  static std::string name(SDL_Cursor* cursor) {
    if (cursor == kPlatformDefault) return "default";
    return "#" + std::to_string((reinterpret_cast<uintptr_t>(cursor) - 0x1000) / 16);
  }

  std::vector<Made> made;
  std::vector<std::string> calls;
  std::vector<SDL_Cursor*>* freed = nullptr;  // outlives the backend, which the changer deletes
  bool custom = false;
};

// 32 rows of 32 blanks with one row replaced.
std::string cursorString(int rows = 32, const std::string& firstRow = std::string(32, ' ')) {
  std::string text;
  for (int y = 0; y < rows; ++y) {
    // The commas stand between rows, so 32 rows give 31 of them, 31 rows give 30 and 33 rows give
    // 32.
    if (y > 0) text += ",";
    text += y == 0 ? firstRow : std::string(32, ' ');
  }
  return text;
}

std::string cursorElement(const std::string& attributes, int rows = 32) {
  return "<Cursor cursorString=\"" + cursorString(rows) + "\" " + attributes + "/>";
}

class CursorChangerTest : public ::testing::Test {
 protected:
  CursorChanger* load(const std::string& body, const std::string& root = "HardwareCursors") {
    const std::string path =
        TestFiles::write("cursors.xml", "<" + root + ">" + body + "</" + root + ">");
    backend_ = new RecordingBackend();
    // Set before the changer is constructed, because loading already frees cursors that are
    // replaced or have no id.
    backend_->freed = &freed_;
    changer_.reset(new CursorChanger(backend_, path));
    return changer_.get();
  }
  std::vector<int> ids() const {
    std::vector<int> out;
    for (const auto& entry : changer_->getCursors()) out.push_back(entry.first);
    return out;
  }

  AssertCapture reports_;
  // Members are destroyed in reverse order, so this outlives changer_, whose destructor still
  // frees cursors into it.
  std::vector<SDL_Cursor*> freed_;
  RecordingBackend* backend_ = nullptr;  // owned by changer_
  std::unique_ptr<CursorChanger> changer_;
};

}  // namespace

TEST(CursorBitmap, pixelsGoToRowBytesMostSignificantBitFirst) {
  struct Case {
    const char* what;
    int row;
    std::string text;
    std::vector<std::pair<int, uint8_t>> data;  // byte index -> value; every other byte 0
    std::vector<std::pair<int, uint8_t>> mask;
  };
  // X sets the bit in data and mask, a dot in the mask alone, and the other characters tried here
  // in neither. The byte is row * 4 + column / 8 and the bit 0x80 >> (column % 8): row 31, column
  // 31 gives byte 127 and bit 0x01; a dot in column 9 of row 0 gives byte 1 and bit 0x40.
  const std::vector<Case> cases = {
      {"black leftmost pixel, rest white", 0, "X" + std::string(31, '.'), {{0, 0x80}},
       {{0, 0xFF}, {1, 0xFF}, {2, 0xFF}, {3, 0xFF}}},
      {"white pixel in the second byte", 0, std::string(9, ' ') + ".", {}, {{1, 0x40}}},
      {"last pixel of the last row", 31, std::string(31, ' ') + "X", {{127, 0x01}}, {{127, 0x01}}},
      {"short row is padded as transparent", 2, "X.", {{8, 0x80}}, {{8, 0xC0}}},
      {"characters past the 32nd are ignored", 1, std::string(32, ' ') + "XXXX", {}, {}},
      {"letters, blanks and line breaks are transparent", 0, "aZ \n\t-Xo", {{0, 0x02}}, {{0, 0x02}}},
      {"empty row", 5, "", {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows(32);
    rows[c.row] = c.text;
    const CursorBitmap bitmap = CursorChanger::buildBitmap(rows);
    uint8_t data[CursorBitmap::kBytes] = {};
    uint8_t mask[CursorBitmap::kBytes] = {};
    for (const auto& byte : c.data) data[byte.first] = byte.second;
    for (const auto& byte : c.mask) mask[byte.first] = byte.second;
    EXPECT_EQ(std::vector<uint8_t>(data, data + 128), std::vector<uint8_t>(bitmap.data, bitmap.data + 128))
        << c.what;
    EXPECT_EQ(std::vector<uint8_t>(mask, mask + 128), std::vector<uint8_t>(bitmap.mask, bitmap.mask + 128))
        << c.what;
  }
}

TEST(CursorBitmap, missingRowsAreTransparent) {
  const CursorBitmap bitmap = CursorChanger::buildBitmap({"XXXXXXXX"});
  EXPECT_EQ(bitmap.data[0], 0xFF);
  EXPECT_EQ(bitmap.mask[0], 0xFF);
  for (int i = 1; i < CursorBitmap::kBytes; ++i) ASSERT_EQ(bitmap.mask[i], 0) << i;
}

TEST_F(CursorChangerTest, parseTable) {
  struct Case {
    const char* what;
    std::string body;
    std::vector<int> ids;
    const char* report;  // expected assertion text, or null for none
  };
  const std::string good1 = cursorElement("id=\"1\" hot_x=\"3\"");
  const std::string good2 = cursorElement("id=\"2\"");
  // A faulty element ends the loading: those before it stay, those after it are missing even if
  // they are good. The ids -1 and 0 are there in each case, as they do not come from the file.
  const std::vector<Case> cases = {
      {"31 commas make a cursor", good1 + good2, {-1, 0, 1, 2}, nullptr},
      {"30 commas stop the loading there", good1 + cursorElement("id=\"7\"", 31) + good2, {-1, 0, 1},
       "ERROR: Incorrect hardwercursor string."},
      {"32 commas (trailing comma) stop too", cursorElement("id=\"7\"", 33) + good1, {-1, 0},
       "ERROR: Incorrect hardwercursor string."},
      {"no cursorString stops", "<Cursor id=\"4\"/>" + good1, {-1, 0}, "ERROR: Incorrect hardwercursor string."},
      {"no id stops", good1 + cursorElement("hot_x=\"1\"") + good2, {-1, 0, 1}, "ERROR: Cursor id cann't be -1!"},
      {"id -1 stops", cursorElement("id=\"-1\"") + good1, {-1, 0}, "ERROR: Cursor id cann't be -1!"},
      {"no cursors", "", {-1, 0}, nullptr},
  };
  for (const Case& c : cases) {
    reports_.clear();
    load(c.body);
    EXPECT_EQ(ids(), c.ids) << c.what;
    if (c.report == nullptr) {
      EXPECT_EQ(reports_.count(), 0) << c.what;
    } else {
      EXPECT_TRUE(reports_.contains(c.report)) << c.what;
    }
  }
}

TEST_F(CursorChangerTest, hotSpotLiesOnTheDiagonal) {
  // hot_x gives both coordinates; a missing or non-numeric value gives 0.
  load(cursorElement("id=\"1\" hot_x=\"5\"") + cursorElement("id=\"2\"") + cursorElement("id=\"3\" hot_x=\"x\""));
  ASSERT_EQ(backend_->made.size(), 4u);  // the blank cursor first
  EXPECT_EQ(backend_->made[0].width, 1);
  EXPECT_EQ(backend_->made[0].height, 1);
  EXPECT_EQ(backend_->made[0].mask, std::vector<uint8_t>{0}) << "blank: nothing shown";
  EXPECT_EQ(backend_->made[1].hotX, 5);
  EXPECT_EQ(backend_->made[1].hotY, 5);
  EXPECT_EQ(backend_->made[1].width, 32);
  EXPECT_EQ(backend_->made[2].hotX, 0);
  EXPECT_EQ(backend_->made[2].hotY, 0);
  EXPECT_EQ(backend_->made[3].hotX, 0) << "not an integer";
}

TEST_F(CursorChangerTest, unreadableFileOrWrongRootLeavesThePointerAlone) {
  // load() would write a file first, so the pair is built by hand for a path that does not exist.
  backend_ = new RecordingBackend();
  backend_->freed = &freed_;
  changer_.reset(new CursorChanger(backend_, "tests/data/no-such-cursors.xml"));
  EXPECT_TRUE(reports_.contains("ERROR: Hardware coursors config file not loaded!"));
  EXPECT_TRUE(changer_->getCursors().empty());
  changer_->setCursor(3);
  EXPECT_TRUE(backend_->calls.empty()) << "no cursor of the id nor of id 0";

  reports_.clear();
  load(cursorElement("id=\"1\""), "Cursors");
  EXPECT_TRUE(reports_.contains("ERROR: XML element \\\"HardwareCursors\\\" not defined!"));
  // With a readable file the two built-in ids exist even though its root is wrong, unlike above,
  // where there are no cursors at all.
  EXPECT_EQ(ids(), (std::vector<int>{-1, 0}));
}

TEST_F(CursorChangerTest, replacedCursorsAreFreedButNeverThePlatformDefault) {
  load(cursorElement("id=\"1\"") + cursorElement("id=\"1\"") + cursorElement("id=\"0\"") +
       cursorElement("hot_x=\"2\""));
  // made: #1 blank, #2 and #3 for id 1, #4 for id 0, #5 without id.
  EXPECT_EQ(freed_, (std::vector<SDL_Cursor*>{fakeCursor(2), fakeCursor(5)}));
  changer_->setCursor(42);
  EXPECT_EQ(backend_->calls, std::vector<std::string>{"show #4"}) << "the file's cursor 0 is the fallback";
  freed_.clear();
  changer_.reset();
  // Freed in the order of the ids -1, 0 and 1. #2 and #5 were freed while loading and must not
  // appear again.
  EXPECT_EQ(freed_, (std::vector<SDL_Cursor*>{fakeCursor(1), fakeCursor(4), fakeCursor(3)}));
}

TEST_F(CursorChangerTest, destructionFreesItsCursorsOnly) {
  load(cursorElement("id=\"2\""));
  changer_.reset();
  EXPECT_EQ(freed_, (std::vector<SDL_Cursor*>{fakeCursor(1), fakeCursor(2)})) << "default left to the platform";
}

TEST_F(CursorChangerTest, changeCursorInBothModesAndWhileLocked) {
  load(cursorElement("id=\"2\""));
  // Platform mode removes the picture and then shows the cursor; custom mode, further down, shows
  // the blank cursor and then selects the picture. Either way one pointer is left visible.
  changer_->changeCursor(2);
  EXPECT_EQ(backend_->calls, (std::vector<std::string>{"no picture", "show #2"}));
  EXPECT_EQ(changer_->getCurrentCursorId(), 2);

  backend_->calls.clear();
  changer_->changeCursor(7);
  EXPECT_EQ(backend_->calls, (std::vector<std::string>{"no picture", "show default"})) << "unknown id: id 0";

  backend_->calls.clear();
  backend_->custom = true;
  changer_->changeCursor(2);
  EXPECT_EQ(backend_->calls, (std::vector<std::string>{"show #1", "picture 2"})) << "blank platform cursor";

  backend_->calls.clear();
  // While locked both calls do nothing, and the id stays 2 from the change before.
  changer_->locked_ = true;
  changer_->changeCursor(0);
  changer_->setHoverCursor(nullptr);
  EXPECT_TRUE(backend_->calls.empty());
  EXPECT_EQ(changer_->getCurrentCursorId(), 2);
}

TEST_F(CursorChangerTest, hoverCursorComesFromActionAreasOnly) {
  load(cursorElement("id=\"3\""));
  TiXmlDocument document;
  document.Parse("<ActionArea id=\"5\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" cursorId=\"3\"/>");
  ActionArea area(nullptr);
  area.initFromXml(document.RootElement());
  Item item(nullptr);

  changer_->setHoverCursor(&area);
  EXPECT_EQ(changer_->getCurrentCursorId(), 3);
  changer_->setHoverCursor(&item);
  EXPECT_EQ(changer_->getCurrentCursorId(), 0);
  // The item has already brought the id back to 0; it is set to 3 so that the null case has
  // something to reset.
  changer_->currentCursorId_ = 3;
  changer_->setHoverCursor(nullptr);
  EXPECT_EQ(changer_->getCurrentCursorId(), 0);
  EXPECT_EQ(backend_->calls, (std::vector<std::string>{"show #2", "show default", "show default"}))
      << "platform mode never removes the picture";

  backend_->calls.clear();
  backend_->custom = true;
  changer_->setHoverCursor(&area);
  EXPECT_EQ(backend_->calls, std::vector<std::string>{"picture 3"}) << "no blanking in custom mode";
}

TEST_F(CursorChangerTest, theGamesCursorFileDefinesEveryPointerItUses) {
  backend_ = new RecordingBackend();
  backend_->freed = &freed_;
  changer_.reset(new CursorChanger(backend_, CursorChanger::kCursorFile));
  EXPECT_EQ(reports_.count(), 0);
  EXPECT_EQ(ids(), (std::vector<int>{-1, 0, 1, 2, 3, 4, 9}));
  // Index 0 is the blank cursor, whose mask is empty, so the check starts behind it.
  for (size_t i = 1; i < backend_->made.size(); ++i) {
    const Made& made = backend_->made[i];
    const int hot = made.hotX;
    // The hot spot lies on the diagonal, so hotX serves as row and column: 5 gives byte 5 / 8 + 5
    // * 4 = 20 and bit 0x80 >> 5 = 0x04. The bit must be set in the mask, or the pointer would
    // click beside its picture.
    EXPECT_NE(made.mask[hot / 8 + hot * 4] & (0x80 >> (hot % 8)), 0) << "hot spot on the picture, cursor " << i;
  }
}
