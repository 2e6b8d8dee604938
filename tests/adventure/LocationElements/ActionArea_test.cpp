/*
 * Checks how clickable areas react to the item on the pointer, how they are read from XML and how
 * they survive saving and loading. A click goes from the fixture's click() into onMouseDown, where
 * the area's type, its need for an item and the held slot decide the outcome. That outcome shows
 * up as text in two recording listeners, one for the area and one for the inventory. The held slot
 * belongs to the inventory and lasts from click to click, so a test calls hold() before a click
 * whenever the slot's content matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tinyxml.h>
#include <vector>

#include "AssertCapture.h"
#include "BaseClases/ActionAreaListener.h"
#include "BaseClases/ElementMouseEvent.h"
#include "Buffer.h"
#include "ExtraClasses/ConditionActionArea.h"
#include "ExtraClasses/InteractiveActionArea.h"
#include "ExtraClasses/LockedActionArea.h"
#include "Inventory/HeldItemSlot.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "Inventory/InventoryListener.h"
#include "LocationElements/ActionArea.h"
#include "MouseEvent.h"
#include "Scripting/ActionStep.h"
#include "Scripting/Condition.h"

namespace {

using Strings = std::vector<std::string>;

// Turns one call into text so that whole call sequences compare as string lists: the name
// areaOpenedWithItem with 1 and 5 becomes areaOpenedWithItem(1,5). The comma is put before each
// parameter except the first.
std::string join(const std::string& name, const Strings& parameters) {
  std::string line = name + "(";
  for (size_t i = 0; i < parameters.size(); ++i) line += (i ? "," : "") + parameters[i];
  return line + ")";
}

// Stores each callback as one line, so a single comparison covers the order of the calls, their
// ids and the message.
class RecordingAreaListener : public ActionAreaListener {
 public:
  Strings calls;
  // Borrowed pointer to the area of the latest extended click. It is valid only as long as the
  // test keeps that area alive.
  ActionArea* lastArea = nullptr;
  void areaClicked(int a) override { calls.push_back(join("areaClicked", {s(a)})); }
  void areaOpenedWithItem(int a, int i) override {
    calls.push_back(join("areaOpenedWithItem", {s(a), s(i)}));
  }
  void itemRequiredToOpen(int a, int i) override {
    calls.push_back(join("itemRequiredToOpen", {s(a), s(i)}));
  }
  void areaUnlockedWithItem(int a, int i) override {
    calls.push_back(join("areaUnlockedWithItem", {s(a), s(i)}));
  }
  void itemRequiredToUnlock(int a, int i) override {
    calls.push_back(join("itemRequiredToUnlock", {s(a), s(i)}));
  }
  void unlockItemAccepted(int a, int i, const std::string& message) override {
    calls.push_back(join("unlockItemAccepted", {s(a), s(i), message}));
  }
  void wrongItemUsed(int a, int i) override { calls.push_back(join("wrongItemUsed", {s(a), s(i)})); }
  void extendedAreaClicked(int a, int subType, ActionArea* area) override {
    lastArea = area;
    calls.push_back(join("extendedAreaClicked", {s(a), s(subType)}));
  }

 private:
  static std::string s(int value) { return std::to_string(value); }
};

// The order of the lines matters: an item going back to the inventory gives itemEquipped first and
// heldItemReleased second.
class RecordingInventoryListener : public InventoryListener {
 public:
  Strings calls;
  void itemEquipped(int id) override { calls.push_back(join("itemEquipped", {std::to_string(id)})); }
  void itemUnequipped(int id) override {
    calls.push_back(join("itemUnequipped", {std::to_string(id)}));
  }
  void heldItemUsed(int id) override { calls.push_back(join("heldItemUsed", {std::to_string(id)})); }
  void heldItemReleased(int id) override {
    calls.push_back(join("heldItemReleased", {std::to_string(id)}));
  }
};

// An inventory holding items 4 to 9 and the listeners of one area under test.
class ActionAreas : public ::testing::Test {
 protected:
  // Fills the inventory through its own load, so the writes must follow the layout that load
  // reads: a string, the item count, then an id, a bool and an int per item. The count of 6 must
  // agree with the loop from 4 to 9.
  void SetUp() override {
    Buffer record;
    record.writeString("");
    record.writeInt(6);
    for (int id = 4; id <= 9; ++id) {
      record.writeInt(id);
      record.writeBool(true);
      record.writeInt(0);
    }
    inventory.load(record);
    // Attached after loading, so nothing that happens during the load can end up in the recorded
    // calls.
    inventory.setListener(&inventoryListener);
  }

  // Puts the item on the pointer the way the game's bar does; -1 holds nothing.
  void hold(int itemId) {
    HeldItemSlot* slot = inventory.getHeldSlot();
    // Drops whatever the previous click left behind, so that -1 really means an empty pointer.
    slot->clear();
    if (itemId >= 0) {
      slot->item = inventory.getItem(itemId);
      // An item on the pointer does not count as equipped. The tests read this flag after the
      // click to tell a used item (still false) from a returned one (true again). The id must be
      // one of 4 to 9, as the item is dereferenced here.
      slot->item->equipped = false;
    }
  }

  // Both events live on the stack, so an area may use them only during onMouseDown. The slot is
  // the inventory's own and not a copy, so what the area does to it is seen by the checks and by
  // the next click.
  void click(ActiveElement& area) {
    MouseEvent mouse;
    ElementMouseEvent event;
    event.heldSlot = inventory.getHeldSlot();
    event.event = &mouse;
    area.onMouseDown(&event);
  }

  // Area needs a constructor that takes just the listener. The document dies on return, so the
  // area must not keep pointers into the XML. The returned area refers to the fixture's listener
  // and must not outlive it.
  template <typename Area>
  std::unique_ptr<Area> fromXml(const std::string& xml) {
    TiXmlDocument document;
    document.Parse(xml.c_str());
    auto area = std::make_unique<Area>(&areaListener);
    area->initFromXml(document.RootElement());
    return area;
  }

  Inventory inventory;
  RecordingInventoryListener inventoryListener;
  RecordingAreaListener areaListener;
};

// Lets a test give an area any state a saved record could hold.
class StatefulArea : public ActionArea {
 public:
  using ActionArea::ActionArea;
  // Reading the XML sets the need according to the type. This overrides it afterwards, which gives
  // pairs such as OPEN_LOCATION_WITH_ITEM without a need.
  void setNeedsItem(bool needs) { needsItem_ = needs; }
};

// Each entry has its own message, so the text in a callback shows which entry was matched.
const char* const kUnlockChildren =
    "<UnlockItem itemId='5' unlockMessage='MSG5'/><UnlockItem itemId='6' unlockMessage='MSG6'/>";

// The same area for every test, with only the type word changing. The area's own itemId is 5,
// which is also one of the two unlock entries. The entries are written for every type, even for
// those that do not read them.
std::string areaXml(const std::string& typeWord) {
  return "<ActionArea id='1' x='10' y='20' width='30' height='40' itemId='5' locationId='2' "
         "type='" + typeWord + "' enabled='true' visible='true'>" + kUnlockChildren +
         "</ActionArea>";
}

}  // namespace

// Makes one click per row on a new area, then checks the area callback, the inventory callbacks
// and what is left in the slot.
TEST_F(ActionAreas, plainAreaClickTable) {
  struct Case {
    const char* typeWord;
    bool needsItem;
    int held;  // -1: nothing held
    const char* callback;
    const char* effect;  // "none": nothing held; "kept": still held; "used"; "returned"
  };
  // Without a need, each row reports a plain click and leaves the held item alone. With a need,
  // the single-item types compare the held item with itemId 5, so holding 7 reports the wanted 5
  // and not the 7. The multiple-item types look in the entries 5 and 6: item 6 is accepted while 5
  // is still open, and 7 matches neither, so wrongItemUsed carries the 7. BOGUS with a need is
  // expected to do nothing at all.
  const Case cases[] = {
      {"OPEN_LOCATION_SIMPLE", false, -1, "areaClicked(1)", "none"},
      {"OPEN_LOCATION_SIMPLE", false, 7, "areaClicked(1)", "kept"},
      {"OPEN_LOCATION_WITH_ITEM", false, 5, "areaClicked(1)", "kept"},
      {"TYPE_OPEN_LOCATION_WITH_MULTIPLE_ITEMS", false, 6, "areaClicked(1)", "kept"},
      {"OPEN_LOCATION_WITH_ITEM", true, -1, "itemRequiredToOpen(1,5)", "none"},
      {"TYPE_OPEN_LOCATION_WITH_MULTIPLE_ITEMS", true, -1, "itemRequiredToOpen(1,5)", "none"},
      {"UNLOCK_LOCATION_WITH_ITEM", true, -1, "itemRequiredToUnlock(1,5)", "none"},
      {"TYPE_UNLOCK_LOCATION_WITH_MULTIPLE_ITEMS", true, -1, "itemRequiredToUnlock(1,5)", "none"},
      {"OPEN_LOCATION_WITH_ITEM", true, 5, "areaOpenedWithItem(1,5)", "used"},
      {"OPEN_LOCATION_WITH_ITEM", true, 7, "itemRequiredToOpen(1,5)", "returned"},
      {"UNLOCK_LOCATION_WITH_ITEM", true, 5, "areaUnlockedWithItem(1,5)", "used"},
      {"UNLOCK_LOCATION_WITH_ITEM", true, 7, "itemRequiredToUnlock(1,5)", "returned"},
      {"TYPE_OPEN_LOCATION_WITH_MULTIPLE_ITEMS", true, 6, "unlockItemAccepted(1,6,MSG6)", "used"},
      {"TYPE_UNLOCK_LOCATION_WITH_MULTIPLE_ITEMS", true, 6, "unlockItemAccepted(1,6,MSG6)",
       "used"},
      {"TYPE_OPEN_LOCATION_WITH_MULTIPLE_ITEMS", true, 7, "wrongItemUsed(1,7)", "returned"},
      {"TYPE_UNLOCK_LOCATION_WITH_MULTIPLE_ITEMS", true, 7, "wrongItemUsed(1,7)", "returned"},
      {"OPEN_LOCATION_WITH_ITEMS", false, 7, "areaClicked(1)", "kept"},
      {"BOGUS", true, 5, "", "kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typeWord) + " held " + std::to_string(c.held));
    // Recorded calls and area are new for each row, while the inventory is shared. That works
    // because hold() resets both the slot and the flag of the item it picks.
    areaListener.calls.clear();
    inventoryListener.calls.clear();
    std::unique_ptr<StatefulArea> area = fromXml<StatefulArea>(areaXml(c.typeWord));
    area->setNeedsItem(c.needsItem);
    hold(c.held);
    click(*area);
    // An empty callback column stands for no call, so it becomes an empty list and not a list with
    // one empty string.
    EXPECT_EQ(c.callback[0] ? Strings{c.callback} : Strings{}, areaListener.calls);
    const std::string effect = c.effect;
    const std::string held = std::to_string(c.held);
    if (effect == "used") {
      EXPECT_EQ((Strings{"heldItemUsed(" + held + ")"}), inventoryListener.calls);
      EXPECT_FALSE(inventory.getItem(c.held)->equipped);
    } else if (effect == "returned") {
      EXPECT_EQ((Strings{"itemEquipped(" + held + ")", "heldItemReleased(" + held + ")"}),
                inventoryListener.calls);
      EXPECT_TRUE(inventory.getItem(c.held)->equipped);
    } else {
      // Covers both none and kept: as long as the item is neither used nor returned, the inventory
      // has nothing to announce.
      EXPECT_TRUE(inventoryListener.calls.empty());
    }
    if (effect == "kept") {
      EXPECT_EQ(inventory.getItem(c.held), inventory.getHeldSlot()->item);
    } else {
      EXPECT_EQ(nullptr, inventory.getHeldSlot()->item);
    }
  }
}

// Four clicks in a row: 7 is refused, 5 opens the area and clears its need, and after that an
// empty pointer and item 6 both give a plain click.
TEST_F(ActionAreas, typeOneAreaForgetsItsNeedOnceOpened) {
  auto area = fromXml<ActionArea>(areaXml("OPEN_LOCATION_WITH_ITEM"));
  EXPECT_TRUE(area->needsItem());
  hold(7);
  click(*area);
  hold(5);
  click(*area);
  EXPECT_FALSE(area->needsItem());
  hold(-1);
  click(*area);
  hold(6);
  click(*area);
  EXPECT_EQ((Strings{"itemRequiredToOpen(1,5)", "areaOpenedWithItem(1,5)", "areaClicked(1)",
                     "areaClicked(1)"}),
            areaListener.calls);
  EXPECT_EQ(inventory.getItem(6), inventory.getHeldSlot()->item) << "a plain click keeps it";
}

// The entries start as 5 and 6. Item 6 removes its entry and is accepted; item 5 removes the last
// one and opens the area. The second 5 finds no entry and is wrong, and the empty pointer is still
// asked for itemId 5. Unlike the single-item type, this one goes on needing an item after it has
// been opened.
TEST_F(ActionAreas, typeThreeAreaConsumesItsUnlockItemsAndKeepsNeedingOne) {
  auto area = fromXml<ActionArea>(areaXml("TYPE_OPEN_LOCATION_WITH_MULTIPLE_ITEMS"));
  hold(6);
  click(*area);
  hold(5);
  click(*area);
  // Using an item takes it off the pointer but the inventory can still look it up, so the same id
  // can be held again.
  hold(5);
  click(*area);
  hold(-1);
  click(*area);
  EXPECT_EQ((Strings{"unlockItemAccepted(1,6,MSG6)", "areaOpenedWithItem(1,5)",
                     "wrongItemUsed(1,5)", "itemRequiredToOpen(1,5)"}),
            areaListener.calls);
  EXPECT_TRUE(area->needsItem());
  EXPECT_TRUE(area->getUnlockItems().empty());
  // The first 5 is used and the second one returned, which gives the last two lines. The final
  // click holds nothing and adds none.
  EXPECT_EQ((Strings{"heldItemUsed(6)", "heldItemUsed(5)", "itemEquipped(5)",
                     "heldItemReleased(5)"}),
            inventoryListener.calls);
}

// The entries are used up in the opposite order here. The closing report carries the item that was
// used last, 6, even though the area's itemId is 5.
TEST_F(ActionAreas, typeFourAreaReportsUnlockedWithTheLastItem) {
  auto area = fromXml<ActionArea>(areaXml("TYPE_UNLOCK_LOCATION_WITH_MULTIPLE_ITEMS"));
  hold(5);
  click(*area);
  hold(6);
  click(*area);
  EXPECT_EQ((Strings{"unlockItemAccepted(1,5,MSG5)", "areaUnlockedWithItem(1,6)"}),
            areaListener.calls);
}

TEST_F(ActionAreas, clickWithoutASlotCountsAsHoldingNothing) {
  auto area = fromXml<ActionArea>(areaXml("UNLOCK_LOCATION_WITH_ITEM"));
  // Left at its defaults, so it has no slot. An event without a slot and a null event must both
  // take the path for an empty pointer.
  ElementMouseEvent event;
  area->onMouseDown(&event);
  area->onMouseDown(nullptr);
  EXPECT_EQ((Strings{"itemRequiredToUnlock(1,5)", "itemRequiredToUnlock(1,5)"}),
            areaListener.calls);
}

TEST_F(ActionAreas, readsTheFileAttributes) {
  auto area = fromXml<ActionArea>(
      "<ActionArea id='3' x='1' y='2' layer='4' width='5' height='6' itemId='7' locationId='8' "
      "type='OPEN_LOCATION_SIMPLE' overParticle='over.xml' message='MSG' cursorId='9' "
      "activeElementSubType='3' label='L'/>");
  EXPECT_EQ(3, area->getId());
  EXPECT_EQ(4, area->getLayer());
  EXPECT_EQ(5, area->getWidth());
  EXPECT_EQ(6, area->getHeight());
  EXPECT_EQ(7, area->getItemId());
  EXPECT_EQ(8, area->getLocationId());
  // OPEN_LOCATION_SIMPLE is type 0, which starts without a need although an itemId of 7 is given.
  EXPECT_EQ(0, area->getType());
  EXPECT_FALSE(area->needsItem());
  EXPECT_EQ("over.xml", area->getOverParticle());
  EXPECT_EQ("MSG", area->getMessage());
  EXPECT_EQ(9, area->getCursorId());
  EXPECT_EQ(0, area->getSubType()) << "plain areas do not read the subtype";
  EXPECT_EQ(0, area->getCategory());
  // The element has neither an enabled nor a visible attribute, and a missing one reads as false.
  EXPECT_FALSE(area->isEnabled());
  EXPECT_FALSE(area->isVisible());
}

TEST_F(ActionAreas, unlockItemsAreReadOnlyForTheMultipleItemTypes) {
  auto typeOne = fromXml<ActionArea>(areaXml("OPEN_LOCATION_WITH_ITEM"));
  // areaXml wrote both entries, so the empty map shows that this type skips them.
  EXPECT_TRUE(typeOne->getUnlockItems().empty());
  AssertCapture reports;
  auto typeThree = fromXml<ActionArea>(
      "<ActionArea id='1' width='1' height='1' type='TYPE_OPEN_LOCATION_WITH_MULTIPLE_ITEMS'>"
      "<UnlockItem itemId='5' unlockMessage='A'/><Other itemId='6'/><UnlockItem itemId='5' "
      "unlockMessage='B'/><UnlockItem/></ActionArea>");
  // Raised by the last UnlockItem, which has no attributes: its id stays -1 and its message empty.
  EXPECT_TRUE(reports.contains("unlockItemId != -1 || !unlockMessage.empty()"));
  // Four children give two entries: Other is skipped because of its name, both items with id 5
  // share one key, and the bare one is filed under -1.
  ASSERT_EQ(2u, typeThree->getUnlockItems().size());
  EXPECT_EQ("B", typeThree->getUnlockItems().at(5)) << "a repeated id keeps the last message";
  EXPECT_EQ("", typeThree->getUnlockItems().at(-1)) << "the empty entry is stored all the same";
}

// A missing size is reported but does not stop the reading; the area is still built.
TEST_F(ActionAreas, missingSizeIsReported) {
  AssertCapture reports;
  auto area = fromXml<ActionArea>("<ActionArea id='1'/>");
  EXPECT_TRUE(reports.contains("width was not initialized"));
  EXPECT_TRUE(reports.contains("height was not initialized"));
  AssertCapture nullReports;
  ActionArea bare(&areaListener);
  bare.initFromXml(nullptr);
  EXPECT_TRUE(nullReports.contains("xmlElement is 0"));
}

// The ranges are half-open. With x 10 and width 30 the columns run from 10 to 39, and with y 20
// and height 40 the rows run from 20 to 59, so 40 and 60 are already outside.
TEST_F(ActionAreas, hitTestIncludesLeftAndTopEdgesOnly) {
  auto area = fromXml<ActionArea>(areaXml("OPEN_LOCATION_SIMPLE"));  // 10,20 size 30x40
  EXPECT_TRUE(area->hitTest(10, 20));
  EXPECT_TRUE(area->hitTest(39, 59));
  EXPECT_FALSE(area->hitTest(40, 20));
  EXPECT_FALSE(area->hitTest(10, 60));
  EXPECT_FALSE(area->hitTest(9, 30));
  EXPECT_FALSE(area->hitTest(20, 19));
}

// Signed overflow is undefined in C++, and INT_MAX + INT_MAX does not fit in an int, so hitTest
// must not add x and width in plain int. The first two points lie left of x; the third is equal to
// x and so gets past the left edge.
TEST_F(ActionAreas, hitTestOfAHugeSavedAreaDoesNotOverflow) {
  ActionArea saved(&areaListener);
  Buffer record;
  saved.save(record);
  // Rewrite x and width (head: id, x, ...; then width right after the label) as INT_MAX.
  std::vector<uint8_t> bytes(record.getData(), record.getData() + record.getByteSize());
  const int xOffset = 4;
  // 16 bytes of ints, 2 of bools and 2 for the empty label put width at byte 20, while x follows
  // the 4-byte id. Both offsets depend on the order in which save writes its fields and must
  // change with it.
  const int widthOffset = 4 * 4 + 2 + 2;  // four ints, two bools, an empty label
  for (int i = 0; i < 4; ++i) {
    // The lowest byte comes first, so ff ff ff 7f reads back as 0x7fffffff.
    bytes[xOffset + i] = i == 3 ? 0x7f : 0xff;
    bytes[widthOffset + i] = i == 3 ? 0x7f : 0xff;
  }
  Buffer corrupted;
  corrupted.assign(bytes.data(), static_cast<int>(bytes.size()));
  ActionArea loaded(&areaListener);
  loaded.load(corrupted);
  // If the layout has shifted, the test stops here; otherwise the hit tests could pass without
  // having met the huge values.
  ASSERT_EQ(0x7fffffff, loaded.getX());
  ASSERT_EQ(0x7fffffff, loaded.getWidth());
  EXPECT_FALSE(loaded.hitTest(0, 0));
  EXPECT_FALSE(loaded.hitTest(0x7ffffffe, 0));
  EXPECT_FALSE(loaded.hitTest(0x7fffffff, 0));  // reaches the right-edge sum
}

TEST_F(ActionAreas, pointerOverTheAreaIsTracked) {
  auto area = fromXml<InteractiveActionArea>("<InteractiveActionArea id='1' width='1' height='1'/>");
  area->onMouseEnter();
  EXPECT_TRUE(area->isMouseOver());
  area->onMouseLeave();
  EXPECT_FALSE(area->isMouseOver());
}

// Item 6 is used before saving, so the record has to carry the present state, with entry 5 alone
// left, and not the state read from the XML.
TEST_F(ActionAreas, savedTypeThreeAreaKeepsItsRemainingEntryAndNeed) {
  auto area = fromXml<ActionArea>(areaXml("TYPE_OPEN_LOCATION_WITH_MULTIPLE_ITEMS"));
  hold(6);
  click(*area);
  Buffer buffer;
  area->save(buffer);
  ActionArea loaded(&areaListener);
  loaded.load(buffer);
  // Nothing left over means load read as many bytes as save wrote. A difference would shift
  // everything that follows in a longer record.
  EXPECT_EQ(0, buffer.bytesLeft());
  EXPECT_TRUE(loaded.needsItem());
  EXPECT_EQ(3, loaded.getType());
  ASSERT_EQ(1u, loaded.getUnlockItems().size());
  EXPECT_EQ("MSG5", loaded.getUnlockItems().at(5));
  EXPECT_EQ(10, loaded.getX());
  EXPECT_EQ(40, loaded.getHeight());
  EXPECT_EQ(2, loaded.getLocationId());
  EXPECT_TRUE(loaded.isEnabled());
}

// These areas leave the decision to the listener. Neither the condition string nor the held item 5
// changes the outcome: one callback per click with id and subtype, where 0 is passed on like any
// other subtype.
TEST_F(ActionAreas, extendedAreasOnlyReportTheClickWithTheirSubtype) {
  auto condition = fromXml<ConditionActionArea>(
      "<ConditionActionArea id='11' width='1' height='1' activeElementSubType='2'>"
      "<Condition conditionString='BOOL-A EQUAL 1'/></ConditionActionArea>");
  auto interactive = fromXml<InteractiveActionArea>(
      "<InteractiveActionArea id='12' width='1' height='1' activeElementSubType='3'/>");
  auto noSubType = fromXml<ConditionActionArea>(
      "<ConditionActionArea id='13' width='1' height='1' activeElementSubType='0'/>");
  hold(5);
  click(*condition);
  // Checked before the next click, which overwrites lastArea.
  EXPECT_EQ(condition.get(), areaListener.lastArea);
  click(*interactive);
  click(*noSubType);
  EXPECT_EQ((Strings{"extendedAreaClicked(11,2)", "extendedAreaClicked(12,3)",
                     "extendedAreaClicked(13,0)"}),
            areaListener.calls);
  EXPECT_TRUE(inventoryListener.calls.empty());
  EXPECT_EQ(inventory.getItem(5), inventory.getHeldSlot()->item) << "the held item is left alone";
}

// The child counts by its position and not by its name, so an element called Whatever still
// supplies the condition. Without a child the condition stays null.
TEST_F(ActionAreas, conditionAreaReadsItsFirstChildAsCondition) {
  auto area = fromXml<ConditionActionArea>(
      "<ConditionActionArea id='1' width='2' height='3' cursorId='4' overParticle='p.xml'>"
      "<Whatever conditionString='BOOL-A EQUAL 1'/></ConditionActionArea>");
  ASSERT_NE(nullptr, area->getCondition());
  EXPECT_EQ("BOOL-A EQUAL 1", area->getCondition()->getConditionString());
  auto bare = fromXml<ConditionActionArea>("<ConditionActionArea id='1' width='2' height='3'/>");
  EXPECT_EQ(nullptr, bare->getCondition());
  AssertCapture reports;
  ConditionActionArea empty(&areaListener);
  empty.initFromXml(nullptr);
  EXPECT_TRUE(reports.contains("ConditionActionArea - xmlElement is 0"));
}

// A null condition does not survive a round trip: it is written as an empty one and comes back as
// an object with an empty string. Code that tells areas apart by a null condition gets a different
// answer after loading.
TEST_F(ActionAreas, conditionAreaWithoutConditionSavesAnEmptyOne) {
  auto bare = fromXml<ConditionActionArea>(
      "<ConditionActionArea id='1' width='2' height='3' activeElementSubType='2'/>");
  Buffer buffer;
  bare->save(buffer);
  ConditionActionArea loaded(&areaListener);
  loaded.load(buffer);
  EXPECT_EQ(0, buffer.bytesLeft());
  EXPECT_FALSE(buffer.hasUnderrun());
  ASSERT_NE(nullptr, loaded.getCondition());
  EXPECT_EQ("", loaded.getCondition()->getConditionString());
  EXPECT_EQ(2, loaded.getSubType());
}

// Just the first child is looked at. In the first XML it is an ActionStep whose two children
// become the steps, and the second ActionStep with PlaySfx is dropped. When a Condition comes
// first, the ActionStep behind it is not read either.
TEST_F(ActionAreas, interactiveAreaReadsStepsOnlyFromAFirstActionStepChild) {
  auto area = fromXml<InteractiveActionArea>(
      "<InteractiveActionArea id='1' width='1' height='1'><ActionStep>"
      "<CollectItem itemId='3'/><GoToLocation locationId='4'/></ActionStep>"
      "<ActionStep><PlaySfx name='x'/></ActionStep></InteractiveActionArea>");
  ASSERT_EQ(2u, area->getSteps().size());
  EXPECT_EQ("CollectItem", area->getSteps()[0]->getName());
  EXPECT_EQ(4, area->getSteps()[1]->getIntParameter("locationId", -1));
  auto conditionFirst = fromXml<InteractiveActionArea>(
      "<InteractiveActionArea id='1' width='1' height='1'><Condition/>"
      "<ActionStep><CollectItem itemId='3'/></ActionStep></InteractiveActionArea>");
  EXPECT_TRUE(conditionFirst->getSteps().empty());

  Buffer buffer;
  area->save(buffer);
  InteractiveActionArea loaded(&areaListener);
  loaded.load(buffer);
  ASSERT_EQ(2u, loaded.getSteps().size());
  EXPECT_EQ("GoToLocation", loaded.getSteps()[1]->getName());
  EXPECT_EQ(0, buffer.bytesLeft());
}

namespace {
// Four lists, three keys. The list without an itemId is filed under -1 and serves as the fallback,
// 9 is the item the area requires, and of the two lists for 8 the later one, with message 8,
// remains.
const char* const kLocked =
    "<LockedActionArea id='21' width='1' height='1' activeElementSubType='4' itemId='9'>"
    "<ActionStep><DisplayMessage messageId='1'/></ActionStep>"
    "<ActionStep itemId='9'><GoToLocation locationId='2'/></ActionStep>"
    "<ActionStep itemId='8'><DisplayMessage messageId='3'/></ActionStep>"
    "<ActionStep itemId='8'><DisplayMessage messageId='8'/></ActionStep>"
    "</LockedActionArea>";

// Shortens the first matched step to its name and number, such as GoToLocation2 or
// DisplayMessage1. The number comes from locationId or messageId, depending on the step's name. No
// matched steps give an empty string.
std::string firstStepOf(const LockedActionArea& area) {
  std::vector<ActionStep*> steps = area.getMatchedActionSteps();
  return steps.empty() ? "" : steps[0]->getName() + std::to_string(steps[0]->getIntParameter(
                                                         steps[0]->getName() == "GoToLocation"
                                                             ? "locationId"
                                                             : "messageId",
                                                         -1));
}
}  // namespace

// Choosing the list and judging the item are separate. Item 9 has a list and is the required one,
// so it is used. Item 4 has no list, falls back to -1 and is returned. Item 8 selects its own list
// but is still returned, because the area requires 9.
TEST_F(ActionAreas, lockedAreaChoosesTheStepListByTheHeldItem) {
  struct Case {
    int held;
    int matched;
    const char* firstStep;
    const char* effect;
  };
  const Case cases[] = {
      {-1, -1, "DisplayMessage1", "none"},
      {9, 9, "GoToLocation2", "used"},
      {4, -1, "DisplayMessage1", "returned"},
      {8, 8, "DisplayMessage8", "returned"},  // a wrong item with a list of its own
  };
  // One area serves all rows, so each click has to replace the previous match: holding 4 right
  // after 9 must bring the match back to -1.
  auto area = fromXml<LockedActionArea>(kLocked);
  EXPECT_EQ(9, area->getRequiredItemId());
  EXPECT_EQ(3u, area->getStepsByItem().size()) << "a repeated key replaces the earlier list";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    inventoryListener.calls.clear();
    areaListener.calls.clear();
    hold(c.held);
    click(*area);
    // The callback is the same in every row; the difference lies in the matched id and steps,
    // which are read from the area afterwards.
    EXPECT_EQ((Strings{"extendedAreaClicked(21,4)"}), areaListener.calls);
    EXPECT_EQ(c.matched, area->getMatchedItemId());
    EXPECT_EQ(c.firstStep, firstStepOf(*area));
    const std::string held = std::to_string(c.held);
    if (std::string(c.effect) == "used") {
      EXPECT_EQ((Strings{"heldItemUsed(" + held + ")"}), inventoryListener.calls);
    } else if (std::string(c.effect) == "returned") {
      EXPECT_EQ((Strings{"itemEquipped(" + held + ")", "heldItemReleased(" + held + ")"}),
                inventoryListener.calls);
    } else {
      EXPECT_TRUE(inventoryListener.calls.empty());
    }
    EXPECT_EQ(nullptr, inventory.getHeldSlot()->item);
  }
}

TEST_F(ActionAreas, lockedAreaWithoutAMatchingListSelectsNothing) {
  auto area = fromXml<LockedActionArea>(
      "<LockedActionArea id='1' width='1' height='1' itemId='9'>"
      "<ActionStep itemId='9'><GoToLocation locationId='2'/></ActionStep></LockedActionArea>");
  // Nothing is held and there is no list under -1 to fall back on, so the list for 9 must not be
  // chosen in its place.
  click(*area);
  EXPECT_TRUE(area->getMatchedActionSteps().empty());
}

TEST_F(ActionAreas, lockedAreaRecordKeepsEveryListInKeyOrder) {
  auto area = fromXml<LockedActionArea>(kLocked);
  Buffer buffer;
  area->save(buffer);
  LockedActionArea loaded(&areaListener);
  loaded.load(buffer);
  EXPECT_EQ(0, buffer.bytesLeft());
  EXPECT_EQ(9, loaded.getRequiredItemId());
  EXPECT_EQ(4, loaded.getSubType());
  ASSERT_EQ(3u, loaded.getStepsByItem().size());
  std::vector<int> keys;
  for (const auto& entry : loaded.getStepsByItem()) keys.push_back(entry.first);
  // The XML lists the keys as -1, 9, 8; iteration follows their numeric order.
  EXPECT_EQ((std::vector<int>{-1, 8, 9}), keys);
  // Saving the loaded area once more must give the same bytes, which also covers saved fields that
  // have no check of their own above.
  Buffer again;
  loaded.save(again);
  // The sizes must agree before memcmp, which reads that many bytes from both buffers.
  ASSERT_EQ(buffer.getByteSize(), again.getByteSize());
  EXPECT_EQ(0, memcmp(buffer.getData(), again.getData(), buffer.getByteSize()));
}

TEST_F(ActionAreas, corruptedAreaRecordsStayBounded) {
  auto area = fromXml<LockedActionArea>(kLocked);
  Buffer saved;
  area->save(saved);
  // Cuts the record at every length from 0 to one byte short, so the end falls inside each field
  // in turn. Whatever partial count load meets, it must return with no more than the three lists
  // that were saved.
  for (int cut = 0; cut < saved.getByteSize(); ++cut) {
    Buffer truncated;
    truncated.assign(saved.getData(), cut);
    LockedActionArea loaded(&areaListener);
    loaded.load(truncated);
    EXPECT_LE(loaded.getStepsByItem().size(), 3u);
  }
  Buffer negative;
  ActionArea plain(&areaListener);
  plain.save(negative);
  // Overwrite the unlock count (the last int32) with a negative one.
  std::vector<uint8_t> bytes(negative.getData(), negative.getData() + negative.getByteSize());
  // Four bytes of 0xff are -1 as an int32. Load has to take that as no entries; read as unsigned
  // it would be 4294967295.
  bytes[bytes.size() - 1] = 0xff;
  bytes[bytes.size() - 2] = 0xff;
  bytes[bytes.size() - 3] = 0xff;
  bytes[bytes.size() - 4] = 0xff;
  Buffer corrupted;
  corrupted.assign(bytes.data(), static_cast<int>(bytes.size()));
  ActionArea loaded(&areaListener);
  loaded.load(corrupted);
  EXPECT_TRUE(loaded.getUnlockItems().empty());
}
