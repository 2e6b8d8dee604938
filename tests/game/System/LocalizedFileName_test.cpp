/*
 * Checks how a language code is worked into a configuration file name, using a table of inputs and
 * expected results.
 */
#include <gtest/gtest.h>

#include "System/LocalizedFileName.h"

namespace {

TEST(LocalizedFileName, onlyExactlyEnglishKeepsTheConfiguredName) {
  struct Case {
    const char* file;
    const char* language;
    const char* expected;
  };
  // The code goes between the base name and the extension: "Labels.xml" with "DE" is cut to
  // "Labels" and becomes "LabelsDE.xml". The comparison with "EN" is case-sensitive, so "en"
  // counts as any other language and gives "Labelsen.xml".
  const Case cases[] = {
      {"Content/Config/Labels.xml", "EN", "Content/Config/Labels.xml"},
      {"Content/Config/Labels.xml", "DE", "Content/Config/LabelsDE.xml"},
      {"Content/Config/Labels.xml", "de", "Content/Config/Labelsde.xml"},
      {"Content/Config/Labels.xml", "en", "Content/Config/Labelsen.xml"},
      {"Content/Config/MainMenu.xml", "FR", "Content/Config/MainMenuFR.xml"},
      // Another extension still gives ".xml"; a dot in a folder is no extension.
      {"Content/Config/Labels.txt", "DE", "Content/Config/LabelsDE.xml"},
      {"Content/Conf.d/Labels", "DE", "Content/Conf.d/LabelsDE.xml"},
      {"Content/Config/Labels.xml", "", "Content/Config/Labels.xml"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(localizedFileName(c.file, c.language), c.expected) << c.file << " in \"" << c.language << "\"";
  }
}

}  // namespace
