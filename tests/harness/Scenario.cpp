#include "Scenario.h"

#include <cstdio>

ScenarioRegistry& ScenarioRegistry::instance() {
  static ScenarioRegistry registry;
  return registry;
}

bool ScenarioRegistry::add(const std::string& name, ScenarioBody body) {
  if (scenarios_.count(name)) {
    std::fprintf(stderr, "harness: scenario %s registered twice\n", name.c_str());
    return false;
  }
  scenarios_[name] = body;
  return true;
}

ScenarioBody ScenarioRegistry::find(const std::string& name) const {
  auto it = scenarios_.find(name);
  return it == scenarios_.end() ? nullptr : it->second;
}
