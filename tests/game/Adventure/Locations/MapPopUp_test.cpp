/*
 * Tests the map pop-up on a small world journey: which area carries the blinking marker, how its
 * alpha runs over time, which clicks close the map and what survives saving. Tests that need an
 * open map get it from openFrom, which shows a scene and leaves the map attached to it. Time then
 * moves only through run, in frames of 16 ms. Mouse releases go straight to the map, and their
 * effects are read from the map, the scene and the top screen.
 */
#include <memory>

#include "Buffer.h"
#include "LocationElements/ActionArea.h"
#include "InputEvents.h"
#include "WorldTestKit.h"

using world_test::WorldTest;

// The map of tests/data/world: its picture (200 x 150 at 100, 100) is opaque on its left
// half; areas 11 (a condition) and 12 (interactive) both lead back to the harbour.
class MapPopUpTest : public WorldTest {
 protected:
  // Replaces scene_ on each call. On the harbour path the result is null when no map was opened,
  // so a test can assert on it.
  MapPopUp* openFrom(int sceneId) {
    scene_ = show(sceneId);
    enter();
    if (sceneId != kHarbour) {
      // The cove has no map area: open it the way the harbour does.
      AdventureLocation* location = JourneyManager::getSingleton()->createLocation(kMap);
      // State and listener are in place before addWidget, because the marker starts blinking once
      // the map is attached.
      restorePoint()->restoreLocation(location);
      auto* map = dynamic_cast<MapPopUp*>(location);
      map->setCloseUpListener(scene_);
      scene_->addWidget(map);
      run(300);
      return map;
    }
    scene_->travelThroughArea(2);
    run(300);
    return scene_->getCloseUps().count(kMap) ? scene_->getCloseUps().at(kMap) : nullptr;
  }
  void release(MapPopUp* map, int x, int y) {
    MouseEvent up = mouseUp(x, y);
    map->onMouseUp(&up);
  }

  KRVWorldLoc* scene_ = nullptr;
};

TEST_F(MapPopUpTest, theFirstAreaLeadingBackCarriesTheMarker) {
  MapPopUp* map = openFrom(kHarbour);
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->findGoToLocation(), nullptr);
  EXPECT_EQ(map->findGoToLocation()->getId(), 11);  // the condition area, before area 12
  EXPECT_TRUE(map->isBlinkVisible());
  EXPECT_EQ(map->getBlinkX(), 40);
  EXPECT_EQ(map->getBlinkY(), 10);
}

TEST_F(MapPopUpTest, withoutCoordinatesForTheAreaNothingBlinks) {
  MapPopUp* map = openFrom(kCove);
  ASSERT_NE(map->findGoToLocation(), nullptr);
  EXPECT_EQ(map->findGoToLocation()->getId(), 10);
  EXPECT_FALSE(map->isBlinkVisible());
  // -1 stands for a marker without a position.
  EXPECT_EQ(map->getBlinkX(), -1);
}

TEST_F(MapPopUpTest, theMarkerRisesAndFallsWithoutEnd) {
  MapPopUp* map = openFrom(kHarbour);
  // The blink started when the map was attached; 19 frames of 16 ms have passed since.
  int now = 304;
  // Runs whole frames until now reaches ms, so it can overshoot: asked for 500 at 400, it stops at
  // 512. One frame is worth about 8 steps of alpha, which the tolerances below have to cover.
  auto advanceTo = [&](int ms) {
    while (now < ms) {
      run(16);
      now += 16;
    }
  };
  advanceTo(400);
  EXPECT_NEAR(map->getBlinkAlpha(), 255 * now / 500, 3);
  advanceTo(500);
  EXPECT_NEAR(map->getBlinkAlpha(), 255, 10);
  advanceTo(750);
  // A step that ends inside a frame hands nothing of that frame on: up to a frame late.
  EXPECT_NEAR(map->getBlinkAlpha(), 255 * (1000 - now) / 500, 20);
  advanceTo(1000);
  EXPECT_NEAR(map->getBlinkAlpha(), 0, 20);

  // Past the ten rounds of one blink action it goes on, without a pause.
  advanceTo(11000);
  int highest = 0, lowest = 255;
  // The end is fixed before the loop, so it samples one full rise and fall of 1000 ms, and some
  // frame must land near each extreme.
  for (int end = now + 1000; now < end;) {
    advanceTo(now + 16);
    EXPECT_TRUE(map->isBlinkVisible());
    highest = std::max(highest, map->getBlinkAlpha());
    lowest = std::min(lowest, map->getBlinkAlpha());
  }
  EXPECT_GT(highest, 240);
  EXPECT_LT(lowest, 15);
}

TEST_F(MapPopUpTest, closingReleases) {
  struct Case {
    const char* name;
    int x, y;
    bool closes;
  };
  // The picture spans x 100 to 300 and y 100 to 250, and is opaque up to x 200.
  const Case cases[] = {
      {"outside the map's rectangle", 50, 50, true},
      {"on the transparent half of the picture", 250, 200, true},
      {"on the opaque half, beside every area", 150, 200, false},
  };
  for (const Case& c : cases) {
    MapPopUp* map = openFrom(kHarbour);
    release(map, c.x, c.y);
    run(300);
    // The map object outlives its closing, which shows as a width of zero.
    EXPECT_EQ(map->getBounds().width == 0, c.closes) << c.name;
    while (!app_.getScreens().empty()) app_.popScreenNow();
    app_.flushDeleteQueue();
  }
}

TEST_F(MapPopUpTest, areasAndGoToSteps) {
  struct Case {
    const char* name;
    int x, y;  // a click inside the map
    bool closes;
    bool sceneLeaves;
  };
  const Case cases[] = {
      {"a plain area only closes", 105, 155, true, false},
      {"a step to the owner's own place only closes", 165, 105, true, false},
      {"a step elsewhere closes and the scene leaves", 105, 105, true, true},
  };
  for (const Case& c : cases) {
    MapPopUp* map = openFrom(kHarbour);
    MouseEvent down = mouseDown(c.x, c.y);
    map->onMouseDown(&down);
    release(map, c.x, c.y);
    // Checked before time moves on: after the run below, the next scene is already on top.
    EXPECT_EQ(scene_->getPhase() == ScreenBase::PHASE_LEAVING, c.sceneLeaves) << c.name;
    run(300);
    // After a leave, the old scene and its map may be gone, so this branch looks only at the new
    // top screen.
    if (c.sceneLeaves) {
      auto* next = dynamic_cast<KRVWorldLoc*>(top());
      ASSERT_NE(next, nullptr) << c.name;
      EXPECT_EQ(next->getId(), kCove) << c.name;
    } else {
      EXPECT_EQ(map->getBounds().width, 0) << c.name;
      EXPECT_EQ(top(), scene_) << c.name;
    }
    while (!app_.getScreens().empty()) app_.popScreenNow();
    app_.flushDeleteQueue();
  }
}

TEST_F(MapPopUpTest, bufferKeepsTheOpeningSoundAndClosingSavesIt) {
  std::unique_ptr<AdventureLocation> made(JourneyManager::getSingleton()->createLocation(kMap));
  restorePoint()->restoreLocation(made.get());
  auto* map = dynamic_cast<MapPopUp*>(made.get());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getZoomInSfxName(), "SFX_MAP_OPEN");
  EXPECT_EQ(map->getZoomInSfxLoops(), 0);
  Buffer buffer;
  map->save(buffer);
  buffer.rewind();
  // The original goes before the copy is made, so two maps with one id never exist together, and
  // the copy's values can come only from the buffer.
  made.reset();
  MapPopUp copy(kMap);
  copy.load(buffer);
  EXPECT_EQ(copy.getZoomInSfxName(), "SFX_MAP_OPEN");
  EXPECT_EQ(copy.getZoomInSfxLoops(), 0);
  EXPECT_EQ(copy.getActionAreas().size(), 4u);
}

TEST_F(MapPopUpTest, aMapIsLiveWhileItExistsAndItsStateSurvivesTheScene) {
  MapPopUp* map = openFrom(kHarbour);
  EXPECT_EQ(JourneyManager::getSingleton()->getLiveLocation(kMap), map);
  map->getActionArea(13)->setEnabled(false);
  scene_->travelThroughArea(1);  // leaving saves the cached map
  run(400);
  // From here the old map pointer must not be used.
  EXPECT_EQ(JourneyManager::getSingleton()->getLiveLocation(kMap), nullptr);
  std::unique_ptr<AdventureLocation> again(JourneyManager::getSingleton()->createLocation(kMap));
  // The disabled flag reaches this new object only through the player's restore point.
  restorePoint()->restoreLocation(again.get());
  EXPECT_FALSE(again->getActionArea(13)->isEnabled());
}
