// Cut-scenes on the real game: the storm plays its video with subtitles and a click skips to
// the temple; a scene whose video cannot be opened goes on with its next step; the epilogue
// plays to its end, which ends the voyage: the player starts over and the main menu shows.
#include <string>

#include "Harness.h"
#include "Menus/MainMenu.h"
#include "MiniGameScenario.h"
#include "MyApp.h"
#include "PlayerProfiles/Profile.h"
#include "Scenario.h"
#include "Screens/CutScene.h"
#include "Screens/SequenceInfo.h"
#include "Widgets/SubtitlesWidget.h"
#include "Widgets/WidgetManager.h"

namespace {

CutScene* topCutScene(Harness& harness) { return dynamic_cast<CutScene*>(harness.app().topScreen()); }

}  // namespace

KGE_HARNESS_GAME_SCENARIO(cutscene_routes) {
  using namespace MiniGameScenario;
  Profile* profile = startPlayer(harness, "Storm");
  if (!profile) return;

  harness.app().popScreen();
  harness.frame();
  harness.expect(showLocation(harness, profile, 20017), "the journey makes the storm");
  CutScene* storm = topCutScene(harness);
  if (!harness.expect(storm != nullptr, "20017 is a cut-scene")) return;
  // The video's sound is its clock and runs in real time: look as soon as it has started.
  for (int i = 0; i < 200 && storm->getSequenceIndex() < 0; ++i) harness.frame();
  harness.expect(storm->getSequenceIndex() == 0 && storm->getVideoClip() != nullptr, "the storm video plays first");
  harness.expect(storm->getTextureWidth() == 512 && storm->getTextureHeight() == 256,
                 "its texture is the next power of two of the clip");
  harness.expect(!screenshot(harness).empty(), "a picture of the storm");
  clickAt(harness, 683, 384);
  harness.runUntil(harness.now() + 1200);
  harness.expect(topLocationId(harness) == 20018, "a click skips the storm to the temple");

  // A step that cannot start is passed over.
  harness.app().popScreen();
  harness.frame();
  auto* broken = new CutScene(20099, "tests/data/cutscenes/BrokenVideo.xml");
  harness.app().pushScreen(broken);
  harness.runUntil(harness.now() + 600);
  harness.expect(broken->getSequenceIndex() == 1, "a clip that cannot be opened is skipped");
  harness.runUntil(harness.now() + 1500);
  harness.expect(topLocationId(harness) == 20012, "after its last step the scene goes on to its next location");

  // A line still running when its sequence ends goes with it: the next sequence's line is alone.
  harness.app().popScreen();
  harness.frame();
  auto* subtitled = new CutScene(20098, "tests/data/cutscenes/TwoSubtitled.xml");
  harness.app().pushScreen(subtitled);
  for (int i = 0; i < 400 && subtitled->getSequenceIndex() < 1; ++i) harness.frame();
  harness.frame();
  int subtitleWidgets = 0;
  for (Widget* widget : subtitled->getWidgetManager()->getWidgets()) {
    if (dynamic_cast<SubtitlesWidget*>(widget)) ++subtitleWidgets;
  }
  harness.expect(subtitled->getSequenceIndex() == 1 && subtitleWidgets == 1,
                 "the second sequence shows its own subtitles only");
  harness.runUntil(harness.now() + 1500);
  harness.expect(topLocationId(harness) == 20012, "the subtitled scene goes on to its next location");

  // The epilogue to its end: 999777 starts the player over.
  profile->setCurrentLocationId(20018);
  profile->save();
  harness.app().popScreen();
  harness.frame();
  harness.expect(showLocation(harness, profile, 20019), "the journey makes the epilogue");
  for (int i = 0; i < 1200 && topCutScene(harness); ++i) harness.frame();
  harness.runUntil(harness.now() + 800);
  harness.expect(dynamic_cast<MainMenu*>(harness.app().topScreen()) != nullptr, "the voyage's end shows the main menu");
  harness.expect(profile->getCurrentLocationId() == 20012, "the player starts over at the harbour");
}
