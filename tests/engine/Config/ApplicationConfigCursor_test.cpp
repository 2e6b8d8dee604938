/*
 * Selecting a cursor by its place in the configured list must make the application hold a texture
 * whose path is the folder text followed directly by the image file name. Each test opens a GL
 * window or skips itself, creates the application object, and only then rebuilds the configuration
 * singleton from a small XML file. The results are read from both sides: the index from the
 * configuration, the texture from the application.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ApplicationConfig.h"
#include "GLTestWindow.h"
#include "SDLGameApp.h"
#include "Texture.h"

// Choosing a cursor makes a texture, so this needs a GL context and an application.
#include "TestFiles.h"

namespace {

std::string writeFile(const std::string& name, const std::string& text) { return TestFiles::write(name, text); }

// Destroying the singleton first keeps a list or index of an earlier case out of this one. The ids
// 9 and 4 differ from the positions 0 and 1, so a lookup by id would fail here.
ApplicationConfig* configWithCursors(const std::string& folder) {
  ApplicationConfig::destroySingleton();
  ApplicationConfig* config = ApplicationConfig::getSingleton();
  config->loadFromFile(writeFile("cursors.xml", "<Config><Application/><MouseCursors folder=\"" + folder +
                                                    "\"><Cursor id=\"9\" imageFile=\"arrow.png\"/>"
                                                    "<Cursor id=\"4\" imageFile=\"checkbox_normal.png\"/>"
                                                    "</MouseCursors></Config>"));
  return config;
}

TEST(ApplicationConfigCursor, imagePathIsFolderAndFileJoinedAsWritten) {
  if (!GLTestWindow::open()) GTEST_SKIP() << "no display";
  SDLGameApp app;
  struct Case {
    const char* folder;
    const char* path;
  } cases[] = {{"Cursors/", "Cursors/arrow.png"}, {"Cursors", "Cursorsarrow.png"}};
  for (const Case& c : cases) {
    ApplicationConfig* config = configWithCursors(c.folder);
    ASSERT_TRUE(config->setCursor(0));
    EXPECT_EQ(config->getCurrentCursor(), 0);
    ASSERT_NE(app.getCursor(), nullptr);
    EXPECT_EQ(app.getCursor()->getPath(), c.path);
  }
}

TEST(ApplicationConfigCursor, indexOutsideTheListKeepsTheCursor) {
  if (!GLTestWindow::open()) GTEST_SKIP() << "no display";
  SDLGameApp app;
  ApplicationConfig* config = configWithCursors("tests/data/content/Images/Widgets/");
  ASSERT_TRUE(config->setCursor(1));
  Texture* chosen = app.getCursor();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->getPath(), "tests/data/content/Images/Widgets/checkbox_normal.png");
  EXPECT_GT(chosen->getWidth(), 1);
  // With two cursors, 2 is the first index past the end. Both refusals must leave index 1 and the
  // same texture object in place.
  EXPECT_FALSE(config->setCursor(2));
  EXPECT_FALSE(config->setCursor(-1));
  EXPECT_EQ(config->getCurrentCursor(), 1);
  EXPECT_EQ(app.getCursor(), chosen);
  ApplicationConfig::destroySingleton();
}

}  // namespace
