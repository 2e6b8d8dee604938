/*
 * Checks an item store that is filled from XML, lends one item at a time to a held slot, and can
 * be saved to a buffer and loaded again. The tests follow an item through that slot: pickUp places
 * it there, and then returnHeldItem or useHeldItem empties the slot and tells the listener. The
 * slot points at the inventory's own item object, so reloading items has to take the slot into
 * account. The last test feeds damaged records to the loader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssertCapture.h"
#include "Buffer.h"
#include "Inventory/HeldItemSlot.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "Inventory/InventoryListener.h"

namespace {

const char* const kFile = "tests/data/adventure/inventory/Inventory.xml";

// Each call is stored as text with its id, so one comparison covers which calls came, in what
// order and for which item.
class RecordingListener : public InventoryListener {
 public:
  std::vector<std::string> calls;
  void itemEquipped(int id) override { calls.push_back("itemEquipped(" + std::to_string(id) + ")"); }
  void itemUnequipped(int id) override {
    calls.push_back("itemUnequipped(" + std::to_string(id) + ")");
  }
  void heldItemUsed(int id) override { calls.push_back("heldItemUsed(" + std::to_string(id) + ")"); }
  void heldItemReleased(int id) override {
    calls.push_back("heldItemReleased(" + std::to_string(id) + ")");
  }
};

// What the game's bar does when the player picks an item up.
void pickUp(Inventory& inventory, int itemId) {
  // The item must exist, as the pointer is used without a check. The offsets are non-zero so that
  // a test can see them reset, and equipped is set directly, so no itemUnequipped message is sent.
  HeldItemSlot* slot = inventory.getHeldSlot();
  slot->item = inventory.getItem(itemId);
  slot->offsetX = 3;
  slot->offsetY = 4;
  slot->item->equipped = false;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(Inventory, loadsItemsWithEveryAttributeAndTheExactEquipWord) {
  Inventory inventory;
  inventory.loadFromXml(kFile);
  EXPECT_EQ("Content/Images/Inventory/", inventory.getPath());
  ASSERT_NE(nullptr, inventory.getItem(4));
  EXPECT_TRUE(inventory.getItem(4)->equipped);
  // The comparison is exact: only the lower-case word "true" equips an item.
  EXPECT_FALSE(inventory.getItem(5)->equipped) << "True is not the word true";
  EXPECT_FALSE(inventory.getItem(6)->equipped) << "1 is not the word true";
  EXPECT_EQ(nullptr, inventory.getItem(7)) << "only Item children count";
  const InventoryItem* key = inventory.getItem(4);
  EXPECT_EQ(5u, key->attributes.size());
  EXPECT_EQ("4", key->attributes.at("id"));
  // The key is spelled "equiped" in the file, and the attribute map keeps that spelling.
  EXPECT_EQ("true", key->attributes.at("equiped"));
  EXPECT_EQ("Key.png", key->attributes.at("normalTexture"));
  EXPECT_EQ("New.png", inventory.getItem(8)->attributes.at("normalTexture")) << "second wins";
  EXPECT_TRUE(inventory.getItem(8)->equipped);
  ASSERT_NE(nullptr, inventory.getItem(-1)) << "an item without id lands under -1";
  // The five are 4, 5, 6, 8 and -1. The repeated id 8 takes one place, and the element that is not
  // an Item takes none.
  EXPECT_EQ(5u, inventory.getItems().size());
}

TEST(Inventory, secondFileAddsAndReplaces) {
  Inventory inventory;
  inventory.loadFromXml(kFile);
  // Loading again merges instead of starting over: 9 is new, 5 stays from the first file and 4 is
  // replaced.
  inventory.loadFromXml("tests/data/adventure/inventory/Second.xml");
  EXPECT_EQ("Content/Images/Inventory/", inventory.getPath()) << "no path keeps the old one";
  EXPECT_NE(nullptr, inventory.getItem(9));
  EXPECT_NE(nullptr, inventory.getItem(5));
  EXPECT_EQ("Key2.png", inventory.getItem(4)->attributes.at("normalTexture"));
}

TEST(Inventory, fileErrorsAreReported) {
  struct Case {
    const char* file;
    const char* report;
  };
  const Case cases[] = {
      {"", "Filename is empty."},
      {"tests/data/adventure/inventory/Missing.xml", "Inventory configuration xml error."},
      {"tests/data/adventure/inventory/Broken.xml", "Inventory configuration xml error."},
      {"tests/data/adventure/inventory/WrongRoot.xml", "Inventory element error."},
  };
  for (const Case& c : cases) {
    AssertCapture reports;
    // A new inventory for each case, so the empty item list and path show that a failed load
    // leaves nothing behind.
    Inventory inventory;
    inventory.loadFromXml(c.file);
    EXPECT_TRUE(reports.contains(c.report)) << c.file;
    EXPECT_TRUE(inventory.getItems().empty());
    EXPECT_EQ("", inventory.getPath());
  }
}

TEST(Inventory, returningAHeldItemEquipsItThenReleasesIt) {
  Inventory inventory;
  inventory.loadFromXml(kFile);
  RecordingListener listener;
  inventory.setListener(&listener);
  pickUp(inventory, 4);
  inventory.returnHeldItem();
  // The item is equipped before the release is announced, so a listener hearing heldItemReleased
  // finds it back in place.
  EXPECT_EQ((Strings{"itemEquipped(4)", "heldItemReleased(4)"}), listener.calls);
  EXPECT_TRUE(inventory.getItem(4)->equipped);
  const HeldItemSlot* slot = inventory.getHeldSlot();
  EXPECT_EQ(nullptr, slot->item);
  EXPECT_EQ(0, slot->offsetX);
  EXPECT_EQ(0, slot->offsetY);
  // Emptying the slot clears the item and both offsets but must keep the owner.
  EXPECT_EQ(&inventory, slot->owner);
}

TEST(Inventory, returningAnItemNoLongerInTheInventoryOnlyReleasesIt) {
  Inventory inventory;
  RecordingListener listener;
  inventory.setListener(&listener);
  // No file was loaded, so id 42 is unknown to the inventory. It cannot be equipped, and only the
  // release is announced.
  InventoryItem stranger(42, false);
  inventory.getHeldSlot()->item = &stranger;
  inventory.returnHeldItem();
  EXPECT_EQ((Strings{"heldItemReleased(42)"}), listener.calls);
}

TEST(Inventory, returningAnItemWithNegativeIdReportsAndStillReleases) {
  Inventory inventory;
  RecordingListener listener;
  inventory.setListener(&listener);
  InventoryItem bad(-3, false);
  inventory.getHeldSlot()->item = &bad;
  AssertCapture reports;
  // The negative id is reported when equipping is tried, yet the release still follows; otherwise
  // the item would stay stuck in the slot.
  inventory.returnHeldItem();
  EXPECT_TRUE(reports.contains("itemId value is less than zero."));
  EXPECT_EQ((Strings{"heldItemReleased(-3)"}), listener.calls);
}

TEST(Inventory, usingTheHeldItemKeepsItUnequipped) {
  Inventory inventory;
  inventory.loadFromXml(kFile);
  RecordingListener listener;
  inventory.setListener(&listener);
  pickUp(inventory, 4);
  inventory.useHeldItem();
  EXPECT_EQ((Strings{"heldItemUsed(4)"}), listener.calls);
  // Using an item does not remove it from the inventory. It only stays unequipped, and the slot
  // becomes free.
  ASSERT_NE(nullptr, inventory.getItem(4));
  EXPECT_FALSE(inventory.getItem(4)->equipped);
  EXPECT_EQ(nullptr, inventory.getHeldSlot()->item);
}

TEST(Inventory, withoutAHeldItemNothingIsSent) {
  Inventory inventory;
  inventory.loadFromXml(kFile);
  RecordingListener listener;
  inventory.setListener(&listener);
  inventory.returnHeldItem();
  inventory.useHeldItem();
  EXPECT_TRUE(listener.calls.empty());
}

TEST(Inventory, setItemEquippedTellsTheListener) {
  Inventory inventory;
  inventory.loadFromXml(kFile);
  RecordingListener listener;
  inventory.setListener(&listener);
  inventory.setItemEquipped(5, true);
  inventory.setItemEquipped(4, false);
  // An unknown id of zero or more is passed over without telling the listener, whereas the
  // negative one below raises a report.
  inventory.setItemEquipped(99, true);
  AssertCapture reports;
  inventory.setItemEquipped(-2, true);
  EXPECT_TRUE(reports.contains("itemId value is less than zero."));
  EXPECT_EQ((Strings{"itemEquipped(5)", "itemUnequipped(4)"}), listener.calls);
  EXPECT_TRUE(inventory.getItem(5)->equipped);
  EXPECT_FALSE(inventory.getItem(4)->equipped);
}

TEST(Inventory, attributeAsInt) {
  Inventory inventory;
  inventory.loadFromXml(kFile);
  EXPECT_EQ(12, inventory.getItemAttributeAsInt(4, "journalEntryId"));
  // An attribute that is present but is not a number gives 0.
  EXPECT_EQ(0, inventory.getItemAttributeAsInt(4, "label"));
  // Item 4 has five attributes and this is not one of them, so the result is -1. An unknown item
  // gives -1 too, which means -1 does not tell the two cases apart.
  EXPECT_EQ(-1, inventory.getItemAttributeAsInt(4, "rewardTexture"));
  EXPECT_EQ(-1, inventory.getItemAttributeAsInt(99, "id"));
}

TEST(Inventory, saveThenLoadGivesTheSameItems) {
  Inventory inventory;
  inventory.loadFromXml(kFile);
  Buffer buffer;
  inventory.save(buffer);
  Inventory loaded;
  loaded.load(buffer);
  // Load must read exactly what save wrote: no underrun means it did not ask for more, and no
  // bytes left means it did not stop early.
  EXPECT_FALSE(buffer.hasUnderrun());
  EXPECT_EQ(0, buffer.bytesLeft());
  EXPECT_EQ(inventory.getPath(), loaded.getPath());
  ASSERT_EQ(inventory.getItems().size(), loaded.getItems().size());
  for (const auto& entry : inventory.getItems()) {
    const InventoryItem* copy = loaded.getItem(entry.first);
    ASSERT_NE(nullptr, copy) << entry.first;
    EXPECT_EQ(entry.second->equipped, copy->equipped);
    EXPECT_EQ(entry.second->attributes, copy->attributes);
  }
}

TEST(Inventory, loadReplacingTheHeldItemClearsTheSlotSilently) {
  Inventory inventory;
  inventory.loadFromXml(kFile);
  Buffer buffer;
  // Saved before the item is picked up, so the record holds item 4 as equipped.
  inventory.save(buffer);
  RecordingListener listener;
  inventory.setListener(&listener);
  pickUp(inventory, 4);
  // The held item's object is replaced here, and a slot left alone would point at the old one. It
  // is emptied with its offsets, and the listener hears nothing.
  inventory.load(buffer);  // replaces item 4 among others
  EXPECT_EQ(nullptr, inventory.getHeldSlot()->item);
  EXPECT_EQ(0, inventory.getHeldSlot()->offsetX);
  EXPECT_TRUE(listener.calls.empty());
  EXPECT_TRUE(inventory.getItem(4)->equipped) << "the saved item came in";
  inventory.returnHeldItem();  // nothing left to return
  EXPECT_TRUE(listener.calls.empty());
}

TEST(Inventory, truncatedAndCorruptedRecordsNeverOverrun) {
  Inventory source;
  source.loadFromXml(kFile);
  Buffer saved;
  source.save(saved);
  // Tries each shorter length from 0 bytes up to one less than the full record, so the data breaks
  // off at each possible place within a field.
  for (int cut = 0; cut < saved.getByteSize(); ++cut) {
    Buffer truncated;
    truncated.assign(saved.getData(), cut);
    Inventory loaded;
    loaded.load(truncated);
    EXPECT_LE(loaded.getItems().size(), source.getItems().size());
  }
  Buffer corrupted;
  corrupted.writeString("p");
  // The record runs: path, number of items, then for each item its id, equipped flag and number of
  // attributes. This count claims over a billion items while the bytes suffice for one, so the
  // loader has to stop when the data runs out.
  corrupted.writeInt(0x40000000);  // far more items than bytes
  corrupted.writeInt(1);
  corrupted.writeBool(true);
  corrupted.writeInt(-7);  // negative attribute count
  Inventory loaded;
  loaded.load(corrupted);
  ASSERT_NE(nullptr, loaded.getItem(1));
  // A count of -7 must be taken as no attributes, and the item itself is still kept.
  EXPECT_TRUE(loaded.getItem(1)->attributes.empty());
  // Leaves room for one entry besides item 1, but not for the number the record claims.
  EXPECT_LE(loaded.getItems().size(), 2u);
}
