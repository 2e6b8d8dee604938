/*
 * Tests the life of an adventure screen's animation player and the creation of element renderers
 * for such a screen. The plain tests drive a SceneScreen: onEnter creates the player, and
 * animation calls made earlier are reported instead of recorded. The fixture tests go through the
 * renderer factory, a singleton shared by the whole process, so the fixture resets it around each
 * test. AssertCapture objects collect the reports raised by the code under test and must exist
 * before the call they watch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Animation/AnimationPlayer.h"
#include "AssertCapture.h"
#include "BaseClases/ActiveElementRenderer.h"
#include "EmptyScreen.h"
#include "FakeGameApp.h"
#include "GLTestWindow.h"
#include "KGEBridge/AdventureScreenBase.h"
#include "LocationElements/AnimationElement.h"
#include "Utilities/ActiveElementRendererFactory.h"

namespace {

const char* const kGulls = "tests/data/content/Locations/Harbour/Gulls.xml";

// Keeps the ids passed to onAnimationFinished, so a test can see that the player's notification
// reached the screen.
class SceneScreen : public AdventureScreenBase {
 public:
  std::vector<int> finished;
  void onAnimationFinished(int animationId) override { finished.push_back(animationId); }
};

// Remembers what init was given.
class InitRecorder : public ActiveElementRenderer {
 public:
  explicit InitRecorder(ActiveElement* element) : ActiveElementRenderer(element) {}
  void render(Graphics*) override {}
  void update(int) override {}
  void init(AdventureScreenBase* screen, const std::string& locationPath) override {
    initScreens.push_back(screen);
    initPaths.push_back(locationPath);
  }
  // Static because the factory creates the recorders itself and the tests never hold one by its
  // own type. The lists outlive a test, so a test that reads them clears them first.
  static std::vector<AdventureScreenBase*> initScreens;
  static std::vector<std::string> initPaths;
};
std::vector<AdventureScreenBase*> InitRecorder::initScreens;
std::vector<std::string> InitRecorder::initPaths;

ActiveElementRenderer* makeRecorder(ActiveElement* element) { return new InitRecorder(element); }

// A renderer registry that makes an InitRecorder for category 0, emptied again afterwards.
class ElementRenderers : public ::testing::Test {
 protected:
  void SetUp() override {
    // Generators left in the singleton by earlier code must not answer for these tests.
    factory->reset();
    factory->registerGenerator(0, &makeRecorder);
  }
  void TearDown() override { factory->reset(); }

  FakeGameApp app;
  ActiveElementRendererFactory* factory = ActiveElementRendererFactory::getSingleton();
};

}  // namespace

TEST(AdventureScreenBase, beforeEnteringAnimationCallsReportAndRecordNothing) {
  FakeGameApp app;
  SceneScreen screen;
  AssertCapture reports;
  screen.loadAnimation(1, kGulls);
  screen.playAnimation(1, 5, 0, 0);
  // One report for each call: loading and playing both find no player.
  EXPECT_EQ(2, reports.count());
  EXPECT_TRUE(reports.contains("Animation player is 0."));
  EXPECT_EQ(nullptr, screen.getAnimationPlayer());
  // A refused load must not leave an id behind.
  EXPECT_TRUE(screen.getLoadedAnimationIds().empty());
}

TEST(AdventureScreenBase, enteringCreatesThePlayerAndEveryLoadIsRecorded) {
  ASSERT_TRUE(GLTestWindow::open(320, 240));
  FakeGameApp app;
  // On the heap so that the teardown is an explicit step at the end of the test.
  SceneScreen* screen = new SceneScreen();
  screen->onEnter(&app);
  ASSERT_NE(nullptr, screen->getAnimationPlayer());
  screen->loadAnimation(1, kGulls);
  screen->loadAnimation(1, kGulls);
  screen->loadAnimation(2, "tests/data/content/Locations/Harbour/Missing.xml");
  // One entry is added per call, not per distinct animation: the repeated load of 1 and the load
  // of Missing.xml both count.
  EXPECT_EQ((std::vector<int>{1, 1, 2}), screen->getLoadedAnimationIds());
  ASSERT_NE(nullptr, screen->getAnimationPlayer()->getAnimation(1));
  // Taken after loading, so the difference below comes from playAnimation alone.
  const size_t widgetsBefore = screen->getWidgets().size();
  screen->playAnimation(1, 5, 10, 20);
  EXPECT_EQ(widgetsBefore + 1, screen->getWidgets().size()) << "the animation plays on the screen";
  // Unloads id 1 twice (the second finds nothing) and id 2; ASan checks the teardown.
  delete screen;
}

TEST(AdventureScreenBase, enteringAgainKeepsTheSamePlayer) {
  FakeGameApp app;
  SceneScreen screen;
  screen.onEnter(&app);
  AnimationPlayer* first = screen.getAnimationPlayer();
  ASSERT_NE(nullptr, first);
  // Popped and shown again within one frame: the screen enters a second time.
  screen.onEnter(&app);
  EXPECT_EQ(first, screen.getAnimationPlayer()) << "a new player would leak the first";
}

TEST(AdventureScreenBase, playerReportsTheEndOfAnAnimationToTheScreen) {
  FakeGameApp app;
  SceneScreen screen;
  screen.onEnter(&app);
  // Calls the player's callback directly instead of playing to the end. Id 7 was never loaded, so
  // the player has to pass the id on without looking it up.
  screen.getAnimationPlayer()->onAnimationFinished(7);
  EXPECT_EQ((std::vector<int>{7}), screen.finished);
}

TEST_F(ElementRenderers, areInitialisedWithTheAdventureScreenAndTheLocationFolder) {
  SceneScreen screen;
  AnimationElement first;
  AnimationElement second;
  std::vector<ActiveElement*> elements{&first, &second};
  InitRecorder::initScreens.clear();
  InitRecorder::initPaths.clear();
  EXPECT_EQ(2, factory->createRenderers(elements, &screen, "tests/data/content/Locations/Harbour/"));
  EXPECT_NE(nullptr, first.getRenderer());
  EXPECT_EQ((std::vector<AdventureScreenBase*>{&screen, &screen}), InitRecorder::initScreens);
  EXPECT_EQ("tests/data/content/Locations/Harbour/", InitRecorder::initPaths[1]);
}

TEST_F(ElementRenderers, aScreenThatIsNoAdventureScreenGetsNone) {
  EmptyScreen plain(&app);
  AnimationElement element;
  InitRecorder::initScreens.clear();
  AssertCapture reports;
  // The generator for category 0 is registered here, so the zero comes from the kind of screen and
  // not from a missing generator.
  EXPECT_EQ(0, factory->createRenderers({&element}, &plain, "p/"));
  EXPECT_TRUE(reports.contains("ERROR: Element renderers need an AdventureScreenBase."));
  EXPECT_EQ(nullptr, element.getRenderer());
  EXPECT_TRUE(InitRecorder::initScreens.empty());
}

TEST_F(ElementRenderers, aMissingGeneratorLeavesTheElementWithoutRenderer) {
  SceneScreen screen;
  AnimationElement element;
  // This first pass gives the element a renderer, so the second pass can show what happens to an
  // existing one.
  factory->createRenderers({&element}, &screen, "");
  ASSERT_NE(nullptr, element.getRenderer());
  factory->reset();  // now no generator at all
  AssertCapture reports;
  EXPECT_EQ(0, factory->createRenderers({&element}, &screen, ""));
  EXPECT_TRUE(reports.contains("ERROR: No generator for selected category type."));
  EXPECT_EQ(nullptr, element.getRenderer()) << "the old renderer is deleted";
}
