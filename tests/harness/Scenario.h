#ifndef KGE_HARNESS_SCENARIO_H
#define KGE_HARNESS_SCENARIO_H

#include <map>
#include <string>

class Harness;

// A named end-to-end scenario. A scenario file holds one body and registers it with
// KGE_HARNESS_SCENARIO(name) (run on the engine's test application, 800 x 600) or
// KGE_HARNESS_GAME_SCENARIO(name) (run on the game's own application, started by its
// real init on Content/); the name must equal the file name (scenarios/<name>.cpp),
// which is what the CTest entry passes to --scenario.
using ScenarioBody = void (*)(Harness& harness);

struct Scenario {
  enum App { ENGINE_APP = 0, GAME_APP = 1 };
  ScenarioBody body = nullptr;
  App app = ENGINE_APP;
};

class ScenarioRegistry {
 public:
  static ScenarioRegistry& instance();
  bool add(const std::string& name, ScenarioBody body, Scenario::App app = Scenario::ENGINE_APP);
  // A scenario without a body when the name is unknown.
  Scenario find(const std::string& name) const;
  const std::map<std::string, Scenario>& all() const { return scenarios_; }

 private:
  std::map<std::string, Scenario> scenarios_;
};

#define KGE_HARNESS_SCENARIO_OF(name, app)                                                \
  static void harnessScenario_##name(Harness& harness);                                   \
  static const bool harnessScenarioRegistered_##name =                                    \
      ScenarioRegistry::instance().add(#name, &harnessScenario_##name, app);              \
  static void harnessScenario_##name(Harness& harness)

#define KGE_HARNESS_SCENARIO(name) KGE_HARNESS_SCENARIO_OF(name, Scenario::ENGINE_APP)
#define KGE_HARNESS_GAME_SCENARIO(name) KGE_HARNESS_SCENARIO_OF(name, Scenario::GAME_APP)

#endif
