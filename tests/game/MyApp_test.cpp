#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigFile.h"
#include "MyApp.h"
#include "SystemInfo.h"

namespace {

TEST(MyApp, chooseWindowResolutionTakesTheLargestFittingModeOfTheDisplaysAspect) {
  struct Case {
    const char* what;
    std::vector<Resolution> modes;  // largest first, as SystemInfo lists them
    float displayAspect;
    int configuredWidth, configuredHeight;
    int width, height;
  };
  const std::vector<Case> cases = {
      {"16:9 display, 1920 x 1080 fits exactly; 1280 x 1024 is of another aspect",
       {Resolution(1920, 1080), Resolution(1600, 900), Resolution(1280, 1024)}, 1920.0f / 1080, 1920, 1080, 1920, 1080},
      {"4:3 display without a fitting 4:3 mode", {Resolution(1600, 1200), Resolution(1024, 768)}, 4.0f / 3, 1920, 1080,
       1024, 768},
      {"the largest that fits, not the first listed",
       {Resolution(2560, 1440), Resolution(1920, 1080), Resolution(1366, 768)}, 16.0f / 9, 1920, 1200, 1920, 1080},
      {"the configured game size under Xvfb", {Resolution(1366, 768)}, 1366.0f / 768, 1366, 768, 1366, 768},
      {"a desktop taller than the game gives the minimum", {Resolution(1280, 1024)}, 1.25f, 1366, 768, 1024, 768},
      {"no modes at all", {}, 1.6f, 1920, 1200, 1024, 768},
      {"a configured size below the minimum", {Resolution(800, 600)}, 4.0f / 3, 800, 600, 1024, 768},
      {"within 0.07 of the aspect counts", {Resolution(1680, 1050)}, 1.6f + 0.06f, 1920, 1200, 1680, 1050},
      {"0.07 away does not", {Resolution(1680, 1050)}, 1.6f + 0.08f, 1920, 1200, 1024, 768},
  };
  for (const Case& c : cases) {
    const Resolution chosen = MyApp::chooseWindowResolution(c.modes, c.displayAspect, c.configuredWidth, c.configuredHeight);
    EXPECT_EQ(chosen.width, c.width) << c.what;
    EXPECT_EQ(chosen.height, c.height) << c.what;
  }
}

TEST(MyApp, getConfigValuePrefersTheVariantThenDefault) {
  ConfigFile parameters("", false);
  parameters.loadFromString(
      "MainMenu.default = Content/Config/MainMenu.xml\n"
      "MainMenu.high = Content/Config/MainMenu_HIGH.xml\n"
      "Help.default = Content/Config/Help.xml\n"
      "Journal.high = Content/Config/Journal_HIGH.xml\n"
      "EndConfigFile\n");
  struct Case {
    const char* key;
    const char* variant;
    const char* expected;  // null: key_not_found naming the ".default" key
  };
  const Case cases[] = {
      {"MainMenu", "high", "Content/Config/MainMenu_HIGH.xml"},
      {"MainMenu", "default", "Content/Config/MainMenu.xml"},
      {"MainMenu", "High", "Content/Config/MainMenu.xml"},
      {"Help", "high", "Content/Config/Help.xml"},
      {"Journal", "high", "Content/Config/Journal_HIGH.xml"},
      {"Journal", "default", nullptr},
      {"QuitDialog", "high", nullptr},
  };
  for (const Case& c : cases) {
    if (c.expected) {
      EXPECT_EQ(MyApp::getConfigValue(parameters, c.variant, c.key), c.expected) << c.key << "." << c.variant;
      continue;
    }
    try {
      MyApp::getConfigValue(parameters, c.variant, c.key);
      ADD_FAILURE() << c.key << "." << c.variant << " should be missing";
    } catch (const ConfigFile::key_not_found& missing) {
      EXPECT_EQ(missing.key, std::string(c.key) + ".default");
    }
  }
}

TEST(MyApp, versionStringIsTheBuildNumber) {
  EXPECT_EQ(MyApp::getVersionString(), "130528");
  EXPECT_EQ(MyApp::getVersionString(), std::to_string(MyApp::kBuildNumber));
}

}  // namespace
