/*
 * Covers how a configuration alias is picked for a desktop size, how the configurations are read
 * from XML, and how display modes are listed. Most tests pass the modes and the desktop size to
 * the constructor, so their results do not depend on the machine's display. The last test leaves
 * both out and compares the object with what SDL reports. Aliases are checked through a map
 * ordered by alias, which is why element order in the file matters little for the choice.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GLTestWindow.h"
#include "AssertCapture.h"
#include "SystemInfo.h"

#include "TestFiles.h"

namespace {

std::string writeFile(const std::string& name, const std::string& text) { return TestFiles::write(name, text); }

// One configuration element to be written to a test file.
struct Config {
  const char* alias;
  int width;
  int height;
};

// Writes the first entry as Default and the rest as Configuration. A Default element must come
// first, since reading starts there and its absence is reported.
std::string configurationsFile(const std::string& name, const std::vector<Config>& configs) {
  std::string text = "<SystemInfo><Configurations>";
  for (size_t i = 0; i < configs.size(); ++i) {
    text += std::string("<") + (i == 0 ? "Default" : "Configuration") + " alias=\"" + configs[i].alias +
            "\" width=\"" + std::to_string(configs[i].width) + "\" height=\"" + std::to_string(configs[i].height) +
            "\"/>";
  }
  text += "</Configurations></SystemInfo>";
  return writeFile(name, text);
}

// Configurations are walked in alias order up to the first whose width and height both reach the
// desktop's; the alias just before it wins. For a 1024 x 768 desktop, alpha (640 x 480) and beta
// (800 x 600) are too small and gamma (4000 x 3000) covers it, so the result is beta. If no entry
// covers the desktop, the result is "default" and not the last alias, as the 1920 x 1080 case with
// only default and high shows.
TEST(SystemInfo, aliasIsTheOneBeforeTheFirstConfigurationCoveringTheDesktop) {
  struct Case {
    std::vector<Config> configs;  // the first is the Default element
    int desktopWidth;
    int desktopHeight;
    // Expected result. "default" is also the answer when the covering entry is the first in alias
    // order, as nothing comes before it; in the "b" and "B" case no configuration has that name.
    const char* alias;
  } cases[] = {
      {{{"alpha", 640, 480}, {"beta", 800, 600}, {"gamma", 4000, 3000}}, 1024, 768, "beta"},
      {{{"default", 1024, 768}, {"high", 1280, 800}}, 1920, 1080, "default"},
      {{{"default", 1024, 768}, {"high", 1280, 800}}, 1024, 768, "default"},
      // Exactly the desktop's size covers it.
      {{{"a", 800, 600}, {"b", 1024, 768}}, 1024, 768, "a"},
      // Covering needs both sides.
      {{{"a", 800, 600}, {"b", 2000, 700}, {"c", 3000, 3000}}, 1024, 768, "b"},
      // Alias order, not file order.
      {{{"zeta", 4000, 3000}, {"alpha", 640, 480}}, 1024, 768, "alpha"},
      // Byte order: upper case sorts before lower case.
      {{{"b", 640, 480}, {"B", 4000, 3000}}, 1024, 768, "default"},
      // The shipped layout: the larger set only above 1600 x 1200.
      {{{"default", 1024, 768}, {"high", 1600, 1200}, {"max", 16384, 16384}}, 1280, 1024, "default"},
      {{{"default", 1024, 768}, {"high", 1600, 1200}, {"max", 16384, 16384}}, 1920, 1080, "high"},
      {{}, 1024, 768, "default"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string path = configurationsFile("configs" + std::to_string(n++) + ".xml", c.configs);
    AssertCapture reports;
    // For the case without configurations the path is left empty, so the file written for it is
    // not used.
    SystemInfo info(c.configs.empty() ? std::string() : path, {}, Resolution(c.desktopWidth, c.desktopHeight));
    // The counter was already raised for the file name, so messages count from 1: "case 1" belongs
    // to configs0.xml.
    EXPECT_EQ(info.getConfigurationAlias(), c.alias) << "case " << n;
    EXPECT_EQ(reports.count(), 0);
  }
}

TEST(SystemInfo, laterElementWithTheSameAliasReplacesTheEarlier) {
  const std::string path = configurationsFile("dup.xml", {{"a", 640, 480}, {"b", 2000, 2000}, {"a", 3000, 3000}});
  SystemInfo info(path, {}, Resolution(1024, 768));
  ASSERT_EQ(info.getConfigurations().size(), 2u);
  EXPECT_EQ(info.getConfigurations().at("a").width, 3000);
  // The replaced "a" (3000 x 3000) covers the desktop and sorts first, so nothing precedes it. Had
  // the earlier 640 x 480 been kept, "b" would be the first to cover and the answer would be "a".
  EXPECT_EQ(info.getConfigurationAlias(), "default");
}

// Elements ahead of Default are dropped, while those after it are taken whatever their tag name.
// Three remain here: default, other and the one without an alias.
TEST(SystemInfo, readsFromDefaultOnAndSkipsWhatPrecedesIt) {
  const std::string path = writeFile("order.xml",
                                     "<SystemInfo><Configurations>"
                                     "<Configuration alias=\"before\" width=\"1\" height=\"1\"/>"
                                     "<!-- comment -->"
                                     "<Default alias=\"default\" width=\"1024\" height=\"768\"/>"
                                     "<Anything alias=\"other\" width=\"x\"/>"
                                     "<NoAlias width=\"5\" height=\"6\"/>"
                                     "</Configurations></SystemInfo>");
  SystemInfo info(path, {}, Resolution(800, 600));
  const auto& configs = info.getConfigurations();
  ASSERT_EQ(configs.size(), 3u);
  EXPECT_EQ(configs.count("before"), 0u);
  // A width that is not a number and a height that is absent both become 0, and the aspect is then
  // 0 instead of the result of a division by zero.
  EXPECT_EQ(configs.at("other").width, 0);
  EXPECT_EQ(configs.at("other").height, 0);
  EXPECT_FLOAT_EQ(configs.at("other").aspect, 0.0f);
  EXPECT_EQ(configs.at("").width, 5);
}

// Without a Default element there is one report and reading starts at the first element. The
// choice works as usual: "b" covers the desktop, so "a" is picked.
TEST(SystemInfo, withoutDefaultElementEveryConfigurationIsReadAndReported) {
  const std::string path = writeFile("nodefault.xml",
                                     "<SystemInfo><Configurations>"
                                     "<Configuration alias=\"a\" width=\"640\" height=\"480\"/>"
                                     "<Configuration alias=\"b\" width=\"4000\" height=\"3000\"/>"
                                     "</Configurations></SystemInfo>");
  AssertCapture reports;
  SystemInfo info(path, {}, Resolution(1024, 768));
  EXPECT_EQ(reports.count(), 1);
  EXPECT_EQ(info.getConfigurations().size(), 2u);
  EXPECT_EQ(info.getConfigurationAlias(), "a");
}

// In turn: a file that does not exist, XML that is never closed, a different root, and a root
// without Configurations. All of them end in an empty map and the alias "default", with no report,
// unlike a list that merely lacks its Default element.
TEST(SystemInfo, unreadableFilesGiveNoConfigurations) {
  const char* texts[] = {nullptr, "<SystemInfo><Configurations>", "<Other/>", "<SystemInfo><Default/></SystemInfo>"};
  int n = 0;
  for (const char* text : texts) {
    const std::string path = text ? writeFile("bad" + std::to_string(n++) + ".xml", text) : "no/such/file.xml";
    AssertCapture reports;
    SystemInfo info(path, {}, Resolution(1024, 768));
    EXPECT_TRUE(info.getConfigurations().empty());
    EXPECT_EQ(info.getConfigurationAlias(), "default");
    EXPECT_EQ(reports.count(), 0);
  }
}

// Modes are sorted by width and then by height, both descending: 1280 x 1024, 1280 x 720, 1024 x
// 768.
TEST(SystemInfo, modesAreListedLargestFirst) {
  SystemInfo info("", {Resolution(1024, 768), Resolution(1280, 1024), Resolution(1280, 720)}, Resolution(1280, 1024));
  const auto& modes = info.getModes();
  ASSERT_EQ(modes.size(), 3u);
  EXPECT_EQ(modes[0].width, 1280);
  EXPECT_EQ(modes[0].height, 1024);
  EXPECT_EQ(modes[1].height, 720);
  EXPECT_EQ(modes[2].width, 1024);
  // The aspect of the first, largest mode: 1280 / 1024 = 1.25.
  EXPECT_FLOAT_EQ(info.getModeAspect(), 1.25f);
  EXPECT_FLOAT_EQ(modes[1].aspect, 1280.0f / 720.0f);
  EXPECT_EQ(info.getDesktop().width, 1280);
  EXPECT_EQ(info.getPlatformName(), "WIN");
  // setCurrentResolution() has not been called, so there is no requested size, and callers must
  // expect null from both getters.
  EXPECT_EQ(info.getRequestedSize(), nullptr);
  EXPECT_EQ(info.getSurfaceSize(), nullptr);
}

// The desktop is 800 x 600 here and the aspect is still 0, so it is taken from the mode list and
// has no fallback to the desktop.
TEST(SystemInfo, noModesLeaveTheModeAspectAtZero) {
  SystemInfo info("", {}, Resolution(800, 600));
  EXPECT_TRUE(info.getModes().empty());
  EXPECT_FLOAT_EQ(info.getModeAspect(), 0.0f);
}

TEST(SystemInfo, shippedFileGivesTheDefaultVariantOnSmallDesktops) {
  SystemInfo info("tests/data/content/Config/SystemInfo.xml", {}, Resolution(1280, 1024));
  EXPECT_EQ(info.getConfigurations().size(), 3u);
  EXPECT_EQ(info.getConfigurationAlias(), "default");
}

}  // namespace

#include <SDL.h>

namespace {

// Under Xvfb SDL offers exactly one full-screen mode, the screen size.
TEST(SystemInfo, asksSdlForModesDesktopAndSurface) {
  // SDL's video part must be running before the constructor below, which asks it for the modes and
  // the desktop size.
  ASSERT_TRUE(GLTestWindow::startVideo()) << SDL_GetError();
  SystemInfo info("tests/data/content/Config/SystemInfo.xml");
  const SDL_VideoInfo* video = SDL_GetVideoInfo();
  ASSERT_NE(video, nullptr);
  // SDL gives the desktop size in current_w and current_h only until a video mode is set, so these
  // comparisons have to stay ahead of SDL_SetVideoMode().
  EXPECT_EQ(info.getDesktop().width, video->current_w);
  EXPECT_EQ(info.getDesktop().height, video->current_h);
  ASSERT_FALSE(info.getModes().empty());
  EXPECT_GT(info.getModeAspect(), 0.0f);

  ASSERT_NE(SDL_SetVideoMode(320, 200, 0, SDL_SWSURFACE), nullptr) << SDL_GetError();
  // The requested size differs from the 320 x 200 surface on purpose, so a mix-up of the two would
  // show. The requested aspect is 640 / 400 = 1.6.
  info.setCurrentResolution(Resolution(640, 400));
  ASSERT_NE(info.getSurfaceSize(), nullptr);
  ASSERT_NE(info.getRequestedSize(), nullptr);
  EXPECT_EQ(info.getSurfaceSize()->width, 320);
  EXPECT_EQ(info.getSurfaceSize()->height, 200);
  EXPECT_EQ(info.getRequestedSize()->width, 640);
  EXPECT_FLOAT_EQ(info.getRequestedSize()->aspect, 1.6f);
}

}  // namespace
