/*
 * Tests the inventory bar that slides up from the bottom of the screen and hands items to the
 * pointer. Pointer entry expands it, a click on its handle collapses it, and both slides advance
 * through update. The inventory holds the truth about items: taking, returning or equipping one
 * changes the inventory, which tells the bar as its listener, and the bar then moves the item's
 * record between its row, the picked item and its cache. The tests therefore check the bar and the
 * inventory side by side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ApplicationConfig.h"
#include "AssertCapture.h"
#include "FakeGameApp.h"
#include "InputEvents.h"
#include "RecordingGraphics.h"
#include "CurrentPlayer.h"
#include "GLTestWindow.h"
#include "Image.h"
#include "Inventory/HeldItemSlot.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "ResourceManager.h"
#include "Texture.h"
#include "Widgets/InventoryCaruselListener.h"
#include "Widgets/InventoryWidgetCarousel.h"

namespace {

const char* const kInventory = "tests/data/game/widgets/carousel/Inventory.xml";
const char* const kManyItems = "tests/data/game/widgets/carousel/ManyItems.xml";

// Keeps the calls in one list, so the tests can compare their order as well as their number.
class RecordingCarouselListener : public InventoryCaruselListener {
 public:
  void onCarouselEntered() override { events.push_back("entered"); }
  void onCarouselCollapsed() override { events.push_back("collapsed"); }
  void onCarouselExpanded() override { events.push_back("expanded"); }
  std::vector<std::string> events;
};

// The current player holds exactly the items of one fixture file; the bar is built on a
// 1024 x 768 screen with the normal art set.
class CarouselTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)";
    ASSERT_NE(player_.profile(), nullptr);
    inventory_ = player_.inventory();
    // The bar fills its row when it is made, so the items have to be in place before build. A test
    // that wants other items calls useItems again first.
    player_.useItems(kInventory);
  }
  void TearDown() override {
    // The bar must go while the player, resources and listener still exist; fixture members are
    // destroyed after TearDown. A test that deletes the bar itself sets the pointer to null, which
    // makes this a no-op.
    delete carousel_;
    carousel_ = nullptr;
  }
  void build() {
    carousel_ = new InventoryWidgetCarousel(&resources_);
    carousel_->setListener(&listener_);
  }
  void run(int ms) {
    // Whole frames of 16 ms: run(300) makes 19 updates, 304 ms.
    for (; ms > 0; ms -= 16) carousel_->update(16, nullptr);
  }
  void expand() {
    carousel_->onMouseEnter();
    // The slide lasts 250 ms; the rest leaves room for whole frames and for the step that ends it.
    run(300);
    ASSERT_TRUE(carousel_->isExpanded());
  }
  std::vector<int> rowIds() const {
    std::vector<int> ids;
    for (const CarouselItem* record : carousel_->getVisibleItems()) ids.push_back(record->itemId);
    return ids;
  }
  // The centre of slot i of the expanded bar, in screen coordinates.
  int slotX(int i) const {
    // Works for slots beyond the clickable ones as well. With the row starting at 54 and slots 75
    // wide, slot 2 has its centre at 54 + 150 + 37 = 241 from the bar's left edge.
    return carousel_->getBounds().x + carousel_->getRowX() + i * carousel_->getSlotWidth() +
           carousel_->getSlotWidth() / 2;
  }
  int slotY() const { return carousel_->getBounds().y + carousel_->getRowY() + carousel_->getSlotHeight() / 2; }
  void click(int x, int y, int buttons = MouseEvent::BUTTON_LEFT) {
    MouseEvent event = mouseDown(x, y, buttons);
    carousel_->onMouseDown(&event);
  }
  void move(int x, int y) {
    MouseEvent event = mouseMove(x, y);
    carousel_->onMouseMove(&event);
  }
  int baseWidth() const { return resources_.getTexture("INVENTORY_GUI_BASE")->getWidth(); }
  int baseHeight() const { return resources_.getTexture("INVENTORY_GUI_BASE")->getHeight(); }

  FakeGameApp app_;
  CurrentPlayer player_;
  ResourceManager resources_;
  RecordingCarouselListener listener_;
  Inventory* inventory_ = nullptr;
  InventoryWidgetCarousel* carousel_ = nullptr;
};

}  // namespace

TEST_F(CarouselTest, startsCollapsedWithTheEquippedItemsInARow) {
  build();
  ASSERT_NE(resources_.getTexture("INVENTORY_GUI_BASE"), nullptr);
  const int baseW = baseWidth(), baseH = baseHeight();
  EXPECT_EQ(carousel_->getHiddenHeight(), baseH - 49);
  const Rect& bounds = carousel_->getBounds();
  EXPECT_EQ(bounds.x, (1024 - baseW) / 2);
  // The picture's height cancels out, leaving 768 - 49 = 719 for a picture of any height.
  EXPECT_EQ(bounds.y, 768 - baseH + baseH - 49);  // only the top 49 px show
  EXPECT_EQ(bounds.width, baseW);
  const Rect& handle = carousel_->getHandleRect();
  // The handle is the middle half of the bar's width. Its y is that of the expanded bar even now,
  // while the bar is still down, so it needs no moving during a slide.
  EXPECT_EQ(handle.x, (1024 - baseW) / 2 + baseW / 4);
  EXPECT_EQ(handle.y, 768 - baseH);
  EXPECT_EQ(handle.width, baseW / 2);
  EXPECT_EQ(handle.height, 32);
  EXPECT_EQ(carousel_->getSlotWidth(), 75);
  EXPECT_EQ(carousel_->getSlotHeight(), 76);

  EXPECT_EQ(rowIds(), (std::vector<int>{9001, 9002}));
  EXPECT_FALSE(carousel_->isFadingIn());  // items present at the start do not fade
  const CarouselItem* first = carousel_->getVisibleItems()[0];
  EXPECT_EQ(first->alpha, 255);
  EXPECT_EQ(first->label, "Yes");
  // The 40 x 30 picture is centred in its slot: (75 - 40) / 2 = 17.5 and (76 - 30) / 2 = 23.
  EXPECT_FLOAT_EQ(first->offsetX, (75 - 40) * 0.5f);
  EXPECT_FLOAT_EQ(first->offsetY, (76 - 30) * 0.5f);
  EXPECT_EQ(inventory_->getListener(), carousel_);
}

TEST_F(CarouselTest, pointerEntrySlidesUpAndAHandleClickSlidesDown) {
  build();
  const int collapsedY = carousel_->getBounds().y;
  carousel_->onMouseEnter();
  EXPECT_TRUE(carousel_->isSliding());
  EXPECT_EQ(listener_.events, std::vector<std::string>{"entered"});
  // A second entry while sliding starts nothing more.
  carousel_->onMouseEnter();
  // Slowing down towards its end: more than half the way after 96 of 250 ms.
  run(96);
  EXPECT_LT(carousel_->getBounds().y, collapsedY - carousel_->getHiddenHeight() / 2);
  // Not yet expanded: the handle does not collapse it.
  const Rect handle = carousel_->getHandleRect();
  click(handle.x + 5, handle.y + 5);
  run(250);
  EXPECT_TRUE(carousel_->isExpanded());
  EXPECT_FALSE(carousel_->isSliding());
  EXPECT_EQ(carousel_->getBounds().y, 768 - baseHeight());
  EXPECT_EQ(carousel_->getBounds().height, baseHeight());
  // The listener hears of both entries, though the second one started no slide; expanded comes
  // once, at the end.
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"entered", "entered", "expanded"}));

  click(handle.x + 5, handle.y + 5, MouseEvent::BUTTON_RIGHT);  // not the left button alone
  EXPECT_FALSE(carousel_->isSliding());
  click(handle.x + 5, handle.y + 5);
  EXPECT_TRUE(carousel_->isSliding());
  // Clicking again must neither turn the bar round nor keep it from arriving.
  click(handle.x + 5, handle.y + 5);  // a second click while it goes down
  run(300);
  EXPECT_FALSE(carousel_->isExpanded());
  EXPECT_EQ(carousel_->getBounds().y, collapsedY);
  EXPECT_EQ(carousel_->getBounds().width, 0);  // collapsed: no size, but still hit by its picture
  EXPECT_EQ(listener_.events.back(), "collapsed");

  // It opens again on the next entry.
  expand();
  EXPECT_EQ(carousel_->getBounds().y, 768 - baseHeight());
}

TEST_F(CarouselTest, itemsAreDrawnOnlyWhileExpanded) {
  build();
  RecordingGraphics canvas;
  carousel_->render(&canvas, nullptr);
  EXPECT_EQ(canvas.draws.size(), 1u);  // the bar alone

  expand();
  canvas.reset();
  carousel_->render(&canvas, nullptr);
  ASSERT_EQ(canvas.draws.size(), 3u);
  // The fraction is cut off, not rounded: 54 + 17.5 is drawn at 71 and the next item at 146.
  EXPECT_EQ(canvas.draws[1].x, static_cast<int>(54 + 0 * 75 + 17.5f));
  EXPECT_EQ(canvas.draws[1].y, static_cast<int>(60 + 23.0f));
  EXPECT_EQ(canvas.draws[2].x, static_cast<int>(54 + 1 * 75 + 17.5f));
  EXPECT_EQ(canvas.draws[2].color.a, 255);
}

TEST_F(CarouselTest, takingAnItemPutsItOnThePointerAndAClickPutsItBack) {
  build();
  expand();
  move(slotX(0), slotY());
  EXPECT_EQ(carousel_->getHoverText(), "Yes");
  // The record is remembered by pointer, since its place in the row is lost once it is taken. The
  // tests use it to show that the same record returns and no new one is made.
  CarouselItem* taken = carousel_->getVisibleItems()[0];

  click(slotX(0), slotY());
  EXPECT_EQ(rowIds(), std::vector<int>{9002});
  EXPECT_EQ(carousel_->getPickedItem(), taken);
  EXPECT_EQ(carousel_->getHoverText(), "");
  const HeldItemSlot* held = inventory_->getHeldSlot();
  ASSERT_NE(held->item, nullptr);
  EXPECT_EQ(held->item->id, 9001);
  EXPECT_EQ(held->picture, taken->texture);
  EXPECT_EQ(held->offsetX, -ApplicationConfig::getSingleton()->getOffsetX());
  // Taking an item clears its equipped flag, and an item without the flag has no place in the row.
  EXPECT_FALSE(held->item->equipped);

  // A click on the row while an item is held only returns it: it comes back at the right.
  click(slotX(0), slotY());
  EXPECT_EQ(held->item, nullptr);
  EXPECT_EQ(rowIds(), (std::vector<int>{9002, 9001}));
  EXPECT_EQ(carousel_->getVisibleItems()[1], taken);
  EXPECT_EQ(carousel_->getPickedItem(), nullptr);
  EXPECT_FALSE(carousel_->isFadingIn());
}

TEST_F(CarouselTest, aUsedItemStaysAwayAndComesBackWithoutFadingWhenEquippedAgain) {
  build();
  expand();
  CarouselItem* taken = carousel_->getVisibleItems()[1];
  click(slotX(1), slotY());
  // Using the item empties the hand without giving the item back to the row; its record moves to
  // the cache under the item's id.
  inventory_->useHeldItem();
  EXPECT_EQ(carousel_->getPickedItem(), nullptr);
  EXPECT_EQ(rowIds(), std::vector<int>{9001});
  ASSERT_EQ(carousel_->getItemCache().count(9002), 1u);
  EXPECT_EQ(carousel_->getItemCache().at(9002), taken);

  // Equipping finds the cached record and moves it back, so the cache ends empty. An item seen for
  // the first time has no such record and fades in.
  inventory_->setItemEquipped(9002, true);
  EXPECT_EQ(rowIds(), (std::vector<int>{9001, 9002}));
  EXPECT_EQ(carousel_->getVisibleItems()[1], taken);
  EXPECT_FALSE(carousel_->isFadingIn());
  EXPECT_TRUE(carousel_->getItemCache().empty());
}

TEST_F(CarouselTest, aNewlyCollectedItemFadesInOverASecond) {
  build();
  inventory_->setItemEquipped(9003, true);
  ASSERT_EQ(rowIds(), (std::vector<int>{9001, 9002, 9003}));
  const CarouselItem* added = carousel_->getVisibleItems()[2];
  EXPECT_TRUE(carousel_->isFadingIn());
  run(16);
  // One frame of an even fade gives about 255 * 16 / 1000 = 4, so the item is barely visible and
  // far from popping in.
  EXPECT_LT(added->alpha, 20);
  run(500);
  // run(500) adds 32 frames, 528 ms in all, where an even fade stands near 134; the next run takes
  // it past the full second.
  EXPECT_NEAR(added->alpha, 127, 20);
  run(600);
  EXPECT_EQ(added->alpha, 255);
  EXPECT_FALSE(carousel_->isFadingIn());
}

TEST_F(CarouselTest, anItemTakenAwayByTheSceneLeavesTheRow) {
  build();
  // The change is made in the inventory, not by a click, so the bar learns of it as the
  // inventory's listener.
  inventory_->setItemEquipped(9001, false);
  EXPECT_EQ(rowIds(), std::vector<int>{9002});
  EXPECT_EQ(carousel_->getItemCache().count(9001), 1u);
}

TEST_F(CarouselTest, allItemsAreDrawnButOnlyNineSlotsCanBeClicked) {
  player_.useItems(kManyItems);
  build();
  expand();
  EXPECT_EQ(carousel_->getVisibleItems().size(), 11u);
  RecordingGraphics canvas;
  carousel_->render(&canvas, nullptr);
  // The bar and all eleven items, including the two that can't be clicked.
  EXPECT_EQ(canvas.draws.size(), 12u);

  // Slots count from 0, so index 8 is the ninth and last one that answers.
  EXPECT_EQ(carousel_->slotAt(slotX(9), slotY()), nullptr);
  EXPECT_EQ(carousel_->slotAt(slotX(8), slotY()), carousel_->getVisibleItems()[8]);
  // The tooltip follows every slot, the tenth too.
  move(slotX(9), slotY());
  EXPECT_EQ(carousel_->getHoverText(), "No");
  move(slotX(2), slotY() + carousel_->getSlotHeight());  // below the row
  EXPECT_EQ(carousel_->getHoverText(), "");
}

TEST_F(CarouselTest, anEmptyBarStillExpandsAndCollapses) {
  player_.useItems(kManyItems);
  // The flags are cleared before the bar exists, so it starts with an empty row. Slides and slot
  // clicks must cope with having no first item.
  for (const auto& entry : inventory_->getItems()) entry.second->equipped = false;
  build();
  EXPECT_TRUE(carousel_->getVisibleItems().empty());
  expand();
  click(slotX(0), slotY());
  EXPECT_EQ(inventory_->getHeldSlot()->item, nullptr);
  const Rect handle = carousel_->getHandleRect();
  click(handle.x + 1, handle.y + 1);
  run(300);
  EXPECT_FALSE(carousel_->isExpanded());
}

TEST_F(CarouselTest, transparentPixelsOfTheBarLetClicksThrough) {
  build();
  const Texture* base = resources_.getTexture("INVENTORY_GUI_BASE");
  ASSERT_TRUE(base->hasImage());
  const Rect& bounds = carousel_->getBounds();
  int checked = 0;
  // Steps of 7 and 13 sample the picture instead of testing each pixel. Any alpha above 0 counts
  // as a hit, so half-transparent edges still take clicks.
  for (int y = 0; y < base->getHeight(); y += 7) {
    for (int x = 0; x < base->getWidth(); x += 13) {
      const bool opaque = base->getImage()->getPixel(x, y).a != 0;
      EXPECT_EQ(carousel_->contains(bounds.x + x, bounds.y + y), opaque) << x << "," << y;
      ++checked;
    }
  }
  // With a picture of no size the loops would check nothing and the test would pass for no reason.
  EXPECT_GT(checked, 0);
  EXPECT_FALSE(carousel_->contains(bounds.x - 1, bounds.y));
  EXPECT_FALSE(carousel_->contains(bounds.x, bounds.y + base->getHeight()));
}

TEST_F(CarouselTest, unknownActionIdsAreReported) {
  build();
  AssertCapture reports;
  carousel_->slide(7);
  EXPECT_TRUE(reports.contains("Error: unknown actionId"));
  EXPECT_FALSE(carousel_->isSliding());
  carousel_->onMouseEnter();
  // A slide is under way here, started by the pointer entry. The unknown id is reported and the
  // bar no longer counts as sliding, so it can't stay stuck in that state.
  carousel_->actionFinished(99);
  EXPECT_TRUE(reports.contains("InventoryWidgetCarousel: Unknown action ID!"));
  EXPECT_FALSE(carousel_->isSliding());
}

TEST_F(CarouselTest, destructionForgetsTheListenerAndReturnsAHeldItem) {
  build();
  expand();
  click(slotX(0), slotY());
  ASSERT_NE(inventory_->getHeldSlot()->item, nullptr);
  // The bar goes while an item is in the hand. Its destructor has to return the item, or the
  // player would hold something that no bar could take back.
  delete carousel_;
  carousel_ = nullptr;
  // A listener left behind would point to freed memory at the inventory's next change.
  EXPECT_EQ(inventory_->getListener(), nullptr);
  EXPECT_EQ(inventory_->getHeldSlot()->item, nullptr);
  EXPECT_TRUE(inventory_->getItem(9001)->equipped);
}
