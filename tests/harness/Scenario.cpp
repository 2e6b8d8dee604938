/*
 * Keeps the process-wide table of scenarios by name, which the registration macros fill through
 * static initialisers.
 */
#include "Scenario.h"

#include <cstdio>

ScenarioRegistry& ScenarioRegistry::instance() {
  static ScenarioRegistry registry;
  return registry;
}

bool ScenarioRegistry::add(const std::string& name, ScenarioBody body, Scenario::App app) {
  // The first registration of a name stays; a second is reported and refused.
  if (scenarios_.count(name)) {
    std::fprintf(stderr, "harness: scenario %s registered twice\n", name.c_str());
    return false;
  }
  Scenario scenario;
  scenario.body = body;
  scenario.app = app;
  scenarios_[name] = scenario;
  return true;
}

Scenario ScenarioRegistry::find(const std::string& name) const {
  auto it = scenarios_.find(name);
  return it == scenarios_.end() ? Scenario() : it->second;
}
