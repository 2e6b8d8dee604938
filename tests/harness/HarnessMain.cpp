// End-to-end harness: harness --scenario <name> runs one scenario and exits with 0 when
// every check passed; harness --list prints the scenario names.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "EngineTestApp.h"
#include "Harness.h"
#include "MyApp.h"
#include "Scenario.h"

int main(int argc, char** argv) {
  std::string scenario;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--list") == 0) {
      for (const auto& entry : ScenarioRegistry::instance().all()) std::printf("%s\n", entry.first.c_str());
      return 0;
    }
    if (std::strcmp(argv[i], "--scenario") == 0 && i + 1 < argc) scenario = argv[++i];
  }
  const Scenario found = ScenarioRegistry::instance().find(scenario);
  if (!found.body) {
    std::fprintf(stderr, "usage: harness --scenario <name> | --list (unknown scenario \"%s\")\n",
                 scenario.c_str());
    return 2;
  }
  // A scenario that waits for input that never comes must not hang the suite.
  alarm(90);
  int failures = 0;
  {
    Harness::AppFactory makeApp = [](HarnessLog& log) -> SDLGameApp* { return new EngineTestApp(log); };
    if (found.app == Scenario::GAME_APP) makeApp = [](HarnessLog&) -> SDLGameApp* { return new MyApp(); };
    Harness harness(makeApp);
    found.body(harness);
    failures = harness.failures();
    harness.app().notifyScreensOfExit();
  }
  SDL_Quit();
  std::printf("[harness] scenario %s: %s\n", scenario.c_str(), failures ? "FAILED" : "passed");
  return failures ? 1 : 0;
}
