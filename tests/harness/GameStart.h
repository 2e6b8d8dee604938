#ifndef KGE_TESTS_HARNESS_GAME_START_H
#define KGE_TESTS_HARNESS_GAME_START_H

#include <string>
#include <vector>

class Harness;

// How the real game's scenarios get past its start: the logo clips it plays first.
namespace GameStart {

// Clicks each logo clip away as a player would, once it is on screen, until the first
// screen after them is on top. The clips' types in the order they showed ("IMAGE",
// "ANIMATION", "VIDEO"); a screenshot of each is taken first when asked for.
std::vector<std::string> skipLogos(Harness& harness, bool screenshots = false);
// F8, and the picture copied as <name>.bmp into $KGE_TEST_OUTPUT (where CI keeps what a
// test leaves) when that is set; returns the game's own file name, empty when none came.
std::string keepScreenshot(Harness& harness, const std::string& name);

}  // namespace GameStart

#endif
