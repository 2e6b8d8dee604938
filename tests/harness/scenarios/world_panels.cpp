// The panels of the sample's world scenes on the real game, as a new player meets them: the
// harbour's arrival message and its journal pop-up (closing it pulses the journal button and
// flies the fire ball), the harbour master's line clicked away, the rope handed over by the
// reward panel's OK (in the inventory and in the player's file), the help panel opened and
// closed, the idle hint after the idle time, the temple's video pop-up playing, kept through
// Alt+Return and closed, and the statue's pop-up leading to a video that ends by itself.
// F8 keeps a picture of each panel.
#include <SDL/SDL.h>

#include <cstdio>
#include <string>

#include "Adventure/Locations/KRVWorldLoc.h"
#include "ApplicationConfig.h"
#include "GameStart.h"
#include "Harness.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "LabelManager.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/Item.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "MiniGameScenario.h"
#include "MyApp.h"
#include "PlayerProfiles/Profile.h"
#include "Rect.h"
#include "Scenario.h"
#include "System/GameGuiCreator.h"
#include "Texture.h"
#include "Theora/TheoraVideoClip.h"
#include "Widgets/Button.h"
#include "Widgets/DialogWidget.h"
#include "Widgets/HelpWidget.h"
#include "Widgets/JournalButton.h"
#include "Widgets/JournalPopUp.h"
#include "Widgets/MessageWindow.h"
#include "Widgets/RewardItemWidget.h"
#include "Widgets/SubtitlesWidget.h"
#include "Widgets/VideoPopUp.h"

namespace {

const int kHarbour = 20012;
const int kTemple = 20018;
const int kRope = 9001;
const int kHarbourMaster = 2007;

// The first widget of the type on the scene that is still attached.
template <typename T>
T* widgetOf(ScreenBase* screen) {
  for (Widget* widget : screen->getWidgets()) {
    auto* found = dynamic_cast<T*>(widget);
    if (found && found->getWidgetManager()) return found;
  }
  return nullptr;
}

std::string label(MyApp& app, const std::string& key) { return app.getGameMessages()->getLabel(key); }

// On display, or next in line.
bool showing(KRVWorldLoc* scene, const std::string& text) {
  MessageWindow* window = scene->getMessageWindow();
  if (window->getMessage() == text) return true;
  for (const std::string& pending : window->getPendingMessages()) {
    if (pending == text) return true;
  }
  return false;
}

KRVWorldLoc* enterScene(Harness& harness, Profile* profile, int id) {
  AdventureLocation* made = JourneyManager::getSingleton()->createLocation(id);
  profile->getRestorePoint()->restoreLocation(made);
  auto* scene = dynamic_cast<KRVWorldLoc*>(made);
  if (!harness.expect(scene != nullptr, "location " + std::to_string(id) + " is a world scene")) {
    delete made;
    return nullptr;
  }
  harness.app().pushScreen(scene);
  return scene;
}

SDL_Color pixelAt(Harness& harness, int x, int y) {
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  harness.captureFrame();
  return harness.capturedPixel(x + config->getOffsetX(), y + config->getOffsetY());
}

// Some nearly white pixel in the rectangle of the game area (of the next frame).
bool brightIn(Harness& harness, const Rect& area) {
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  harness.captureFrame();
  for (int y = area.y; y < area.y + area.height; y += 2) {
    for (int x = area.x; x < area.x + area.width; x += 2) {
      const SDL_Color c = harness.capturedPixel(x + config->getOffsetX(), y + config->getOffsetY());
      if (c.r > 220 && c.g > 220 && c.b > 220) return true;
    }
  }
  return false;
}

bool differ(const SDL_Color& a, const SDL_Color& b) { return a.r != b.r || a.g != b.g || a.b != b.b; }

// Whether the video's picture moves within a second and a half.
bool videoMoves(Harness& harness, VideoPopUp* popUp) {
  const int x = popUp->getVideoX() + popUp->getClip()->getWidth() / 2;
  const int y = popUp->getVideoY() + popUp->getClip()->getHeight() / 2;
  const SDL_Color first = pixelAt(harness, x, y);
  for (int i = 0; i < 6; ++i) {
    harness.runUntil(harness.now() + 250);
    if (differ(pixelAt(harness, x, y), first)) return true;
  }
  return false;
}

}  // namespace

KGE_HARNESS_GAME_SCENARIO(world_panels) {
  using namespace MiniGameScenario;
  MyApp& app = static_cast<MyApp&>(harness.app());
  // F8 numbers its pictures after the ones already there: start from none.
  for (int n = 1; n < 100; ++n) std::remove((app.getScreenshotFolder() + "ScrShot" + std::to_string(n) + ".bmp").c_str());
  GameStart::skipLogos(harness);
  Profile* profile = freshPlayer(harness, "Deckhand");
  if (!profile || !harness.expect(profile->getInventory() != nullptr, "the new player has an inventory")) return;

  // ---- the harbour's first entry: its message and journal pop-up 1
  KRVWorldLoc* harbour = enterScene(harness, profile, kHarbour);
  if (!harbour) return;
  runUntilTrue(harness, [&] { return widgetOf<JournalPopUp>(harbour) != nullptr; }, 1500);
  JournalPopUp* arrival = widgetOf<JournalPopUp>(harbour);
  if (!harness.expect(arrival && arrival->getEntryId() == 1 && arrival->getImage(), "the arrival shows journal pop-up 1")) {
    return;
  }
  harness.expect(showing(harbour, label(app, "MSG_HARBOUR_ARRIVE")) || showing(harbour, label(app, "JRN_1_POPUP_MSG")),
                 "the arrival's message shows in the message window");
  runUntilTrue(harness, [&] { return !arrival->isAnimating(); }, 1000);
  harness.runUntil(harness.now() + 200);
  GameStart::keepScreenshot(harness, "journal_popup");
  JournalButton* journalButton = harbour->getGameGui()->getJournalButton();
  journalButton->stopPulse();  // a reminder of older unread entries is not what is looked for
  harness.expect(closeJournalPopUp(harness), "a click beside the picture closes the pop-up");
  harness.expect(journalButton->isPulsing(), "the journal button pulses");
  harness.expect(harbour->isFireBallFlying(), "the fire ball flies to the journal button");
  harness.runUntil(harness.now() + 600);
  GameStart::keepScreenshot(harness, "fire_ball");
  harness.expect(openPanel(harness) == nullptr, "nothing else stands over the harbour");

  // ---- the harbour master: his line, clicked away
  ActionArea* master = harbour->getActionArea(kHarbourMaster);
  if (!harness.expect(master != nullptr, "the harbour has its harbour master")) return;
  clickAt(harness, master->getX() + master->getWidth() / 2, master->getY() + master->getHeight() / 2);
  DialogWidget* line = widgetOf<DialogWidget>(harbour);
  if (!harness.expect(line && line->getMessage() == label(app, "DLG_MASTER"), "the harbour master speaks his line")) {
    return;
  }
  runUntilTrue(harness, [&] { return !line->isBusy(); }, 1500);
  GameStart::keepScreenshot(harness, "dialogue");
  harness.expect(closeDialogue(harness), "a click ends the line");
  harness.expect(line->getAlpha() == 0 && line->getDimAlpha() == 0, "the line fades out to nothing");
  harness.expect(showing(harbour, label(app, "DLG_MASTER_END")), "and its closing message follows");

  // ---- the rope, through the reward panel's OK
  Item* rope = nullptr;
  for (ActiveElement* element : harbour->getItems()) {
    if (element->getId() == kRope) rope = dynamic_cast<Item*>(element);
  }
  if (!harness.expect(rope && rope->getTexture(), "the rope lies in the harbour")) return;
  clickAt(harness, rope->getX() + static_cast<int>(rope->getTexture()->getWidth()) / 2,
          rope->getY() + static_cast<int>(rope->getTexture()->getHeight()) / 2);
  RewardItemWidget* reward = widgetOf<RewardItemWidget>(harbour);
  if (!harness.expect(reward && reward->getItemId() == kRope && reward->getItemTexture(), "the rope's reward panel opens")) {
    return;
  }
  InventoryItem* ropeItem = profile->getInventory()->getItem(kRope);
  harness.expect(ropeItem && !ropeItem->equipped, "the rope waits in the panel");
  runUntilTrue(harness, [&] { return !reward->isBusy() && reward->getOkButton()->getWidgetManager(); }, 1500);
  harness.runUntil(harness.now() + 600);  // the OK button's own fade-in
  GameStart::keepScreenshot(harness, "reward_panel");
  harness.expect(closeRewardPanel(harness), "its OK closes the panel");
  harness.expect(ropeItem && ropeItem->equipped, "the rope is in the inventory bar");
  harness.expect(harbour->getPendingItemIds().empty(), "nothing waits any more");
  profile->save();
  {
    Profile reread(profile->getName());
    reread.load();
    InventoryItem* saved = reread.getInventory() ? reread.getInventory()->getItem(kRope) : nullptr;
    harness.expect(saved && saved->equipped, "the player's file holds the rope");
  }

  // ---- help: the charged button opens the panel, a click beside it closes it
  kge::Button* helpButton = harbour->getGameGui()->getHelpButton();
  if (!harness.expect(helpButton && helpButton->isEnabled(), "the help button is charged")) return;
  clickWidget(harness, helpButton);
  HelpWidget* help = harbour->getHelpWidget();
  if (!harness.expect(help && help->isShown(), "the help panel opens")) return;
  harness.expect(help->getMessage() == label(app, "HELP_MARKET_1"), "with the first hint of the market");
  harness.expect(!helpButton->isEnabled(), "the help button charges again");
  runUntilTrue(harness, [&] { return !help->isFading(); }, 1000);
  GameStart::keepScreenshot(harness, "help_panel");
  harness.expect(closeHelpPanel(harness), "a click beside the panel closes it");

  // ---- the idle hint: the idle time without a click on the scene's elements
  const uint32_t idleFrom = harness.now();
  harness.mouseMove(harness.now() + 20, 700, 300);
  const std::string hint = label(app, "HELP_MARKET_1");
  const bool hinted = runUntilTrue(harness, [&] { return showing(harbour, hint); }, 40000);
  harness.expect(hinted, "the idle player's hint shows in the message window");
  harness.expect(harness.now() - idleFrom >= 30000, "only after the idle time");
  harness.expect(harbour->getHelpWidget() == help, "from the scene's one help widget");

  // ---- the temple's first entry: video pop-up 3
  app.popScreen();
  KRVWorldLoc* temple = enterScene(harness, profile, kTemple);
  if (!temple) return;
  runUntilTrue(harness, [&] { return widgetOf<VideoPopUp>(temple) != nullptr; }, 1500);
  VideoPopUp* video = widgetOf<VideoPopUp>(temple);
  if (!harness.expect(video && video->getVideoId() == 3 && video->getClip(), "the temple shows its video pop-up")) return;
  runUntilTrue(harness, [&] { return !video->isAnimating(); }, 1500);
  harness.expect(videoMoves(harness, video), "the video plays");
  const SubtitlesWidget* subtitles = video->getSubtitles();
  harness.expect(subtitles && runUntilTrue(harness, [&] { return !subtitles->getShownText().empty(); }, 2000),
                 "its subtitles run");
  harness.expect(brightIn(harness, Rect(283, 610, 800, 40)), "the subtitle's text shows on its bar");
  GameStart::keepScreenshot(harness, "video_popup");
  harness.keyPress(harness.now() + 20, SDLK_RETURN, KMOD_LALT, 13);
  harness.runUntil(harness.now() + 300);
  harness.expect(video->getVideoTexture() != 0, "the video has its texture after the display-mode change");
  harness.expect(!video->getClip()->isDone() && videoMoves(harness, video), "and plays on");
  harness.keyPress(harness.now() + 20, SDLK_RETURN, KMOD_LALT, 13);
  harness.runUntil(harness.now() + 300);
  GameStart::keepScreenshot(harness, "video_popup_after_mode_changes");
  JournalButton* templeButton = temple->getGameGui()->getJournalButton();
  templeButton->stopPulse();
  harness.expect(closeVideoPopUp(harness), "a click beside the frame closes the video");
  harness.expect(templeButton->isPulsing(), "the journal button pulses for the new entry");
  harness.expect(!temple->isFireBallFlying(), "no fire ball after a video pop-up");

  // ---- the statue: journal pop-up 4 leads to its video, which ends by itself
  ActionArea* statue = temple->getActionArea(2805);
  if (!harness.expect(statue != nullptr, "the temple has its statue")) return;
  clickAt(harness, statue->getX() + statue->getWidth() / 2, statue->getY() + statue->getHeight() / 2);
  runUntilTrue(harness, [&] { return widgetOf<JournalPopUp>(temple) != nullptr; }, 1500);
  JournalPopUp* statuePopUp = widgetOf<JournalPopUp>(temple);
  if (!harness.expect(statuePopUp && statuePopUp->getVideoId() == 4, "the statue shows journal pop-up 4 with its video")) {
    return;
  }
  harness.expect(closeJournalPopUp(harness), "a click beside the picture closes it at once");
  runUntilTrue(harness, [&] { return widgetOf<VideoPopUp>(temple) != nullptr; }, 500);
  VideoPopUp* statueVideo = widgetOf<VideoPopUp>(temple);
  if (!harness.expect(statueVideo && statueVideo->getVideoId() == 4 && statueVideo->getClip(), "and its video follows")) {
    return;
  }
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  harness.expect(statueVideo->getVideoX() == config->getOffsetX() + (config->getWidth() - 640) / 2,
                 "a video without a position is centred");
  const Texture* frame = statueVideo->getFrame();
  harness.expect(frame && statueVideo->getVideoY() - statueVideo->getFrameY() ==
                              (static_cast<int>(frame->getHeight()) - statueVideo->getClip()->getHeight()) / 2,
                 "inside its frame");
  runUntilTrue(harness, [&] { return !statueVideo->isAnimating(); }, 1500);
  harness.runUntil(harness.now() + 800);
  GameStart::keepScreenshot(harness, "statue_video");
  harness.expect(waitForVideoEnd(harness, 8000), "the statue's video closes by itself at its end");
  harness.expect(openPanel(harness) == nullptr, "the temple is free again");
}
