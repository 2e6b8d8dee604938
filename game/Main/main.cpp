// The game's entry point: one application object, its start-up, then the engine's loop,
// which ends the process itself.
#include <cstdio>
#include <cstdlib>

#include "ConfigFile.h"
#include "MyApp.h"

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  // A missing configuration file or key cannot be played around: say which one and stop.
  try {
    MyApp app;
    app.init();
    app.run();
  } catch (const ConfigFile::file_not_found& error) {
    std::fprintf(stderr, "Cannot start: the configuration file \"%s\" was not found.\n", error.filename.c_str());
    return EXIT_FAILURE;
  } catch (const ConfigFile::key_not_found& error) {
    std::fprintf(stderr, "Cannot start: the key \"%s\" is missing from the game parameters.\n", error.key.c_str());
    return EXIT_FAILURE;
  }
  return 0;
}
