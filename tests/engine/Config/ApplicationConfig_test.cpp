/*
 * Feeds small XML files to the configuration singleton and compares its getters with the expected
 * values. The fixture destroys the singleton around each test, while load() writes a file and
 * reads it into the current instance, so several loads in one test build on each other. Loops that
 * need defaults for every case destroy the instance themselves. Where it matters whether a file
 * raises assertion reports, an AssertCapture is created before the load and its count checked
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ApplicationConfig.h"
#include "AssertCapture.h"
#include "ConfigFile.h"
#include "SystemInfo.h"

#include "TestFiles.h"

namespace {

std::string writeFile(const std::string& name, const std::string& text) { return TestFiles::write(name, text); }

// Each test starts from a fresh instance with the defaults.
class ApplicationConfigTest : public ::testing::Test {
 protected:
  // The instance is shared by the whole program, so one left by a test outside this fixture has to
  // go before the defaults can be relied on.
  void SetUp() override { ApplicationConfig::destroySingleton(); }
  // Keeps the settings loaded here away from whichever test runs next.
  void TearDown() override { ApplicationConfig::destroySingleton(); }

  // Reads into the instance that exists at the time. A second call without destroySingleton() in
  // between therefore reads over the values of the first, which the tests on repeated loading
  // depend on.
  ApplicationConfig* load(const std::string& name, const std::string& text) {
    ApplicationConfig* config = ApplicationConfig::getSingleton();
    config->loadFromFile(writeFile(name, text));
    return config;
  }
};

TEST_F(ApplicationConfigTest, defaultsWithoutAFile) {
  ApplicationConfig* config = ApplicationConfig::getSingleton();
  EXPECT_EQ(config, ApplicationConfig::getSingleton());
  // A path that cannot be opened leaves the defaults as they are, so the values below hold both
  // for a new instance and after a failed load.
  config->loadFromFile("no/such/config.xml");
  EXPECT_EQ(config->getWidth(), -1);
  EXPECT_EQ(config->getHeight(), -1);
  EXPECT_EQ(config->getBitDepth(), -1);
  EXPECT_EQ(config->getOffsetX(), 0);
  EXPECT_EQ(config->getWindowCaption(), "KestrelApplication");
  EXPECT_EQ(config->getSoundVolume(), 75);
  EXPECT_EQ(config->getMusicVolume(), 50);
  EXPECT_EQ(config->getFullscreenMode(), -1);
  EXPECT_EQ(config->getVersionMajor(), 1);
  EXPECT_EQ(config->getVersionMinor(), 0);
  EXPECT_EQ(config->getCurrentCursor(), 0);
  EXPECT_TRUE(config->getSaveGameFolder().empty());
  EXPECT_TRUE(config->getLogoScreens().empty());
}

TEST_F(ApplicationConfigTest, readsEveryField) {
  // The file carries no encoding declaration and the caption holds the single byte E9, which has
  // to come back unchanged. Every value differs from its default, so a field that was not read
  // shows up.
  ApplicationConfig* config = load("full.xml",
                                   "<Config version=\"1.0\">"
                                   "<Application><ScreenResolution width=\"1024\" height=\"768\" bitDepth=\"32\"/>"
                                   "<WindowCaption name=\"Caption \xE9\"/></Application>"
                                   "<Savegame folder=\"Folder\" filename=\"save.dat\"/>"
                                   "<Credits filename=\"credits.xml\"/>"
                                   "<Language active=\"EN\" labels=\"labels.xml\"/>"
                                   "<SupportedLanguages startingLanguage=\"DE\"><Language active=\"DE\"/>"
                                   "</SupportedLanguages>"
                                   "<LogoScreens><Screen type=\"IMAGE\" folder=\"f/\" filename=\"a.xml\"/>"
                                   "<Other/><Screen type=\"VIDEO\" folder=\"g/\" filename=\"b.xml\"/></LogoScreens>"
                                   "<MouseCursors folder=\"Cursors/\"><Cursor id=\"7\" imageFile=\"arrow.png\"/>"
                                   "<Cursor id=\"3\" imageFile=\"hand.png\"/></MouseCursors>"
                                   "<Volume soundVolume=\"60\" musicVolume=\"40\"/>"
                                   "<FullscreenMode mode=\"fullScreen\"/>"
                                   "</Config>");
  EXPECT_EQ(config->getWidth(), 1024);
  EXPECT_EQ(config->getHeight(), 768);
  EXPECT_EQ(config->getBitDepth(), 32);
  EXPECT_EQ(config->getWindowCaption(), "Caption \xE9");
  EXPECT_EQ(config->getSaveGameFolder(), "Folder");
  EXPECT_EQ(config->getSaveGameFileName(), "save.dat");
  EXPECT_EQ(config->getCreditsFileName(), "credits.xml");
  EXPECT_EQ(config->getActiveLanguage(), "EN");
  EXPECT_EQ(config->getLabelsFileName(), "labels.xml");
  // Version 1.0 takes the language from the Language element directly under Config.
  // SupportedLanguages is present but ignored, so neither its list nor its starting language DE
  // appears.
  EXPECT_TRUE(config->getLanguages().empty());
  EXPECT_TRUE(config->getStartingLanguage().empty());
  // The Other element between the two screens is passed over without ending the list, so VIDEO
  // lands at index 1.
  ASSERT_EQ(config->getLogoScreens().size(), 2u);
  EXPECT_EQ(config->getLogoScreens()[1].type, "VIDEO");
  EXPECT_EQ(config->getLogoScreens()[1].folder, "g/");
  EXPECT_EQ(config->getLogoScreens()[1].fileName, "b.xml");
  EXPECT_EQ(config->getCursorFolder(), "Cursors/");
  ASSERT_EQ(config->getCursors().size(), 2u);
  // Cursors keep file order and are not sorted by id: 7 stays ahead of 3.
  EXPECT_EQ(config->getCursors()[0].id, 7);
  EXPECT_EQ(config->getCursors()[1].imageFile, "hand.png");
  // Loading a cursor list moves the index from its default 0 to -1, meaning none is chosen until
  // setCursor() succeeds.
  EXPECT_EQ(config->getCurrentCursor(), -1);
  EXPECT_EQ(config->getSoundVolume(), 60);
  EXPECT_EQ(config->getMusicVolume(), 40);
  EXPECT_EQ(config->getFullscreenMode(), 2);
}

// The same language elements are read in three ways. Major 1 with minor 0 uses the single Language
// element, 1.1 uses the SupportedLanguages list, and the other versions tried here read neither.
// For 1.1 the starting language DE matches the second entry, which makes DE active with de.xml as
// its labels file.
TEST_F(ApplicationConfigTest, versionDecidesHowLanguagesAreRead) {
  const std::string languages =
      "<Language active=\"EN\" labels=\"plain.xml\"/>"
      "<SupportedLanguages startingLanguage=\"DE\">"
      "<Language active=\"EN\" labels=\"en.xml\" flag=\"en.png\"/>"
      "<!-- a comment among the languages -->"
      "<Language active=\"DE\" labels=\"de.xml\" flag=\"de.png\"/>"
      "</SupportedLanguages>";
  struct Case {
    const char* version;  // null: no attribute
    int major;
    int minor;
    const char* active;
    const char* labels;
    // Expected length of getLanguages(). In the 1.1 case it is 2, because the XML comment between
    // the two entries does not count as one.
    size_t languages;
  } cases[] = {
      {nullptr, 1, 0, "EN", "plain.xml", 0},
      {"1.0", 1, 0, "EN", "plain.xml", 0},
      {"1.1", 1, 1, "DE", "de.xml", 2},
      {"1.2", 1, 2, "", "", 0},
      {"2.0", 2, 0, "", "", 0},
      // Without "." the whole text is the major number.
      {"1", 1, 0, "EN", "plain.xml", 0},
      {"2", 2, 0, "", "", 0},
      {"abc", 0, 0, "", "", 0},
  };
  for (const Case& c : cases) {
    ApplicationConfig::destroySingleton();
    // A null version leaves the attribute out altogether, which must give the same result as
    // "1.0".
    const std::string version = c.version ? std::string(" version=\"") + c.version + "\"" : "";
    // Has to exist before the load, as it counts the reports raised while the file is read. Even
    // "abc", read as version 0.0, must raise none.
    AssertCapture reports;
    ApplicationConfig* config = load("lang.xml", "<Config" + version + "><Application/>" + languages + "</Config>");
    const std::string label = c.version ? c.version : "(none)";
    EXPECT_EQ(config->getVersionMajor(), c.major) << label;
    EXPECT_EQ(config->getVersionMinor(), c.minor) << label;
    EXPECT_EQ(config->getActiveLanguage(), c.active) << label;
    EXPECT_EQ(config->getLabelsFileName(), c.labels) << label;
    EXPECT_EQ(config->getLanguages().size(), c.languages) << label;
    EXPECT_EQ(reports.count(), 0) << label;
  }
}

// The starting language FR is deliberately absent from the list. It is still stored, but there is
// no fallback to the first entry, so the active language and labels file stay empty.
TEST_F(ApplicationConfigTest, languageListKeepsFileOrderAndAllFields) {
  ApplicationConfig* config = load("list.xml",
                                   "<Config version=\"1.1\"><Application/>"
                                   "<SupportedLanguages startingLanguage=\"FR\">"
                                   "<Language active=\"EN\" labels=\"en.xml\" flag=\"en.png\"/>"
                                   "<Language active=\"DE\" labels=\"de.xml\" flag=\"de.png\"/>"
                                   "</SupportedLanguages></Config>");
  ASSERT_EQ(config->getLanguages().size(), 2u);
  EXPECT_EQ(config->getLanguages()[1].code, "DE");
  EXPECT_EQ(config->getLanguages()[1].labelsFile, "de.xml");
  EXPECT_EQ(config->getLanguages()[1].flagFile, "de.png");
  // No language matches the starting one: nothing becomes active.
  EXPECT_EQ(config->getStartingLanguage(), "FR");
  EXPECT_TRUE(config->getActiveLanguage().empty());
  EXPECT_TRUE(config->getLabelsFileName().empty());
}

// Keywords are compared with case: "fullScreen" gives 2, while "FullScreen" gives -1, the same
// value as when no mode was ever set.
TEST_F(ApplicationConfigTest, fullscreenModeKeywordsAreExact) {
  struct Case {
    const char* mode;
    int expected;
  } cases[] = {{"auto", 0}, {"windowed", 1}, {"fullScreen", 2}, {"FullScreen", -1}, {"", -1}};
  for (const Case& c : cases) {
    // The unknown keywords come after "fullScreen", so without a fresh instance the 2 stored by
    // that case could still be there when -1 is expected.
    ApplicationConfig::destroySingleton();
    ApplicationConfig* config =
        load("mode.xml", std::string("<Config><Application/><FullscreenMode mode=\"") + c.mode + "\"/></Config>");
    EXPECT_EQ(config->getFullscreenMode(), c.expected) << c.mode;
  }
}

// Loads two files into one instance. The second names only some attributes, and each one it leaves
// out keeps its value from the first file or its default: the width goes from 800 to 1024 while
// the height stays 600, and the music volume goes from 20 to 30 while the sound volume stays 10.
TEST_F(ApplicationConfigTest, missingElementsAndAttributesKeepTheCurrentValues) {
  ApplicationConfig* config = load("first.xml",
                                   "<Config><Application><ScreenResolution width=\"800\" height=\"600\" "
                                   "bitDepth=\"16\"/></Application><Volume soundVolume=\"10\" musicVolume=\"20\"/>"
                                   "</Config>");
  ASSERT_EQ(config->getWidth(), 800);
  // Created after the first load, so the count covers the second file alone: absent attributes are
  // not reported.
  AssertCapture reports;
  config->loadFromFile(writeFile("second.xml",
                                 "<Config><Application><ScreenResolution width=\"1024\"/><WindowCaption/>"
                                 "</Application><Savegame/><Volume musicVolume=\"30\"/><MouseCursors/>"
                                 "<FullscreenMode/></Config>"));
  EXPECT_EQ(reports.count(), 0);
  EXPECT_EQ(config->getWidth(), 1024);
  EXPECT_EQ(config->getHeight(), 600);
  EXPECT_EQ(config->getBitDepth(), 16);
  EXPECT_EQ(config->getWindowCaption(), "KestrelApplication");
  EXPECT_EQ(config->getSoundVolume(), 10);
  EXPECT_EQ(config->getMusicVolume(), 30);
  EXPECT_EQ(config->getFullscreenMode(), -1);
  EXPECT_TRUE(config->getCursorFolder().empty());
}

// The two gaps weigh differently. A wrong root is reported once and nothing below it is read, so
// the volume stays at 75. A missing Application is also reported once, but the remaining elements
// are still read and the volume becomes 5.
TEST_F(ApplicationConfigTest, missingRootOrApplicationIsReportedAndTheRestRead) {
  {
    AssertCapture reports;
    ApplicationConfig* config = load("noroot.xml", "<Settings><Volume soundVolume=\"1\"/></Settings>");
    EXPECT_EQ(reports.count(), 1);
    EXPECT_EQ(config->getSoundVolume(), 75);
  }
  {
    AssertCapture reports;
    // This reads into the same instance as the block above. The width can still be checked against
    // its default -1 because the first file changed nothing.
    ApplicationConfig* config = load("noapp.xml", "<Config><Volume soundVolume=\"5\"/></Config>");
    EXPECT_EQ(reports.count(), 1);
    EXPECT_EQ(config->getWidth(), -1);
    EXPECT_EQ(config->getSoundVolume(), 5);
  }
}

// The closing Config tag is missing. The version and volume ahead of the error are well formed,
// yet neither is applied, so a file is taken only when all of it parses.
TEST_F(ApplicationConfigTest, brokenFileChangesNothing) {
  ApplicationConfig* config = load("broken.xml", "<Config version=\"2.0\"><Volume soundVolume=\"5\"/>");
  EXPECT_EQ(config->getVersionMajor(), 1);
  EXPECT_EQ(config->getSoundVolume(), 75);
  EXPECT_EQ(config->getCurrentCursor(), 0);
}

TEST_F(ApplicationConfigTest, setCursorNeedsTheApplicationAndAnIndexInTheList) {
  ApplicationConfig* config = load("cursors.xml",
                                   "<Config><Application/><MouseCursors folder=\"Cursors/\">"
                                   "<Cursor id=\"1\" imageFile=\"a.png\"/><Cursor id=\"2\" imageFile=\"b.png\"/>"
                                   "</MouseCursors></Config>");
  // No application object exists in this test.
  EXPECT_FALSE(config->setCursor(0));
  // These two are out of range for a list of two, while index 0 above is in range and refused just
  // the same. After all three calls the index is still the -1 set by loading the list.
  EXPECT_FALSE(config->setCursor(2));
  EXPECT_FALSE(config->setCursor(-1));
  EXPECT_EQ(config->getCurrentCursor(), -1);
}

// Loading the same two screens twice must give 2 entries and not 4, so the list is emptied before
// it is filled again. That happens only when the file has a LogoScreens element; "<Config/>"
// leaves the two in place. None of these files has an Application element, which is reported but
// does not stop the reading.
TEST_F(ApplicationConfigTest, aSecondFileReplacesTheListsItHolds) {
  const char* logos =
      "<Config><LogoScreens><Screen type=\"IMAGE\" folder=\"a/\" filename=\"a.xml\"/>"
      "<Screen type=\"VIDEO\" folder=\"b/\" filename=\"b.xml\"/></LogoScreens></Config>";
  ApplicationConfig* config = load("logos.xml", logos);
  ASSERT_EQ(config->getLogoScreens().size(), 2u);
  load("logos.xml", logos);
  EXPECT_EQ(config->getLogoScreens().size(), 2u);
  load("none.xml", "<Config/>");
  EXPECT_EQ(config->getLogoScreens().size(), 2u) << "a file without the list keeps it";
}

TEST_F(ApplicationConfigTest, shippedConfigurationReads) {
  // Found the way the game finds it: through the game parameters' role for the variant.
  SystemInfo system("", {}, Resolution(1280, 1024));
  // The content paths are relative, so the program has to run with the folder that holds tests/ as
  // its working directory. The platform name forms the start of the file name.
  ConfigFile parameters("tests/data/content/Config/" + system.getPlatformName() + "_GameParameters.cfg");
  const std::string path = parameters.getVariantValue("ApplicationConfig", system.getConfigurationAlias());
  EXPECT_EQ(path, "tests/data/content/Config/ApplicationConfig.xml");
  // Both variants name the same file, so the configuration alias makes no difference to which
  // application configuration is loaded.
  EXPECT_EQ(parameters.getVariantValue("ApplicationConfig", "high"), path);
  ApplicationConfig* config = ApplicationConfig::getSingleton();
  config->loadFromFile(path);
  EXPECT_EQ(config->getWidth(), 1024);
  EXPECT_EQ(config->getHeight(), 768);
  EXPECT_EQ(config->getActiveLanguage(), "EN");
  EXPECT_EQ(config->getLabelsFileName(), "tests/data/content/Config/Labels.xml");
  EXPECT_EQ(config->getFullscreenMode(), 1);
}

}  // namespace
