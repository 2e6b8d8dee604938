#ifndef KGE_TESTS_HARNESS_MINI_GAME_SCENARIO_H
#define KGE_TESTS_HARNESS_MINI_GAME_SCENARIO_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Harness;
class MessageDialogSimple;
class MgSliderPuzzle;
class MiniGameBase;
class Profile;
class ScreenBase;
class Widget;

// Steps the scenarios share on the real game: starting a player, entering locations and
// closing the panels of the world scenes as a player would.
namespace MiniGameScenario {

// A new current player made from the prepared save (a player of that name left by an
// earlier run is dropped first), the journey using its restore point. Null when that fails.
Profile* freshPlayer(Harness& harness, const std::string& name);
// A new current player started from the prepared save, the journey using its restore
// point; runs until the first screen after the logos is up. Null when that fails.
Profile* startPlayer(Harness& harness, const std::string& name);
// Shows the journey location over the stack, filled from the player's restore point.
bool showLocation(Harness& harness, Profile* profile, int locationId);
// Shows the journey location as the player's next screen and runs through its fade-in.
MiniGameBase* enterMiniGame(Harness& harness, Profile* profile, int locationId);
// The tutorial dialog on the screen, once its button is shown; null when there is none.
MessageDialogSimple* tutorialDialog(ScreenBase* screen);
// A click in the middle of a widget (game coordinates turned into window ones).
void clickWidget(Harness& harness, const Widget* widget);
void clickAt(Harness& harness, int x, int y);
// F8; returns the picture's file name (empty when none was written).
std::string screenshot(Harness& harness);
// The rectangles to click, in order, that bring the slider's shuffled board to a solved
// one (breadth-first over the hole's moves); empty when none does.
std::vector<int> solveSlider(const MgSliderPuzzle& puzzle, int columns);
// Removes the pictures an earlier run left in the screenshot folder.
void clearScreenshots(Harness& harness);
// The top screen's location id, -1 when it is no location.
int topLocationId(Harness& harness);

// Frames until done() holds, at most timeoutMs; whether it held.
bool runUntilTrue(Harness& harness, const std::function<bool()>& done, uint32_t timeoutMs);

// ---- panels over a world scene (the top screen) ----
// The panel that stands between the player and the scene: a reward panel, a journal or
// video pop-up, an open help panel, a dialogue line still up, or a message dialog; null
// when the scene is free.
Widget* openPanel(Harness& harness);
// Each waits until its panel takes clicks, clicks where a player closes it and waits until
// it has gone (the press is given again when it was lost); true when it has gone. False
// at once when no such panel is up.
// The reward panel by its OK: the item is in the inventory afterwards.
bool closeRewardPanel(Harness& harness);
// A click beside the picture. Closing one whose entry has a video brings that video up.
bool closeJournalPopUp(Harness& harness);
// A click beside the frame (or let the clip end: see waitForVideoEnd).
bool closeVideoPopUp(Harness& harness);
// The video pop-up plays its clip to the end and closes itself.
bool waitForVideoEnd(Harness& harness, uint32_t timeoutMs);
// A click anywhere: the line fades and its closing message goes to the message window.
bool closeDialogue(Harness& harness);
// A click beside the panel.
bool closeHelpPanel(Harness& harness);
// Its close button.
bool closeMessageDialog(Harness& harness);
// Closes whatever panel is up, in turn, until the scene is free; true when it is.
bool closeAllPanels(Harness& harness);
// Waits for the panels that come up by themselves (an entry's pop-up after the fade-in);
// then closeAllPanels. True when the scene is free.
bool settleScene(Harness& harness, uint32_t waitMs = 600);

}  // namespace MiniGameScenario

#endif
