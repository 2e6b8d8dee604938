/*
 * Feeds presses, motions and releases to an ActiveElementMouseHandler and checks who is told, and
 * in what order. Square elements and the Screen listener write the mouse calls they get as lines
 * in one log, which the RouterTest fixture owns and they reach through g_log. A test adds squares,
 * sends events with press, move or release, then compares the lines from take. Because both sides
 * share the log, a comparison also fixes the order between element and screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseClases/ActiveElement.h"
#include "BaseClases/ActiveElementMouseHandler.h"
#include "BaseClases/LocationInputListener.h"
#include "Inventory/HeldItemSlot.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "MouseEvent.h"

namespace {

std::vector<std::string>* g_log = nullptr;

// g_log must be set before the first event; RouterTest does this in SetUp.
void note(const std::string& line) { g_log->push_back(line); }

// A square element that writes down every call it gets.
class Square : public ActiveElement {
 public:
  Square(int id, int layer, int x, int y, int size) : size_(size) {
    id_ = id;
    layer_ = layer;
    x_ = x;
    y_ = y;
    enabled_ = true;
    visible_ = true;
  }
  void save(Buffer&) override {}
  void load(Buffer&) override {}
  void initFromXml(TiXmlElement*) override {}
  // The far edges lie outside: a square at 0 of size 10 takes 0 to 9, so x = 10 misses.
  bool hitTest(const int& x, const int& y) override {
    return x >= x_ && x < x_ + size_ && y >= y_ && y < y_ + size_;
  }
  void onMouseDown(ElementMouseEvent*) override { note("down " + name()); }
  void onMouseMove(ElementMouseEvent*) override { note("move " + name()); }
  void onMouseUp(ElementMouseEvent*) override { note("up " + name()); }
  void onMouseEnter() override { note("enter " + name()); }
  void onMouseLeave() override { note("leave " + name()); }
  std::string name() const { return std::to_string(id_); }

 private:
  int size_;
};

// The past tense tells the screen's lines from the element's: "enter 1" comes from the square,
// "entered 1" from the screen.
class Screen : public LocationInputListener {
 public:
  void elementClicked(ActiveElement* e) override { note("clicked " + std::to_string(e->getId())); }
  void emptySpaceClicked() override { note("empty"); }
  void elementEntered(ActiveElement* e) override { note("entered " + std::to_string(e->getId())); }
  void elementLeft(ActiveElement* e) override { note("left " + std::to_string(e->getId())); }
};

class RouterTest : public ::testing::Test {
 protected:
  std::vector<std::string> log_;
  std::vector<std::unique_ptr<Square>> owned_;
  std::vector<ActiveElement*> elements_;  // sorted by layer, then id
  Screen screen_;
  Inventory inventory_;
  // Members are built in declaration order, so inventory_ and elements_ must stay above router_.
  // It gets the address of the vector, so squares added later are seen.
  ActiveElementMouseHandler router_{inventory_.getHeldSlot(), &elements_};

  void SetUp() override {
    g_log = &log_;
    router_.listener = &screen_;
  }
  Square* add(int id, int layer, int x, int y, int size) {
    owned_.emplace_back(new Square(id, layer, x, y, size));
    elements_.push_back(owned_.back().get());
    std::sort(elements_.begin(), elements_.end(), ActiveElement::compareByLayer);
    return owned_.back().get();
  }
  MouseEvent at(int x, int y, int type) {
    MouseEvent event;
    event.x = x;
    event.y = y;
    event.type = type;
    return event;
  }
  void press(int x, int y) {
    MouseEvent e = at(x, y, MouseEvent::MOUSE_DOWN);
    router_.onMouseDown(&e);
  }
  void move(int x, int y) {
    MouseEvent e = at(x, y, MouseEvent::MOUSE_MOVE);
    router_.onMouseMove(&e);
  }
  void release(int x, int y) {
    MouseEvent e = at(x, y, MouseEvent::MOUSE_UP);
    router_.onMouseUp(&e);
  }
  // Empties the log too, so each check sees just the lines since the one before.
  std::vector<std::string> take() {
    std::vector<std::string> taken = log_;
    log_.clear();
    return taken;
  }
};

using Lines = std::vector<std::string>;

// The sorted list is 9, 3, 7, 1, so the wanted element is the last one that is visible and hit: 1,
// then 7 once 1 is hidden.
TEST_F(RouterTest, pickTakesTheHighestLayerThenTheHighestIdAndSkipsInvisible) {
  add(7, 2, 0, 0, 10);
  add(3, 2, 0, 0, 10);
  add(9, 1, 0, 0, 10);
  Square* top = add(1, 5, 0, 0, 10);
  EXPECT_EQ(router_.pickElement(5, 5), top);
  top->setVisible(false);
  EXPECT_EQ(router_.pickElement(5, 5)->getId(), 7);
  top->setVisible(true);
  top->setEnabled(false);
  EXPECT_EQ(router_.pickElement(5, 5), top) << "disabled but visible still hides what is below";
  EXPECT_EQ(router_.pickElement(50, 50), nullptr);
}

TEST_F(RouterTest, pressWithoutMotionPicksAndTellsElementThenScreen) {
  add(1, 1, 0, 0, 10);
  add(2, 2, 5, 5, 10);
  // Both squares contain (7, 7) and layer 2 wins. No enter line is expected, as nothing moved.
  press(7, 7);
  EXPECT_EQ(take(), (Lines{"down 2", "clicked 2"}));
}

TEST_F(RouterTest, disabledElementGetsNoCallButTheScreenHearsTheClick) {
  add(1, 1, 0, 0, 10);
  add(2, 2, 0, 0, 10)->setEnabled(false);
  // Square 1 lies under the same point and hears nothing either: a disabled square does not let
  // the press through.
  press(5, 5);
  EXPECT_EQ(take(), (Lines{"clicked 2"}));
}

TEST_F(RouterTest, pressOnEmptySpace) {
  add(1, 1, 0, 0, 10);
  press(50, 50);
  EXPECT_EQ(take(), (Lines{"empty"}));
}

TEST_F(RouterTest, motionEntersLeavesAndMovesInOrder) {
  add(1, 1, 0, 0, 10);
  add(2, 1, 20, 0, 10);
  move(5, 5);
  EXPECT_EQ(take(), (Lines{"enter 1", "entered 1", "move 1"}));
  move(6, 5);
  EXPECT_EQ(take(), (Lines{"move 1"}));
  // The old square is left before the new one is entered, and at each step the square is told
  // before the screen.
  move(25, 5);
  EXPECT_EQ(take(), (Lines{"leave 1", "left 1", "enter 2", "entered 2", "move 2"}));
  move(50, 50);
  EXPECT_EQ(take(), (Lines{"leave 2", "left 2"}));
}

TEST_F(RouterTest, pressAfterTheHoveredElementWasHiddenStillGoesToIt) {
  Square* item = add(1, 1, 0, 0, 10);
  move(5, 5);
  take();
  // The item hid and disabled itself when it was collected.
  item->setVisible(false);
  item->setEnabled(false);
  // A fresh pick would skip the hidden square and give "empty", so the press has to go by the
  // hovered one. Being disabled, the square itself gets no "down 1".
  press(5, 5);
  EXPECT_EQ(take(), (Lines{"clicked 1"}));
}

TEST_F(RouterTest, releaseGivesAHeldItemBackEvenOverEmptySpace) {
  HeldItemSlot* slot = inventory_.getHeldSlot();
  ASSERT_NE(slot, nullptr);
  InventoryItem item(4, false);
  slot->item = &item;
  release(50, 50);
  EXPECT_EQ(slot->item, nullptr);
}

TEST(Router, worksWithoutListenerOrSlot) {
  std::vector<ActiveElement*> none;
  ActiveElementMouseHandler router(nullptr, &none);
  MouseEvent event;
  router.onMouseDown(&event);
  router.onMouseMove(&event);
  router.onMouseUp(&event);
  EXPECT_EQ(router.hovered, nullptr);
}

}  // namespace
