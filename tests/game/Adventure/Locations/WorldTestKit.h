#ifndef KRV_TESTS_LOCATIONS_WORLD_TEST_KIT_H
#define KRV_TESTS_LOCATIONS_WORLD_TEST_KIT_H

// World scenes on a small journey (tests/data/world): a GL window for their pictures, a
// test application with a clock that moves only when told, a current player whose state
// is built from that journey, and scenes whose exits to other parts of the game record
// what they were asked for instead of opening it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Adventure/Locations/KRVAsgardForge.h"
#include "Adventure/Locations/KRVWorldLoc.h"
#include "Adventure/Locations/MapPopUp.h"
#include "AssertCapture.h"
#include "FakeGameApp.h"
#include "InputEvents.h"
#include "ElementGeneratorsScope.h"
#include "GLTestWindow.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "LabelManager.h"
#include "Logic/JourneyManager.h"
#include "Logic/LocationDescriptor.h"
#include "Logic/RestorePoint.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "PlayerProfiles/ProfileServices.h"
#include "ScreenBase.h"
#include "StringUtils.h"
#include "System/GeneratorRegistration.h"
#include "TestFiles.h"

namespace world_test {

inline std::vector<std::string>& requests() {
  static std::vector<std::string> log;
  return log;
}

inline bool requested(const std::string& what) {
  return std::find(requests().begin(), requests().end(), what) != requests().end();
}

// What a scene led to instead of a real menu or video screen.
class MarkerScreen : public ScreenBase {
 public:
  explicit MarkerScreen(const std::string& name) : ScreenBase(name) {}
  void loadResources() override {}
  void init() override {}
};

// The scene's own panels and pop-ups; the screens of other parts are recorded.
template <typename Base>
class WithPanels : public Base {
 public:
  explicit WithPanels(int id) : Base(id) {}

 protected:
  ScreenBase* makeMainMenu() override { return new MarkerScreen("main menu"); }
  ScreenBase* makeOutroPlayer() override { return new MarkerScreen("outro"); }
  void openOptionsMenu() override { requests().push_back("options"); }
  void openJournalScreen() override { requests().push_back("journal"); }
};

// The pop-ups are recorded as well.
template <typename Base>
class Recording : public WithPanels<Base> {
 public:
  explicit Recording(int id) : WithPanels<Base>(id) {}

 protected:
  void showJournalPopUp(int entryId) override { requests().push_back("journal pop-up " + std::to_string(entryId)); }
  void showVideoPopUp(int videoId) override { requests().push_back("video pop-up " + std::to_string(videoId)); }
};

using Scene = Recording<KRVWorldLoc>;
using Forge = Recording<KRVAsgardForge>;
using PanelScene = WithPanels<KRVWorldLoc>;

inline int idOf(const LocationDescriptor::Attributes& attributes) {
  return GeneratorRegistration::attributeInt(attributes, "id", -1);
}

// The test application with the window size the screens take for their full-screen widget.
class App : public FakeGameApp {
 public:
  App() {
    width_ = 1024;
    height_ = 768;
  }
};

class Services : public ProfileServices {
 public:
  std::string getSaveDirectory() const override { return TestFiles::outputFolder() + "/"; }
  std::string getConfigValue(const std::string& role) const override {
    if (role == "ActionAreaBlinkPos") return "tests/data/world/BlinkCoordinates.xml";
    if (role == "RewardItemWidget") return "tests/data/game/widgets/reward/Reward.xml";
    if (role == "Help") return helpFile;
    if (role == "Journal") return "tests/data/journal/Book.xml";
    return std::string();
  }
  std::string helpFile = "tests/data/game/widgets/help/Help.xml";
};

class WorldTest : public ::testing::Test {
 protected:
  static constexpr int kHarbour = 501;
  static constexpr int kCove = 502;
  static constexpr int kMap = 503;
  static constexpr int kForge = 504;

  void SetUp() override {
    ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)";
    requests().clear();
    app_.getGameMessages()->load("tests/data/world/Labels.xml");
    JourneyManager* journey = JourneyManager::getSingleton();
    journey->reset();
    GeneratorRegistration::registerLocationGenerators();
    journey->registerLocationGenerator("WorldLocation", [](const LocationDescriptor::Attributes& a) -> AdventureLocation* {
      return new Scene(idOf(a));
    });
    journey->registerLocationGenerator("AsgardForge", [](const LocationDescriptor::Attributes& a) -> AdventureLocation* {
      return new Forge(idOf(a));
    });
    journey->loadFromXml("tests/data/world/Journey.xml");
    PlayerProfiles* profiles = PlayerProfiles::getSingleton();
    profiles->setServices(&services_);
    profiles->addProfile("Tester");
    {
      AssertCapture quiet;
      profiles->setCurrentProfile(profiles->getProfileCount() - 1);
    }
    profile()->startFreshGame("tests/data/world/Inventory.xml");
  }

  void TearDown() override {
    while (!app_.getScreens().empty()) app_.popScreenNow();
    app_.flushDeleteQueue();
    PlayerProfiles::getSingleton()->reset();
    PlayerProfiles::getSingleton()->setServices(nullptr);
    JourneyManager::getSingleton()->reset();
  }

  Profile* profile() const { return PlayerProfiles::getSingleton()->getCurrentProfile(); }
  Inventory* inventory() const { return profile()->getInventory(); }
  RestorePoint* restorePoint() const { return profile()->getRestorePoint(); }

  // A scene of the journey, filled from the player's restore point and shown.
  template <typename T = KRVWorldLoc>
  T* show(int id) {
    AdventureLocation* location = JourneyManager::getSingleton()->createLocation(id);
    restorePoint()->restoreLocation(location);
    T* scene = dynamic_cast<T*>(location);
    EXPECT_NE(scene, nullptr) << "location " << id;
    app_.pushScreen(scene);
    return scene;
  }

  // Frames of 16 ms: every active screen is updated bottom up, then the popped ones go.
  void run(int ms) {
    for (; ms > 0; ms -= 16) {
      app_.advanceClock(16);
      std::vector<GameState*> screens = app_.getScreens();
      for (GameState* screen : screens) {
        if (screen->isActive() && !app_.isQueuedForDeletion(screen)) screen->update(16);
      }
      app_.flushDeleteQueue();
    }
  }

  // Enter transition over: the scene takes input.
  void enter() { run(400); }

  void click(ScreenBase* screen, int x, int y) {
    MouseEvent down = mouseDown(x, y);
    screen->onMouseEvent(&down);
    MouseEvent up = mouseUp(x, y);
    screen->onMouseEvent(&up);
  }

  GameState* top() const { return app_.topScreen(); }
  std::string topName() const {
    auto* screen = dynamic_cast<ScreenBase*>(top());
    return screen ? screen->getName() : std::string();
  }

  App app_;
  Services services_;
  ElementGeneratorsScope elements_;
};

}  // namespace world_test

#endif
