/*
 * Plays the forge as a player would: a test puts an inventory item on the pointer, clicks the
 * locked area and reads the placed flags, the item's equipped flag and the areas. All access goes
 * through forge(), which shows the scene on its first call. The later tests cover what survives a
 * second visit and a save buffer.
 */
#include <memory>

#include "Buffer.h"
#include "Inventory/HeldItemSlot.h"
#include "LocationElements/ActionArea.h"
#include "WorldTestKit.h"

using world_test::WorldTest;

// The forge of tests/data/world: locked area 20 at (0, 0) takes the anvil pieces 9015 and
// 9016; area 4301 opens when both were given.
class ForgeTest : public WorldTest {
 protected:
  // Shows the scene and plays its entrance once, then returns the same pointer. A test that
  // removes the screen must set forge_ to null, or this would return the removed scene.
  KRVAsgardForge* forge() {
    if (!forge_) {
      forge_ = show<KRVAsgardForge>(kForge);
      enter();
    }
    return forge_;
  }
  // The item hangs on the pointer, as the inventory bar leaves it.
  void hold(int itemId) {
    HeldItemSlot* slot = inventory()->getHeldSlot();
    slot->item = inventory()->getItem(itemId);
    // With the flag cleared here, a test can tell a returned item (true again) from a used one
    // (still false).
    slot->item->equipped = false;
  }
  void clickLockedArea() { click(forge(), 50, 50); }
  void clickBeside() { click(forge(), 600, 400); }

  KRVAsgardForge* forge_ = nullptr;
};

TEST_F(ForgeTest, bothPiecesInEitherOrderLightTheForgeOnce) {
  hold(9016);
  clickLockedArea();
  EXPECT_TRUE(forge()->isItem9016Placed());
  EXPECT_FALSE(forge()->isForgeDone());
  EXPECT_FALSE(inventory()->getItem(9016)->equipped);
  EXPECT_FALSE(forge()->getActionArea(4301)->isVisible());

  hold(9015);
  clickLockedArea();
  EXPECT_TRUE(forge()->isItem9015Placed());
  EXPECT_TRUE(forge()->isForgeDone());
  EXPECT_FALSE(inventory()->getItem(9015)->equipped);
  ActionArea* opened = forge()->getActionArea(4301);
  EXPECT_TRUE(opened->isEnabled());
  EXPECT_TRUE(opened->isVisible());
  EXPECT_FALSE(forge()->getActionArea(20)->isVisible());
  EXPECT_FALSE(forge()->getActionArea(20)->isEnabled());

  // Done once: a later call changes nothing.
  opened->setVisible(false);
  // The area was just hidden by hand, so a second opening would show it again and fail the next
  // check.
  forge()->activateForgeWhenReady(forge()->getActionArea(20));
  EXPECT_FALSE(opened->isVisible());
}

TEST_F(ForgeTest, anEmptyHandedClickAfterAReturnedItemTakesNothing) {
  hold(9015);
  clickBeside();  // the press remembers the item, the release gives it back to the bar
  EXPECT_EQ(inventory()->getHeldSlot()->item, nullptr);
  EXPECT_TRUE(inventory()->getItem(9015)->equipped);
  // The pointer is empty now; the piece remembered from the earlier press must not be placed.
  clickLockedArea();
  EXPECT_FALSE(forge()->isItem9015Placed());
  EXPECT_TRUE(inventory()->getItem(9015)->equipped);
  EXPECT_EQ(forge()->getPendingForgeItemId(), -1);
}

TEST_F(ForgeTest, anotherHeldItemChangesNoFlag) {
  hold(7);
  clickLockedArea();
  EXPECT_FALSE(forge()->isItem9015Placed());
  EXPECT_FALSE(forge()->isItem9016Placed());
  EXPECT_TRUE(inventory()->getItem(9015)->equipped);
  EXPECT_TRUE(inventory()->getItem(9016)->equipped);
}

TEST_F(ForgeTest, aPlacedPieceIsKeptBetweenVisits) {
  hold(9016);
  clickLockedArea();
  forge()->goToLocation(kHarbour);
  run(400);
  // Makes the next forge() call build a new scene, so the flag checked below can come only from
  // saved state.
  forge_ = nullptr;
  while (!app_.getScreens().empty()) app_.popScreenNow();
  app_.flushDeleteQueue();

  EXPECT_TRUE(forge()->isItem9016Placed());
  EXPECT_FALSE(forge()->isForgeDone());
  EXPECT_EQ(forge()->getPendingForgeItemId(), -1);
  hold(9015);
  clickLockedArea();
  EXPECT_TRUE(forge()->isForgeDone());
}

TEST_F(ForgeTest, bufferHoldsTheWorldLayoutThenTheThreeFlags) {
  hold(9015);
  clickLockedArea();
  Buffer forgeBuffer;
  forge()->save(forgeBuffer);
  Buffer worldBuffer;
  forge()->KRVWorldLoc::save(worldBuffer);
  // The three flags take one byte each after the world scene's data.
  ASSERT_EQ(forgeBuffer.getByteSize(), worldBuffer.getByteSize() + 3);
  forgeBuffer.rewind();
  KRVAsgardForge copy(kForge);
  copy.load(forgeBuffer);
  // With one flag of three set, a load in another order than the save would set the wrong one.
  EXPECT_FALSE(copy.isForgeDone());
  EXPECT_TRUE(copy.isItem9015Placed());
  EXPECT_FALSE(copy.isItem9016Placed());
}
