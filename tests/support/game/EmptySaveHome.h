#ifndef KRV_TESTS_EMPTY_SAVE_HOME_H
#define KRV_TESTS_EMPTY_SAVE_HOME_H

#include <string>

// For tests that start the game's application: a per-user data folder of the test's own
// (below its output folder, named after the running test), emptied, made the game's
// XDG_DATA_HOME, and a player list with nobody in it. Returns the folder.
std::string startWithEmptySaveHome();

#endif
