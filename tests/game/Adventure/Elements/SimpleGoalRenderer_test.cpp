/*
 * Tests the list of items to find in a hidden-object scene: how items are grouped into entries,
 * how entries count down and fade, and which events the puzzle is told about. makeList shows a
 * scene, hides the items meant as already found, and builds a list from seven of its items. Tests
 * then remove items from an entry directly or report item effects to the list, and a recording
 * listener keeps the events in order.
 */
#include <utility>
#include <vector>

#include "../Locations/HiddenTestKit.h"
#include "Adventure/Elements/CollectingItemGoalRendererListener.h"
#include "Widgets/WidgetManager.h"

using hidden_test::HiddenTest;

namespace {

struct RecordingPuzzle : CollectingItemGoalRendererListener {
  // Kept in order of arrival, because one test looks at the event just before the last.
  void onGoalRendererEvent(int event, ActiveElement* element) override { events.emplace_back(event, element); }
  int count(int event) const {
    int n = 0;
    for (const auto& e : events) n += e.first == event;
    return n;
  }
  std::vector<std::pair<int, ActiveElement*>> events;
};

}  // namespace

class FindList : public HiddenTest {
 protected:
  // The bare hall's items 11-16 and 18 (five labels) in a list on the shown scene.
  SimpleGoalRenderer* makeList(const std::vector<int>& hiddenIds = {}) {
    scene_ = showHidden(kBare);
    enter();
    std::vector<ActiveElement*> elements;
    for (int id : {11, 12, 13, 14, 15, 16, 18}) elements.push_back(item(scene_, id));
    // Hidden before the list is initialised, because init takes an item that is not visible as
    // found.
    for (int id : hiddenIds) item(scene_, id)->setVisible(false);
    SimpleGoalRenderer* list = new SimpleGoalRenderer(scene_, &puzzle_);
    list->setRect(140, 680, 642, 100);
    // The list joins the scene before init, which places its entries in the same scene's widget
    // manager.
    scene_->addWidget(list);
    list->init(elements);
    return list;
  }

  void runEntry(ItemSlotButton* entry, int ms) {
    // Whole steps of 16 ms, so the time is rounded up: 400 makes 25 steps, while 50 would make 4
    // steps or 64 ms.
    for (; ms > 0; ms -= 16) entry->update(16, scene_);
  }

  KRVHiddenObjectLoc* scene_ = nullptr;
  RecordingPuzzle puzzle_;
};

TEST_F(FindList, fiveGroupsMakeFourEntriesInTheFirstRowAndOneInTheSecond) {
  SimpleGoalRenderer* list = makeList();
  ASSERT_EQ(list->getEntryCount(), 5);
  // 1024 x 768 screen: slots of 642 / 4 = 160, centred at (1024 - 642) / 2 = 191; rows
  // from 768 + 20 - 100 = 688, 24 apart.
  struct Case {
    int index;
    const char* text;
    int x, y;
  };
  // The fourth slot ends the row, so index 4 goes back to x 191 and down to 688 + 24 = 712. Of the
  // list's rectangle only the width 642 and the height 100 count; its corner at (140, 680) has no
  // influence.
  const Case cases[] = {{0, "Awning", 191, 688}, {1, "Cup", 351, 688},       {2, "Gem x 3", 511, 688},
                        {3, "Key", 671, 688},    {4, "Ring", 191, 712}};
  for (const Case& c : cases) {
    ItemSlotButton* entry = list->getEntry(c.index);
    ASSERT_NE(entry, nullptr) << c.index;
    EXPECT_EQ(entry->getText(), c.text) << c.index;
    EXPECT_EQ(entry->getBounds().x, c.x) << c.index;
    EXPECT_EQ(entry->getBounds().y, c.y) << c.index;
    EXPECT_EQ(entry->getBounds().width, 160) << c.index;
    EXPECT_EQ(entry->getBounds().height, 24) << c.index;
    EXPECT_TRUE(scene_->getWidgetManager()->hasWidget(entry)) << c.index;
  }
}

TEST_F(FindList, anEntryCountsDownAndFlashesOnceWhenItsLastItemIsFound) {
  SimpleGoalRenderer* list = makeList();
  ItemSlotButton* gems = list->getEntryOfItem(11);
  gems->removeItem(item(scene_, 11));
  EXPECT_EQ(gems->getText(), "Gem x 2");
  gems->removeItem(item(scene_, 12));
  EXPECT_EQ(gems->getText(), "Gem");
  gems->removeItem(item(scene_, 12));  // not held any more: nothing changes
  EXPECT_FALSE(gems->isDone());
  gems->removeItem(item(scene_, 13));
  EXPECT_TRUE(gems->isDone());
  // Finding the last item only starts the fade: the text is still opaque and the flash at its full
  // 255. Over the next 400 ms they go to 150 and 0.
  EXPECT_EQ(gems->getAlpha(), 255);
  EXPECT_EQ(gems->getFlashAlpha(), 255);
  runEntry(gems, 400);
  EXPECT_EQ(gems->getAlpha(), 150);
  EXPECT_EQ(gems->getFlashAlpha(), 0);
  runEntry(gems, 48);  // the two branches report their ends in later frames
  EXPECT_FALSE(gems->isFading());
  gems->removeItem(item(scene_, 13));  // no second flash
  EXPECT_FALSE(gems->isFading());
  EXPECT_EQ(gems->getFlashAlpha(), 0);
}

TEST_F(FindList, itemsFoundOnAnEarlierVisitCountAsFoundWhateverTheirOrder) {
  struct Case {
    std::vector<int> hidden;
    bool done;
    std::string text;
  };
  const Case cases[] = {
      {{11}, false, "Gem x 2"}, {{13}, false, "Gem x 2"}, {{11, 13}, false, "Gem"}, {{11, 12, 13}, true, "Gem"}};
  for (const Case& c : cases) {
    // Each round needs a scene of its own, since the hidden items would stay hidden for the next
    // case.
    SimpleGoalRenderer* list = makeList(c.hidden);
    ItemSlotButton* gems = list->getEntryOfItem(12);
    EXPECT_EQ(gems->isDone(), c.done) << c.text;
    EXPECT_EQ(gems->getText(), c.text) << c.text;
    // An entry complete from the start takes the faded 150 at once and shows no flash, which is
    // kept for items found now.
    EXPECT_EQ(gems->getAlpha(), c.done ? 150 : 255) << c.text;
    EXPECT_EQ(gems->getFlashAlpha(), 0) << c.text;
    while (!app_.getScreens().empty()) app_.popScreenNow();
    app_.flushDeleteQueue();
  }
}

TEST_F(FindList, textColourWhiteGreenForAnInventoryItemBlackWhenDone) {
  // Hiding 14 completes its entry, so one list shows all three colours. The black has the alpha of
  // 150 that a finished entry fades to.
  SimpleGoalRenderer* list = makeList({14});
  EXPECT_EQ(list->getEntryOfItem(16)->getTextColor(), Color(255, 255, 255, 255));
  EXPECT_EQ(list->getEntryOfItem(15)->getTextColor(), Color(32, 255, 32, 255));
  EXPECT_EQ(list->getEntryOfItem(14)->getTextColor(), Color(0, 0, 0, 150));
}

TEST_F(FindList, theListIsDoneOnlyOnceNoEffectRunsAndEveryEntryIsDone) {
  SimpleGoalRenderer* list = makeList();
  // Started first and finished last, so its effect runs while all seven listed items are collected
  // and must hold back the list's end.
  list->onItemEffectStarted(99);  // an item the list does not name, still fading
  for (int id : {11, 12, 13, 14, 15, 16, 18}) {
    list->onItemEffectStarted(id);
    list->onItemEffectFinished(id);
  }
  EXPECT_TRUE(list->allEntriesDone());
  EXPECT_EQ(puzzle_.count(CollectingItemGoalRendererListener::EVENT_ITEM_COLLECTED), 7);
  EXPECT_EQ(puzzle_.count(CollectingItemGoalRendererListener::EVENT_LIST_DONE), 0);
  // Finishing 99 records two events, first the collection and then the end of the list, so the
  // collection is the last but one.
  list->onItemEffectFinished(99);
  EXPECT_EQ(puzzle_.count(CollectingItemGoalRendererListener::EVENT_LIST_DONE), 1);
  // The id without an entry still reports its collection, with no element.
  EXPECT_EQ(puzzle_.events[puzzle_.events.size() - 2], std::make_pair(1, static_cast<ActiveElement*>(nullptr)));
}

TEST_F(FindList, theEntriesLeaveWithTheList) {
  SimpleGoalRenderer* list = makeList();
  const size_t before = scene_->getWidgetManager()->getWidgets().size();
  scene_->removeWidget(list);
  // The list is still read after its removal, so removeWidget must not delete it on the spot.
  EXPECT_EQ(list->getEntryCount(), 0);
  // Six widgets go: the five entries and the list itself.
  EXPECT_EQ(scene_->getWidgetManager()->getWidgets().size(), before - 6);
}
