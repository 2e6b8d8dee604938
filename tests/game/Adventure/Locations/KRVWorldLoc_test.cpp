/*
 * Runs world scenes inside the test application, from the enter transition to the screen that
 * follows them. Most tests show the harbour scene, let its entrance finish with enter(), call a
 * scene method or send a click, and then use run() to let transitions and panels play before they
 * look at the result. Lasting effects are checked outside the scene, in the profile, the
 * inventory, the restore point and the journey's live locations. The second fixture does the same
 * for the help, dialogue and journal panels, with clicks that would otherwise reach an area
 * underneath.
 */
#include <functional>
#include <memory>

#include "Buffer.h"
#include "InputEvents.h"
#include "RecordingGraphics.h"
#include "DataContainer.h"
#include "FadeInTransition.h"
#include "FadeOutTransition.h"
#include "EnterFromTransition.h"
#include "LeaveToTransition.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/Item.h"
#include "PlayerProfiles/JournalEntryRef.h"
#include "Scripting/ActionList.h"
#include "Widgets/MessageDialogSimple.h"
#include "System/GameGuiCreator.h"
#include "Widgets/InventoryWidgetCarousel.h"
#include "Widgets/JournalButton.h"
#include "Widgets/MessageWindow.h"
#include "Widgets/HelpWidget.h"
#include "Widgets/DialogWidget.h"
#include "Widgets/JournalPopUp.h"
#include "Widgets/RewardItemWidget.h"
#include "Widgets/Button.h"
#include "Widgets/SpellFireBall.h"
#include "WorldTestKit.h"
#include "ZoomInTransition.h"
#include "ZoomOutTransition.h"

using world_test::WorldTest;

namespace {

// Gives the saved form of a location as plain bytes that stay valid after the buffer has gone.
std::vector<uint8_t> bytesOf(AdventureLocation& location) {
  Buffer buffer;
  location.save(buffer);
  return std::vector<uint8_t>(buffer.getData(), buffer.getData() + buffer.getByteSize());
}

// Lives as long as the test program, so the test that counts with it sets it to 0 first.
int createdPopUps = 0;

// The first widget of the type on the screen, or null.
template <typename T>
T* widgetOf(ScreenBase* screen) {
  for (Widget* widget : screen->getWidgets()) {
    if (auto* found = dynamic_cast<T*>(widget)) return found;
  }
  return nullptr;
}

}  // namespace

class WorldScene : public WorldTest {};

TEST_F(WorldScene, restorePointBufferRoundTripKeepsTheEnterConditions) {
  struct Case {
    int id;
    bool hasList;
  };
  // The harbour has enter conditions and the cove has none, so both the present and the absent
  // action list pass through the buffer.
  for (const Case c : {Case{kHarbour, true}, Case{kCove, false}}) {
    std::unique_ptr<AdventureLocation> first(JourneyManager::getSingleton()->createLocation(c.id));
    restorePoint()->restoreLocation(first.get());
    auto* scene = dynamic_cast<KRVWorldLoc*>(first.get());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getActionList() != nullptr, c.hasList) << c.id;
    const std::vector<uint8_t> saved = bytesOf(*scene);

    Buffer buffer;
    scene->save(buffer);
    // Saving leaves the position at the end; load has to read from the start.
    buffer.rewind();
    KRVWorldLoc copy(c.id);
    copy.load(buffer);
    EXPECT_EQ(copy.getActionList() != nullptr, c.hasList) << c.id;
    EXPECT_EQ(copy.getElements().size(), scene->getElements().size()) << c.id;
    // Equal bytes after a second save show that load lost nothing that save writes, including data
    // without a getter.
    EXPECT_EQ(bytesOf(copy), saved) << c.id;
  }
}

TEST_F(WorldScene, initRegistersTheSceneRecordsThePlaceAndBuildsItsWidgets) {
  KRVWorldLoc* scene = show(kHarbour);
  EXPECT_EQ(JourneyManager::getSingleton()->getLiveLocation(kHarbour), scene);
  EXPECT_EQ(profile()->getCurrentLocationId(), kHarbour);
  EXPECT_NE(scene->getGameGui(), nullptr);
  EXPECT_NE(scene->getMessageWindow(), nullptr);
  EXPECT_NE(scene->getIdlePlayer(), nullptr);
  EXPECT_NE(scene->getAmbientSounds(), nullptr);
  // Has to be looked at before enter() lets the entrance finish.
  EXPECT_NE(dynamic_cast<FadeInTransition*>(scene->getEnterTransition()), nullptr);

  // The enter conditions run once the fade-in is over.
  EXPECT_FALSE(profile()->getDataContainer()->getBool("WORLD_TEST_SEEN", false));
  enter();
  EXPECT_TRUE(profile()->getDataContainer()->getBool("WORLD_TEST_SEEN", false));
}

TEST_F(WorldScene, withoutAPictureTheSceneIsRed) {
  KRVWorldLoc* scene = show(kHarbour);
  RecordingGraphics canvas;
  scene->renderUnderWidgets(&canvas);
  ASSERT_FALSE(canvas.fills.empty());
  // The first recorded fill is the one at the very bottom, and it must cover the whole 1024 x 768
  // screen.
  const auto& fill = canvas.fills.front();
  EXPECT_EQ(fill.width, 1024);
  EXPECT_EQ(fill.height, 768);
  EXPECT_EQ(fill.color, Color(255, 0, 0, 255));
}

TEST_F(WorldScene, transitionsByType) {
  struct Case {
    int type;
    std::function<bool(Transition*)> enter;
    std::function<bool(Transition*)> exit;
  };
  // Turns a typed null pointer into a test for that type. The pointer just carries the type and is
  // never dereferenced: for (ZoomInTransition*)nullptr, T is ZoomInTransition and the returned
  // check is a dynamic_cast to it.
  auto is = [](auto* sample) {
    using T = std::remove_pointer_t<decltype(sample)>;
    return [](Transition* t) { return dynamic_cast<T*>(t) != nullptr; };
  };
  // Types 1 and 4 give the enter-from and leave-to pair and 5 gives the zooms, while 0 and the
  // values outside that range, -1 and 17, fall back to fades.
  const Case cases[] = {
      {-1, is((FadeInTransition*)nullptr), is((FadeOutTransition*)nullptr)},
      {0, is((FadeInTransition*)nullptr), is((FadeOutTransition*)nullptr)},
      {1, is((EnterFromTransition*)nullptr), is((LeaveToTransition*)nullptr)},
      {4, is((EnterFromTransition*)nullptr), is((LeaveToTransition*)nullptr)},
      {5, is((ZoomInTransition*)nullptr), is((ZoomOutTransition*)nullptr)},
      {17, is((FadeInTransition*)nullptr), is((FadeOutTransition*)nullptr)},
  };
  for (const Case& c : cases) {
    // The factories hand over ownership, so the test must delete what they return.
    std::unique_ptr<Transition> enter(KRVWorldLoc::makeEnterTransition(c.type, 256));
    std::unique_ptr<Transition> exit(KRVWorldLoc::makeExitTransition(c.type, 256));
    EXPECT_TRUE(c.enter(enter.get())) << c.type;
    EXPECT_TRUE(c.exit(exit.get())) << c.type;
  }
}

TEST_F(WorldScene, leavingByExitCode) {
  struct Case {
    const char* name;
    std::function<void(KRVWorldLoc*)> act;
    std::string screen;  // the name of a marker screen, or "" for a scene
    int sceneId;
  };
  // Cases with a marker screen put -1 in sceneId, which is not read for them.
  const Case cases[] = {
      {"area to a scene (3000)", [](KRVWorldLoc* s) { s->travelThroughArea(1); }, "", kCove},
      {"go-to step (3002)", [](KRVWorldLoc* s) { s->goToLocation(kCove); }, "", kCove},
      {"go-to step to a place the journey lacks", [](KRVWorldLoc* s) { s->goToLocation(4444); }, "main menu", -1},
      {"options menu's main-menu button (3)", [](KRVWorldLoc* s) { s->onQuitToMainMenu(); }, "main menu", -1},
      {"main-menu button after a travel was chosen",
       [](KRVWorldLoc* s) {
         // The travel target is set but must not win: the way out the player chose last decides
         // the next screen.
         s->setTravelTargetId(kCove);
         s->onQuitToMainMenu();
       },
       "main menu", -1},
  };
  for (const Case& c : cases) {
    KRVWorldLoc* scene = show(kHarbour);
    enter();
    c.act(scene);
    // Long enough for the leaving transition to end and the next screen to be on top.
    run(400);
    if (c.screen.empty()) {
      auto* next = dynamic_cast<KRVWorldLoc*>(top());
      ASSERT_NE(next, nullptr) << c.name;
      EXPECT_EQ(next->getId(), c.sceneId) << c.name;
      // A scene that has gone must no longer be registered as live, or the journey would hand out
      // a dead pointer.
      EXPECT_EQ(JourneyManager::getSingleton()->getLiveLocation(kHarbour), nullptr) << c.name;
    } else {
      EXPECT_EQ(topName(), c.screen) << c.name;
    }
    EXPECT_EQ(app_.getScreens().size(), 1u) << c.name;
    while (!app_.getScreens().empty()) app_.popScreenNow();
    app_.flushDeleteQueue();
  }
}

// An area with an unknown target leaves the player in place, unlike the go-to step, which ends in
// the main menu for such a target.
TEST_F(WorldScene, anAreaToAPlaceTheJourneyLacksChangesNothing) {
  KRVWorldLoc* scene = show(kHarbour);
  enter();
  scene->travelThroughArea(4);
  run(400);
  EXPECT_EQ(top(), scene);
  // Without this a scene stuck in the middle of leaving would pass, because it would still be on
  // top.
  EXPECT_EQ(scene->getPhase(), ScreenBase::PHASE_DONE);

  // Collects the assertion that the unknown area raises, so that it can be counted and does not
  // end the test.
  AssertCapture reports;
  scene->travelThroughArea(99);  // names no area: reported, nothing else
  EXPECT_EQ(reports.count(), 1);
  run(400);
  EXPECT_EQ(top(), scene);
}

TEST_F(WorldScene, theJourneysEndPlaysTheOutroAndStartsThePlayerOver) {
  KRVWorldLoc* scene = show(kHarbour);
  enter();
  // Gives the profile some progress, so the empty journal at the end proves that it was wiped.
  profile()->addJournalEntry(5);
  scene->travelThroughArea(3);
  // Read before run(), because the scene is gone once the time has passed.
  EXPECT_NE(dynamic_cast<FadeOutTransition*>(scene->getLeaveTransition()), nullptr);
  run(400);
  EXPECT_EQ(topName(), "outro");
  // The old progress is gone: the player stands at the start of the game again.
  EXPECT_EQ(profile()->getCurrentLocationId(), int{Profile::kStartLocationId});
  EXPECT_TRUE(profile()->getJournalEntries().empty());
}

TEST_F(WorldScene, leavingSavesTheSceneIntoItsRestorePoint) {
  KRVWorldLoc* scene = show(kHarbour);
  enter();
  ActionArea* area = scene->getActionArea(4);
  // Changes one area from its state in the location file, so the restored scene can be told from a
  // freshly loaded one. Area 1 stays enabled for comparison.
  area->setEnabled(false);
  scene->travelThroughArea(1);
  run(400);
  // The harbour scene has left by now; this new one gets its state from the restore point alone.
  std::unique_ptr<AdventureLocation> again(JourneyManager::getSingleton()->createLocation(kHarbour));
  restorePoint()->restoreLocation(again.get());
  EXPECT_FALSE(again->getActionArea(4)->isEnabled());
  EXPECT_TRUE(again->getActionArea(1)->isEnabled());
}

TEST_F(WorldScene, aCachedCloseUpIsOpenedAgainWithoutASecondJourneyLookup) {
  createdPopUps = 0;
  JourneyManager::getSingleton()->registerLocationGenerator(
      "PopUpLocation", [](const LocationDescriptor::Attributes& a) -> AdventureLocation* {
        ++createdPopUps;
        return new MapPopUp(world_test::idOf(a));
      });
  KRVWorldLoc* scene = show(kHarbour);
  enter();
  scene->travelThroughArea(2);
  ASSERT_EQ(scene->getCloseUps().count(kMap), 1u);
  // Remembered to show later that the second opening uses the same object.
  MapPopUp* map = scene->getCloseUps().at(kMap);
  run(300);
  EXPECT_EQ(map->getZoomFactor(), 1.0f);
  map->startZoom(CloseUpLocation::ZOOM_OUT);
  run(300);
  // Closed means shrunk to no width. The close-up stays in the scene's map and can be zoomed open
  // again.
  EXPECT_EQ(map->getBounds().width, 0);

  scene->travelThroughArea(2);
  run(300);
  // The generator ran once for two openings, so the second came from the scene's own map.
  EXPECT_EQ(createdPopUps, 1);
  EXPECT_EQ(scene->getCloseUps().at(kMap), map);
  EXPECT_EQ(map->getZoomFactor(), 1.0f);
  EXPECT_EQ(map->getBounds().width, 1024);
  EXPECT_EQ(top(), scene);
}

// The table shows how the flags combine. Launch and highlight count for a new entry alone, and
// launch wins if both are set without a pop-up. With a journal or video pop-up the wish is kept as
// pending until the pop-up closes. A known entry still shows its pop-up, but nothing follows it.
TEST_F(WorldScene, journalEntryFlags) {
  struct Case {
    const char* name;
    bool known;  // the entry was unlocked before
    bool popUp, launch, highlight, video;
    std::vector<std::string> at;      // asked for by the step
    bool launchPending, pulsePending;  // after the step
    std::vector<std::string> closed;  // asked for when the pop-up closes
    bool pulses;                      // the journal button pulses in the end
  };
  const Case cases[] = {
      {"new entry, no flags: only recorded", false, false, false, false, false, {}, false, false, {}, false},
      {"new entry, launch and highlight without pop-up: the journal opens", false, false, true, true, false,
       {"journal"}, false, false, {}, false},
      {"new entry, highlight only: the button pulses", false, false, false, true, false, {}, false, false, {}, true},
      {"known entry, launch: nothing", true, false, true, false, false, {}, false, false, {}, false},
      {"new entry, pop-up with launch: the journal after the pop-up", false, true, true, false, false,
       {"journal pop-up 9"}, true, false, {"journal"}, false},
      {"new entry, pop-up with highlight: pulse after the pop-up", false, true, false, true, false,
       {"journal pop-up 9"}, false, true, {}, true},
      {"known entry, pop-up with flags: the pop-up again and nothing after", true, true, true, true, false,
       {"journal pop-up 9"}, false, false, {}, false},
      {"new entry, video pop-up with launch", false, false, true, false, true, {"video pop-up 9"}, true, false,
       {"journal"}, false},
  };
  for (const Case& c : cases) {
    // The scene lives on the stack, so it has to leave the application's screens before the
    // iteration ends; otherwise the application would keep a dangling pointer.
    world_test::Scene scene(kHarbour);
    restorePoint()->restoreLocation(&scene);
    app_.pushScreen(&scene);
    profile()->getJournalEntries().clear();
    if (c.known) profile()->addJournalEntry(9);
    // Drops requests made while the scene was being shown, so the comparison covers the step
    // alone.
    world_test::requests().clear();

    scene.journalEntry(9, c.popUp, c.launch, c.highlight, c.video);
    EXPECT_EQ(world_test::requests(), c.at) << c.name;
    EXPECT_EQ(scene.isJournalLaunchPending(), c.launchPending) << c.name;
    EXPECT_EQ(scene.isJournalPulsePending(), c.pulsePending) << c.name;
    // Holds for known entries too: unlocking an entry twice does not add it twice.
    EXPECT_EQ(profile()->getJournalEntries().size(), 1u) << c.name;

    world_test::requests().clear();
    // No real panel is open here, so the test reports the closing itself, as the panel would.
    if (c.popUp) scene.onJournalPopUpClosed(9);
    if (c.video) scene.onVideoPopUpClosed(9);
    EXPECT_EQ(world_test::requests(), c.closed) << c.name;
    // Closing uses the pending flags up; a flag left set would act again on the next pop-up.
    EXPECT_FALSE(scene.isJournalLaunchPending()) << c.name;
    EXPECT_FALSE(scene.isJournalPulsePending()) << c.name;
    EXPECT_EQ(scene.getGameGui()->getJournalButton()->isPulsing(), c.pulses) << c.name;
    // Only a journal pop-up closed with the pulse flag sends the fire ball.
    EXPECT_EQ(scene.isFireBallFlying(), c.pulses && c.popUp) << c.name;
    app_.popScreenIf(&scene);
    // The list holds raw pointers, so clear() alone would leak the entries.
    for (JournalEntryRef* entry : profile()->getJournalEntries()) delete entry;
    profile()->getJournalEntries().clear();
  }
}

// Follows a pick-up from start to end: the item disappears from the scene and its journal entry is
// unlocked at once, but the inventory gets it when the player has pressed OK on the reward panel.
TEST_F(WorldScene, aPickedUpItemEntersTheInventoryAndUnlocksItsJournalEntry) {
  KRVWorldLoc* scene = show(kHarbour);
  enter();
  ASSERT_FALSE(inventory()->getItem(7)->equipped);
  scene->collectItem(7);
  Item* item = dynamic_cast<Item*>(scene->getItems().front());
  EXPECT_FALSE(item->isVisible());
  EXPECT_FALSE(item->isEnabled());
  ASSERT_EQ(profile()->getJournalEntries().size(), 1u);
  EXPECT_EQ(profile()->getJournalEntries().front()->id, 77);
  EXPECT_TRUE(scene->getGameGui()->getJournalButton()->isPulsing());

  // The reward panel holds the item until its OK.
  RewardItemWidget* panel = widgetOf<RewardItemWidget>(scene);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getItemId(), 7);
  EXPECT_EQ(scene->getPendingItemIds(), std::vector<int>{7});
  EXPECT_FALSE(inventory()->getItem(7)->equipped);
  // Gives the panel time to open before it is clicked.
  run(320);
  click(scene, 100, 50);  // beside the OK: nothing
  run(1000);
  // A full second after the stray click the same panel is still there, so it does not close by
  // itself either.
  EXPECT_EQ(widgetOf<RewardItemWidget>(scene), panel);
  EXPECT_FALSE(inventory()->getItem(7)->equipped);
  ASSERT_NE(panel->getOkButton(), nullptr);
  // The position is taken from the button and its middle is clicked, so the test does not depend
  // on the panel's layout.
  const Rect ok = panel->getOkButton()->getBounds();
  click(scene, ok.x + ok.width / 2, ok.y + ok.height / 2);
  run(900);
  EXPECT_EQ(widgetOf<RewardItemWidget>(scene), nullptr) << "the panel has gone";
  EXPECT_TRUE(inventory()->getItem(7)->equipped);
  EXPECT_TRUE(scene->getPendingItemIds().empty());
}

TEST_F(WorldScene, anItemWhosePanelIsStillOpenAtLeaveStillEntersTheInventory) {
  KRVWorldLoc* scene = show(kHarbour);
  enter();
  // Called directly, so no panel is on the screen. The item waits in the pending list, and leaving
  // has to empty that list into the inventory.
  scene->onRewardItemTaken(7);
  EXPECT_EQ(scene->getPendingItemIds(), std::vector<int>{7});
  EXPECT_FALSE(inventory()->getItem(7)->equipped);
  scene->travelThroughArea(1);
  run(400);
  EXPECT_TRUE(inventory()->getItem(7)->equipped);
}

TEST_F(WorldScene, leavingWhileTheRewardPanelIsOpenStillHandsTheItemOver) {
  struct Case {
    const char* name;
    int openMs;  // how long the panel had before the scene left
  };
  // At 100 ms the panel is still growing and at 400 ms it waits for its OK; the item must not be
  // lost in either state.
  for (const Case c : {Case{"while it zooms open", 100}, Case{"open, with its OK up", 400}}) {
    KRVWorldLoc* scene = show(kHarbour);
    enter();
    // The inventory outlives the scene, and the first case has already handed item 7 over. Without
    // the reset the second case would pass without doing anything.
    inventory()->getItem(7)->equipped = false;
    scene->collectItem(7);
    ASSERT_NE(widgetOf<RewardItemWidget>(scene), nullptr) << c.name;
    run(c.openMs);
    scene->travelThroughArea(1);
    run(400);  // the scene has gone, and its panel with it
    EXPECT_NE(top(), scene) << c.name;
    EXPECT_TRUE(inventory()->getItem(7)->equipped) << c.name;
    while (!app_.getScreens().empty()) app_.popScreenNow();
    app_.flushDeleteQueue();
  }
}

TEST_F(WorldScene, areasHiddenForAnAnimationComeBackWhenItEndsOrTheSceneGoes) {
  KRVWorldLoc* scene = show(kHarbour);
  enter();
  scene->hideAreaDuringAnimation(70, 1);
  scene->hideAreaDuringAnimation(70, 4);  // the first pair of an animation wins
  EXPECT_FALSE(scene->getActionArea(1)->isVisible());
  EXPECT_FALSE(scene->getActionArea(4)->isVisible());
  // The end of animation 70 gives back area 1. Area 4 stays hidden because its pair was not
  // recorded.
  scene->showAreaAfterAnimation(70);
  EXPECT_TRUE(scene->getActionArea(1)->isVisible());
  EXPECT_FALSE(scene->getActionArea(4)->isVisible());

  scene->hideAreaDuringAnimation(71, 2);
  // Animation 71 is never reported as ended, so the exit has to bring its area back; otherwise the
  // area would be saved as hidden.
  scene->onAppExit();
  EXPECT_TRUE(scene->getActionArea(2)->isVisible());
  EXPECT_TRUE(scene->getActionArea(2)->isEnabled());
  EXPECT_TRUE(scene->getAnimationAreas().empty());
}

TEST_F(WorldScene, messagesOfAreasAndSteps) {
  KRVWorldLoc* scene = show(kHarbour);
  enter();
  scene->displayMessage(1, "MSG_MAP", "");
  // The message may be waiting or already on show, depending on the window's timing. The sum of
  // both is 1 either way.
  EXPECT_EQ(scene->getMessageWindow()->getPendingMessages().size() +
                (scene->getMessageWindow()->getMessage().empty() ? 0u : 1u),
            1u);
  // Counts the message dialogs on the screen and checks that each shows the text behind the label
  // MSG_MAP and carries the id it was given.
  auto dialogs = [scene]() {
    int count = 0;
    for (Widget* widget : scene->getWidgets()) {
      if (auto* dialog = dynamic_cast<MessageDialogSimple*>(widget)) {
        EXPECT_EQ(dialog->getMessage(), "The map");
        EXPECT_EQ(dialog->getDialogId(), 3);
        ++count;
      }
    }
    return count;
  };
  const size_t before = scene->getWidgets().size();
  scene->displayMessage(2, "", "");  // an empty label shows nothing
  scene->displayMessageDialog(3, "", "");
  // Neither call with an empty label may add a widget.
  EXPECT_EQ(scene->getWidgets().size(), before);
  scene->displayMessageDialog(3, "MSG_MAP", "");
  EXPECT_EQ(dialogs(), 1);
}

TEST_F(WorldScene, keysAreIgnored) {
  KRVWorldLoc* scene = show(kHarbour);
  enter();
  KeyEvent key = keyDown(27);
  scene->onKeyEvent(&key);
  run(400);
  // The 400 ms are enough for a scene to leave, as the tests above show, so a key that started it
  // would be noticed here.
  EXPECT_EQ(top(), scene);
  EXPECT_EQ(scene->getPhase(), ScreenBase::PHASE_DONE);
}

TEST_F(WorldScene, aCloseUpThatIsNotAMapIsNotOpenedAndNotKept) {
  JourneyManager::getSingleton()->registerLocationGenerator(
      "PopUpLocation", [](const LocationDescriptor::Attributes& a) -> AdventureLocation* {
        // A plain close-up instead of a MapPopUp: the scene checks the type before it keeps or
        // shows what the journey made.
        return new CloseUpLocation(world_test::idOf(a), nullptr);
      });
  KRVWorldLoc* scene = show(kHarbour);
  enter();
  const size_t widgets = scene->getWidgets().size();
  scene->travelThroughArea(2);
  run(300);
  EXPECT_TRUE(scene->getCloseUps().empty());
  // An unchanged widget count shows that the refused close-up was not added to the screen either.
  EXPECT_EQ(scene->getWidgets().size(), widgets);
  EXPECT_EQ(top(), scene);
  EXPECT_EQ(scene->getPhase(), ScreenBase::PHASE_DONE);
}

TEST_F(WorldScene, movingOffTheOpenInventoryBarClosesIt) {
  KRVWorldLoc* scene = show(kHarbour);
  enter();
  InventoryWidgetCarousel* bar = scene->getGameGui()->getInventoryCarousel();
  ASSERT_NE(bar, nullptr);
  bar->slide(203);
  MouseEvent early = mouseMove(500, 100);
  // The pointer is off the bar, but the bar is not fully open yet, so this move must not turn it
  // back.
  scene->onMouseMove(&early);  // still sliding open: nothing
  run(1000);
  ASSERT_TRUE(bar->isExpanded());
  const Rect open = bar->getBounds();
  // Five pixels inside the corner of the open bar, which must keep it open.
  MouseEvent inside = mouseMove(open.x + 5, open.y + 5);
  scene->onMouseMove(&inside);
  run(1000);
  EXPECT_TRUE(bar->isExpanded());
  MouseEvent away = mouseMove(500, 100);
  scene->onMouseMove(&away);
  run(1000);
  EXPECT_FALSE(bar->isExpanded());
}

// ---- the scene's panels ----------------------------------------------------------------

class WorldPanels : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    app_.getGameMessages()->load("tests/data/game/widgets/Labels.xml");
  }
  void setFlag(const std::string& key, bool value) {
    // Takes any assertion that setBool raises for the key, for the length of this call alone.
    AssertCapture undeclared;
    profile()->getDataContainer()->setBool(key, value);
  }
  // Returns the newest message: the last one waiting if there is any, otherwise the one on show.
  std::string message(KRVWorldLoc* scene) {
    MessageWindow* window = scene->getMessageWindow();
    if (!window->getPendingMessages().empty()) return window->getPendingMessages().back();
    return window->getMessage();
  }
};

TEST_F(WorldPanels, theHelpButtonOpensThePanelFromItsFileAndTheIdleHintReadsTheSameWidget) {
  setFlag("FLAG_A", true);
  KRVWorldLoc* scene = show(kHarbour);
  enter();
  scene->onButton(GameGuiCreator::BUTTON_HELP, 1);
  HelpWidget* help = scene->getHelpWidget();
  // The widget is made on the button press and kept by the scene; the idle hint below must find
  // this same object.
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isShown());
  EXPECT_EQ(help->getMessage(), "A one");
  EXPECT_FALSE(scene->getGameGui()->getHelpButton()->isEnabled()) << "the help button charges again";
  run(320);
  EXPECT_FLOAT_EQ(help->getScale(), 1.0f);
  // The point lies over the area to the cove, and the next test shows that the same click leaves
  // the scene when no panel is open.
  click(scene, 50, 50);  // outside the panel, over the area to the cove: only the panel hears it
  run(320);
  EXPECT_FALSE(help->isShown());
  EXPECT_EQ(top(), scene);

  // The idle hint asks the same widget, without moving the texts on.
  scene->onPlayerIdle();
  EXPECT_EQ(message(scene), "A one");
  EXPECT_EQ(scene->getHelpWidget(), help);
  // Using the charged button moves on to the next text, which asking for the idle hint did not do.
  scene->onChargedButtonUsed();
  EXPECT_EQ(help->getMessage(), "A two");
}

TEST_F(WorldPanels, aHelpFileThatDidNotLoadOpensNoPanelAndClicksReachTheScene) {
  // Set before the scene is shown, so that the help it builds looks for this file.
  services_.helpFile = "tests/data/game/widgets/help/Missing.xml";
  setFlag("FLAG_A", true);
  KRVWorldLoc* scene = show(kHarbour);
  enter();
  {
    // The capture ends with the button press, so a later assertion in this test is not swallowed.
    AssertCapture reports;
    scene->onButton(GameGuiCreator::BUTTON_HELP, 1);
    EXPECT_TRUE(reports.contains("Cann't load help xml file!"));
  }
  ASSERT_NE(scene->getHelpWidget(), nullptr);
  // The widget exists although its file failed to load. It must stay hidden, because a shown panel
  // would take the clicks.
  EXPECT_FALSE(scene->getHelpWidget()->isShown());
  scene->onPlayerIdle();  // no text to show; nothing breaks
  click(scene, 50, 50);
  run(400);
  EXPECT_NE(top(), scene) << "the area took the click: the scene left for the cove";
}

TEST_F(WorldPanels, aDialogueStepShowsItsLineUntilAClickAndThenItsClosingMessage) {
  KRVWorldLoc* scene = show(kHarbour);
  enter();
  scene->displayDialog(4, "tests/data/game/widgets/dialog/Master.xml");
  DialogWidget* dialog = widgetOf<DialogWidget>(scene);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getDialogId(), 4);
  EXPECT_EQ(dialog->getMessage(), "Fair winds!");
  // Lets the dialogue fade in completely; the same time is given to its fade-out after the click.
  run(520);
  EXPECT_EQ(dialog->getAlpha(), 255);
  click(scene, 50, 50);  // over the area to the cove: the dialogue takes it
  run(520);
  EXPECT_EQ(top(), scene);
  // The dialogue stays on the screen as an invisible widget after its fade-out, which is why the
  // pointer can still be read and why the second click has to pass through it.
  EXPECT_EQ(dialog->getAlpha(), 0);
  EXPECT_EQ(dialog->getDimAlpha(), 0);
  EXPECT_EQ(message(scene), "The master waves.");
  click(scene, 50, 50);  // the spent dialogue lets clicks through
  run(400);
  EXPECT_NE(top(), scene);
}

TEST_F(WorldPanels, aJournalPopUpClosedByAClickPulsesTheButtonAndSendsTheFireBall) {
  // Created with new, unlike the scene in the flag table: it stays with the application, and the
  // test does not take it back.
  auto* scene = new world_test::PanelScene(kHarbour);
  restorePoint()->restoreLocation(scene);
  app_.pushScreen(scene);
  enter();
  scene->journalEntry(1, true, false, true, false);
  JournalPopUp* popUp = widgetOf<JournalPopUp>(scene);
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->getEntryId(), 1);
  ASSERT_NE(popUp->getImage(), nullptr);
  run(320);
  // The highlight wish waits while the pop-up is open; the button starts to pulse after the
  // closing click.
  EXPECT_FALSE(scene->getGameGui()->getJournalButton()->isPulsing());
  click(scene, 5, 5);
  run(400);
  EXPECT_EQ(widgetOf<JournalPopUp>(scene), nullptr) << "the pop-up has gone";
  EXPECT_TRUE(scene->getGameGui()->getJournalButton()->isPulsing());
  EXPECT_TRUE(scene->isFireBallFlying());
  EXPECT_FALSE(scene->isJournalPulsePending());
  // Without the launch flag the journal itself must not have been asked for.
  EXPECT_TRUE(world_test::requests().empty());
}

TEST_F(WorldPanels, aJournalPopUpWithTheLaunchFlagOpensTheJournalAtTheClick) {
  auto* scene = new world_test::PanelScene(kHarbour);
  restorePoint()->restoreLocation(scene);
  app_.pushScreen(scene);
  enter();
  scene->journalEntry(1, true, true, false, false);
  run(320);
  click(scene, 5, 5);
  // Checked directly after the click, before any time passes.
  EXPECT_EQ(world_test::requests(), std::vector<std::string>{"journal"}) << "at once, without the shrinking";
  // 50 ms are enough for this pop-up to go, while the closing in the test above gets 400 ms to
  // shrink.
  run(50);
  EXPECT_EQ(widgetOf<JournalPopUp>(scene), nullptr);
  // The launch flag replaces the highlight's ending, so no fire ball flies to the button.
  EXPECT_FALSE(scene->isFireBallFlying());
}
