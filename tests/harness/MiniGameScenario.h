#ifndef KGE_TESTS_HARNESS_MINI_GAME_SCENARIO_H
#define KGE_TESTS_HARNESS_MINI_GAME_SCENARIO_H

#include <string>

class Harness;
class MessageDialogSimple;
class MiniGameBase;
class Profile;
class ScreenBase;
class Widget;

// Steps the mini-game scenarios share on the real game.
namespace MiniGameScenario {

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
// The top screen's location id, -1 when it is no location.
int topLocationId(Harness& harness);

}  // namespace MiniGameScenario

#endif
