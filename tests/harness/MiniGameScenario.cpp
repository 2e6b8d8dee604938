/*
 * Drives the real game for scenarios: it makes a player, opens locations, clicks in game
 * coordinates, closes panels and solves the slider puzzle. Input goes through clickAt, which adds
 * the window offset and runs the loop until the click has been handled. The close functions share
 * closeBy, which waits for a panel to accept a press and then for it to go; closeAllPanels picks
 * among them by the type openPanel returns. Waiting is measured on the harness clock, so it
 * advances only while frames run.
 */
#include "MiniGameScenario.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <queue>
#include <utility>
#include <vector>
#include <string>

#include "ApplicationConfig.h"
#include "BaseClases/AdventureLocation.h"
#include "GameStart.h"
#include "Harness.h"
#include "Logic/JourneyManager.h"
#include "Menus/JourneyLocationLauncher.h"
#include "Menus/MainMenu.h"
#include "MiniGames/MgSliderPuzzle.h"
#include "MiniGames/MiniGameBase.h"
#include "MiniGames/SliderTile.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "Point.h"
#include "PlayerProfiles/Profile.h"
#include "ScreenBase.h"
#include "Widgets/Button.h"
#include "Widgets/DialogWidget.h"
#include "Widgets/HelpWidget.h"
#include "Widgets/JournalPopUp.h"
#include "Widgets/MessageDialogSimple.h"
#include "Widgets/RewardItemWidget.h"
#include "Widgets/SimpleImageButton.h"
#include "Widgets/VideoPopUp.h"

namespace MiniGameScenario {

namespace {

// The first attached widget of the type on the top screen, or null.
template <typename T>
T* topWidget(Harness& harness) {
  auto* screen = dynamic_cast<ScreenBase*>(harness.app().topScreen());
  if (!screen) return nullptr;
  for (Widget* widget : screen->getWidgets()) {
    auto* found = dynamic_cast<T*>(widget);
    // A widget without a manager is still in the screen's list but no longer attached, so it is
    // passed over.
    if (found && found->getWidgetManager()) return found;
  }
  return nullptr;
}

// The pointer passed in is only compared and the list's own entry is followed. A panel destroyed
// in the meantime is therefore simply not found, which is what the close functions wait for.
bool attached(Harness& harness, const Widget* widget) {
  auto* screen = dynamic_cast<ScreenBase*>(harness.app().topScreen());
  if (!screen) return false;
  for (Widget* candidate : screen->getWidgets()) {
    if (candidate == widget) return candidate->getWidgetManager() != nullptr;
  }
  return false;
}

// A corner of the game area inside the window (a window smaller than the game area cuts
// its edges off): beside every centred panel.
Point visibleCorner() {
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  // A negative offset means the window cuts that edge off. With -20 the result is 24, which lands
  // 4 pixels inside the window once clickAt adds the offset; with 0 or more it is 4.
  return Point(4 - std::min(0, config->getOffsetX()), 4 - std::min(0, config->getOffsetY()));
}

bool spans(const Widget* widget) { return widget->getBounds().width > 0 && widget->getBounds().height > 0; }

DialogWidget* dialogueUp(Harness& harness) {
  auto* screen = dynamic_cast<ScreenBase*>(harness.app().topScreen());
  if (!screen) return nullptr;
  // Spent lines stay on the screen, empty and transparent.
  for (Widget* widget : screen->getWidgets()) {
    auto* dialog = dynamic_cast<DialogWidget*>(widget);
    if (dialog && dialog->getWidgetManager() && spans(dialog)) return dialog;
  }
  return nullptr;
}

HelpWidget* helpPanelUp(Harness& harness) {
  HelpWidget* help = topWidget<HelpWidget>(harness);
  // All three conditions are needed, since an attached panel may be hidden or have no size.
  return help && help->isShown() && spans(help) ? help : nullptr;
}

// Waits until ready, presses at (x, y) of the game area from at(), and waits until gone;
// a press that never arrived (seen under load) is given again.
bool closeBy(Harness& harness, const std::function<bool()>& ready, const std::function<Point()>& at,
             const std::function<bool()>& gone, const std::string& what) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Asked before ready and at, because those read the panel, which may be gone after the last
    // attempt.
    if (gone()) return true;
    // A panel that does not become ready within 3000 ms ends the attempts, and the check below
    // reports it.
    if (!runUntilTrue(harness, ready, 3000)) break;
    const Point point = at();
    clickAt(harness, point.x, point.y);
    if (runUntilTrue(harness, gone, 2500)) return true;
  }
  return harness.expect(gone(), what + " closes");
}

// F8 numbers its pictures from 1; the scenarios take far fewer than this.
const int kScreenshotNumbers = 50;

bool fileExists(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

}  // namespace

Profile* freshPlayer(Harness& harness, const std::string& name) {
  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  // A settings file left by an earlier run may list the name already: start from none.
  for (int index = profiles->findProfileIndex(name); index >= 0; index = profiles->findProfileIndex(name)) {
    profiles->removeProfile(index);
  }
  profiles->addProfile(name);
  profiles->setCurrentProfile(profiles->findProfileIndex(name));
  Profile* profile = profiles->getCurrentProfile();
  if (!harness.expect(profile != nullptr, "a current player")) return nullptr;
  // A file left by an earlier run would not be a new player's.
  std::remove(profile->getFilePath().c_str());
  profile->load();
  // Set after load, so the journey starts from this player's state and not from that of an earlier
  // one.
  JourneyManager::getSingleton()->setRestorePoint(profile->getRestorePoint());
  return profile;
}

Profile* startPlayer(Harness& harness, const std::string& name) {
  Profile* profile = freshPlayer(harness, name);
  if (!profile) return nullptr;
  // With a player listed, the logos end in the main menu.
  GameStart::skipLogos(harness);
  // The number of frames is limited, so a menu that never comes fails the check below instead of
  // looping forever.
  for (int i = 0; i < 4000 && !dynamic_cast<MainMenu*>(harness.app().topScreen()); ++i) harness.frame();
  harness.expect(dynamic_cast<MainMenu*>(harness.app().topScreen()) != nullptr, "the main menu follows the logos");
  return profile;
}

bool showLocation(Harness& harness, Profile* profile, int locationId) {
  (void)harness;
  return JourneyLocationLauncher::show(locationId, profile) == JourneyLocationLauncher::SHOWN;
}

// Replaces the top screen by the location and returns it only when it is a mini-game; the type is
// checked before the wait, the pointer being taken right after the location is shown.
MiniGameBase* enterMiniGame(Harness& harness, Profile* profile, int locationId) {
  harness.app().popScreen();
  harness.frame();
  const bool shown = showLocation(harness, profile, locationId);
  if (!harness.expect(shown, "the journey makes location " + std::to_string(locationId))) return nullptr;
  auto* game = dynamic_cast<MiniGameBase*>(harness.app().topScreen());
  if (!harness.expect(game != nullptr, "it is a mini-game")) return nullptr;
  harness.runUntil(harness.now() + 600);
  return game;
}

MessageDialogSimple* tutorialDialog(ScreenBase* screen) {
  for (Widget* widget : screen->getWidgets()) {
    auto* dialog = dynamic_cast<MessageDialogSimple*>(widget);
    // Other messages use the same dialog class, so the id tells the tutorial apart.
    if (dialog && dialog->getDialogId() == MiniGameBase::kTutorialDialogId) return dialog;
  }
  return nullptr;
}

void clickAt(Harness& harness, int x, int y) {
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  const int wx = x + config->getOffsetX();
  const int wy = y + config->getOffsetY();
  // The move is timed ahead of the press so that the pointer is already over its target. The run
  // goes on past the click, so callers can check its effect as soon as this returns.
  harness.mouseMove(harness.now() + 16, wx, wy);
  harness.click(harness.now() + 40, wx, wy);
  harness.runUntil(harness.now() + 120);
}

void clickWidget(Harness& harness, const Widget* widget) {
  const Rect& bounds = widget->getBounds();
  clickAt(harness, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

std::string screenshot(Harness& harness) {
  const std::string folder = harness.app().getScreenshotFolder();
  // Looks for the first free number and expects F8 to write exactly that file. The result is empty
  // when the file does not appear or when the numbers 1 to 49 are all taken.
  for (int n = 1; n < kScreenshotNumbers; ++n) {
    const std::string name = folder + "ScrShot" + std::to_string(n) + ".bmp";
    if (fileExists(name)) continue;
    harness.keyPress(harness.now() + 16, SDLK_F8);
    harness.runUntil(harness.now() + 80);
    if (!fileExists(name)) return "";
    std::printf("[harness] screenshot %s\n", name.c_str());
    return name;
  }
  return "";
}

namespace {

// The board as a string: for each rectangle the index of the tile on it, '#' for the hole.
std::string boardOf(const MgSliderPuzzle& puzzle) {
  std::string board(puzzle.getRects().size(), '#');
  for (const SliderTile* tile : puzzle.getTiles()) {
    // A hidden tile is not written, so its rectangle keeps the '#'. The tile with index 2 appears
    // as 'C'.
    if (tile->isVisible()) board[tile->getRectIndex()] = static_cast<char>('A' + tile->getTileIndex());
  }
  return board;
}

bool solved(const std::string& board, const MgSliderPuzzle& puzzle) {
  for (size_t rect = 0; rect < board.size(); ++rect) {
    if (board[rect] == '#') continue;
    // Turns the letter back into an index, 'C' into 2, which needs the tiles to be stored in the
    // order of their indexes.
    const SliderTile* tile = puzzle.getTiles()[board[rect] - 'A'];
    bool placed = false;
    // A tile may have several valid places, and any one of them will do.
    for (int location : tile->getValidLocations()) placed = placed || location == static_cast<int>(rect);
    if (!placed) return false;
  }
  return true;
}

}  // namespace

// A breadth-first search over boards, so the first solved board found takes the fewest moves. The
// result lists the rectangles to click in order; it is empty both for a board already solved and
// for one that cannot be solved. The board needs a hole, and columns must match its layout.
std::vector<int> solveSlider(const MgSliderPuzzle& puzzle, int columns) {
  const std::string start = boardOf(puzzle);
  std::map<std::string, std::pair<std::string, int>> cameFrom;
  std::queue<std::string> open;
  open.push(start);
  // The -1 marks the start, where the walk back through cameFrom stops.
  cameFrom[start] = {"", -1};
  const int cells = static_cast<int>(start.size());
  while (!open.empty()) {
    const std::string board = open.front();
    open.pop();
    if (solved(board, puzzle)) {
      std::vector<int> clicks;
      // Walks from the solved board to the start, putting each click in front, so the list ends up
      // in playing order.
      for (std::string at = board; cameFrom[at].second >= 0; at = cameFrom[at].first) clicks.insert(clicks.begin(), cameFrom[at].second);
      return clicks;
    }
    const int hole = static_cast<int>(board.find('#'));
    // With 3 columns, a hole at 4 gives 1, 7, 3 and 5. A hole at 3 gives 0, 6, -1 and 4: without
    // the column test its left neighbour would be 2, at the end of the row above.
    const int neighbours[] = {hole - columns, hole + columns, hole % columns ? hole - 1 : -1,
                              hole % columns != columns - 1 ? hole + 1 : -1};
    for (int from : neighbours) {
      if (from < 0 || from >= cells) continue;
      std::string next = board;
      // The tile at from slides into the hole, so from is also the rectangle to click.
      std::swap(next[hole], next[from]);
      // A board seen before was reached in as few moves or fewer; skipping it also keeps the
      // search finite.
      if (cameFrom.count(next)) continue;
      cameFrom[next] = {board, from};
      open.push(next);
    }
  }
  return {};
}

void clearScreenshots(Harness& harness) {
  const std::string folder = harness.app().getScreenshotFolder();
  for (int n = 1; n < kScreenshotNumbers; ++n) std::remove((folder + "ScrShot" + std::to_string(n) + ".bmp").c_str());
}

int topLocationId(Harness& harness) {
  auto* location = dynamic_cast<AdventureLocation*>(harness.app().topScreen());
  return location ? location->getId() : -1;
}

bool runUntilTrue(Harness& harness, const std::function<bool()>& done, uint32_t timeoutMs) {
  const uint32_t end = harness.now() + timeoutMs;
  while (!done()) {
    // At the time limit, or when frame returns false, the condition is asked once more, since the
    // last frame may have met it.
    if (harness.now() >= end || !harness.frame()) return done();
  }
  return true;
}

// The order decides which panel is reported, and so closed first, when several are up.
Widget* openPanel(Harness& harness) {
  if (Widget* panel = topWidget<RewardItemWidget>(harness)) return panel;
  if (Widget* panel = topWidget<JournalPopUp>(harness)) return panel;
  if (Widget* panel = topWidget<VideoPopUp>(harness)) return panel;
  if (Widget* panel = topWidget<MessageDialogSimple>(harness)) return panel;
  if (Widget* panel = helpPanelUp(harness)) return panel;
  return dialogueUp(harness);
}

bool closeRewardPanel(Harness& harness) {
  RewardItemWidget* panel = topWidget<RewardItemWidget>(harness);
  if (!panel) return false;
  auto ready = [&] {
    kge::Button* ok = panel->getOkButton();
    // The button may be missing or not yet attached, so both are checked before its state is read.
    return !panel->isBusy() && ok && ok->getWidgetManager() && ok->isEnabled() && ok->isVisible();
  };
  auto at = [&] {
    const Rect& ok = panel->getOkButton()->getBounds();
    return Point(ok.x + ok.width / 2, ok.y + ok.height / 2);
  };
  return closeBy(harness, ready, at, [&] { return !attached(harness, panel); }, "the reward panel");
}

bool closeJournalPopUp(Harness& harness) {
  JournalPopUp* popUp = topWidget<JournalPopUp>(harness);
  if (!popUp) return false;
  const Point corner = visibleCorner();
  harness.expect(!popUp->isInsideImage(corner.x, corner.y), "the corner lies beside the pop-up's picture");
  return closeBy(harness, [&] { return !popUp->isAnimating(); }, visibleCorner,
                 [&] { return !attached(harness, popUp); }, "the journal pop-up");
}

bool closeVideoPopUp(Harness& harness) {
  VideoPopUp* popUp = topWidget<VideoPopUp>(harness);
  if (!popUp) return false;
  return closeBy(harness, [&] { return !popUp->isAnimating(); }, visibleCorner,
                 [&] { return !attached(harness, popUp); }, "the video pop-up");
}

bool waitForVideoEnd(Harness& harness, uint32_t timeoutMs) {
  VideoPopUp* popUp = topWidget<VideoPopUp>(harness);
  if (!popUp) return false;
  return GameStart::waitForClip(harness, [&] { return !attached(harness, popUp); }, timeoutMs);
}

bool closeDialogue(Harness& harness) {
  DialogWidget* dialog = dialogueUp(harness);
  if (!dialog) return false;
  // A spent line stays attached with no size, so the test for its end is spans and not attached.
  return closeBy(harness, [&] { return !dialog->isBusy(); }, visibleCorner,
                 [&] { return !spans(dialog); }, "the dialogue line");
}

bool closeHelpPanel(Harness& harness) {
  HelpWidget* help = helpPanelUp(harness);
  if (!help) return false;
  // The panel's end is read from isShown, because it can be hidden without leaving the screen.
  return closeBy(harness, [&] { return !help->isFading(); }, visibleCorner,
                 [&] { return !help->isShown(); }, "the help panel");
}

bool closeMessageDialog(Harness& harness) {
  MessageDialogSimple* dialog = topWidget<MessageDialogSimple>(harness);
  if (!dialog) return false;
  auto ready = [&] { return dialog->isContentShown() && dialog->getButton() && dialog->getButton()->getWidgetManager(); };
  auto at = [&] {
    const Rect& button = dialog->getButton()->getBounds();
    return Point(button.x + button.width / 2, button.y + button.height / 2);
  };
  return closeBy(harness, ready, at, [&] { return !attached(harness, dialog); }, "the message dialog");
}

bool closeAllPanels(Harness& harness) {
  // Closing one panel may open another, so each pass asks afresh. After ten the loop gives up, and
  // the last check fails if a panel is still up.
  for (int panels = 0; panels < 10; ++panels) {
    Widget* panel = openPanel(harness);
    if (!panel) return true;
    bool closed = false;
    if (dynamic_cast<RewardItemWidget*>(panel)) {
      closed = closeRewardPanel(harness);
    } else if (dynamic_cast<JournalPopUp*>(panel)) {
      closed = closeJournalPopUp(harness);
    } else if (dynamic_cast<VideoPopUp*>(panel)) {
      closed = closeVideoPopUp(harness);
    } else if (dynamic_cast<MessageDialogSimple*>(panel)) {
      closed = closeMessageDialog(harness);
    } else if (dynamic_cast<HelpWidget*>(panel)) {
      closed = closeHelpPanel(harness);
    } else {
      closed = closeDialogue(harness);
    }
    if (!closed) return false;
    // What a closed panel leads to (a pop-up's video) comes up within a few frames.
    harness.runUntil(harness.now() + 100);
  }
  return harness.expect(openPanel(harness) == nullptr, "the panels end");
}

bool settleScene(Harness& harness, uint32_t waitMs) {
  // Runs first so that panels the scene opens by itself have time to appear; otherwise none would
  // be found to close.
  harness.runUntil(harness.now() + waitMs);
  return closeAllPanels(harness);
}

}  // namespace MiniGameScenario
