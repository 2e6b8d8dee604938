#ifndef KGE_HARNESS_SCENARIO_H
#define KGE_HARNESS_SCENARIO_H

#include <map>
#include <string>

class Harness;

// A named end-to-end scenario. A scenario file holds one body and registers it with
// KGE_HARNESS_SCENARIO(name); the name must equal the file name (scenarios/<name>.cpp),
// which is what the CTest entry passes to --scenario.
using ScenarioBody = void (*)(Harness& harness);

class ScenarioRegistry {
 public:
  static ScenarioRegistry& instance();
  bool add(const std::string& name, ScenarioBody body);
  ScenarioBody find(const std::string& name) const;
  const std::map<std::string, ScenarioBody>& all() const { return scenarios_; }

 private:
  std::map<std::string, ScenarioBody> scenarios_;
};

#define KGE_HARNESS_SCENARIO(name)                                                        \
  static void harnessScenario_##name(Harness& harness);                                   \
  static const bool harnessScenarioRegistered_##name =                                    \
      ScenarioRegistry::instance().add(#name, &harnessScenario_##name);                   \
  static void harnessScenario_##name(Harness& harness)

#endif
