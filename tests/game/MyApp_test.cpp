/*
 * Checks what the application settles at start-up: the window size, the configuration values for a
 * variant and the contents of Settings.sav. The static functions are tested without an
 * application, while the fixture constructs one on an emptied save folder. Its tests put
 * hand-written files in place first, then call start() and look at entry values, the profile list
 * or raw bytes. PlayerProfiles is a singleton that outlives each application, so it has to be
 * reset wherever names must come from the file and not from memory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Buffer.h"
#include "ConfigFile.h"
#include "EmptySaveHome.h"
#include "FileUtils.h"
#include "GenericEntry.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "SaveGame.h"
#include "SystemInfo.h"

namespace {

// A mode qualifies if neither side exceeds the configured size and its aspect is within 0.07 of
// the display's. If none does, the result is 1024 x 768, which is also the lower bound. For the
// 4:3 display, 1600 x 1200 is refused because 1200 exceeds 1080, so 1024 x 768 is taken.
TEST(MyApp, chooseWindowResolutionTakesTheLargestFittingModeOfTheDisplaysAspect) {
  struct Case {
    const char* what;
    std::vector<Resolution> modes;  // largest first, as SystemInfo lists them
    // Width divided by height, passed apart from the modes. 1680 x 1050 is 1.6, so a display of
    // 1.66 accepts it and one of 1.68 does not.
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

// The lookup tries "key.variant", then "key.default", and is case-sensitive: "High" misses
// MainMenu.high and falls back to MainMenu.default.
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
  // Journal has a high variant and no default, so asking for "high" succeeds and asking for
  // "default" throws.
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
      // The exception names the key tried last, so a failed QuitDialog.high is reported as
      // QuitDialog.default.
      EXPECT_EQ(missing.key, std::string(c.key) + ".default");
    }
  }
}

TEST(MyApp, versionStringIsTheBuildNumber) {
  EXPECT_EQ(MyApp::getVersionString(), "130528");
  EXPECT_EQ(MyApp::getVersionString(), std::to_string(MyApp::kBuildNumber));
}

// The application on the sample Content/ with a save folder of its own: construction
// opens (or writes) the settings file, as at a real start.
class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every run starts without a settings file.
    home_ = startWithEmptySaveHome();
  }
  // The singleton lives as long as the process, so names left in it would show up in the next
  // test. The application is destroyed before the list it saves is cleared.
  void TearDown() override {
    app_.reset();
    PlayerProfiles::getSingleton()->reset();
  }

  void start() {
    // Destroys the old application first. The next line alone would construct the new one while
    // the old one still existed.
    app_.reset();
    app_.reset(new MyApp());
  }
  std::string settingsPath() const { return app_->getSaveDirectory() + "Settings.sav"; }
  // Worked out without an application, so that a test can place files here before start().
  // settingsPath() needs a running one.
  std::string saveFolder() const { return home_ + "/SampleVoyage/"; }

  // A file that cannot be opened gives an empty vector, not an error.
  static std::vector<uint8_t> bytesOf(const std::string& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }
  // Replaces an existing file. The folder must already exist, otherwise nothing is written and
  // nothing is reported, which is why the tests call createDirectories first.
  static void writeBytes(const std::string& path, const uint8_t* data, int size) {
    std::ofstream file(path.c_str(), std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), size);
  }
  static bool exists(const std::string& path) { return std::ifstream(path.c_str()).good(); }
  // The cast is unchecked, so T must be the type the entry was made with: int for the volumes and
  // the version, char for the two flags.
  template <typename T>
  T value(const char* entry) const {
    return static_cast<GenericEntry<T>*>(app_->getSaveGame()->getEntry(entry))->getValue();
  }

  // A settings file as another build writes it: header, then the entries by name.
  static void writeSettings(const std::string& path, const std::string& header, int version,
                            const std::vector<std::string>& names, int current) {
    Buffer buffer;
    // The header has a four-byte length while writeString puts two bytes before a name, so the
    // header is written by hand.
    buffer.writeInt(static_cast<int32_t>(header.size()));
    for (char c : header) buffer.writeRaw(&c, 1);
    // The values from here on carry no keys, so their order is the format: it follows the alphabet
    // from FULL_SCREEN to VERSION_NUMBER. Flags and volumes differ from the defaults 1, 50, 50 and
    // 0, so a test can tell a value that was read from one that was defaulted.
    const char fullScreen = 0;
    buffer.writeRaw(&fullScreen, 1);
    buffer.writeInt(70);  // MUSIC_VOLUME
    buffer.writeInt(static_cast<int32_t>(names.size()));
    for (const std::string& name : names) buffer.writeString(name);
    buffer.writeInt(current);
    buffer.writeInt(60);  // SOUND_VOLUME
    const char customCursor = 1;
    buffer.writeRaw(&customCursor, 1);
    buffer.writeInt(version);
    writeBytes(path, buffer.getData(), buffer.getByteSize());
  }

  std::string home_;
  std::unique_ptr<MyApp> app_;
};

TEST_F(Settings, aFirstStartWritesTheDefaultsAtOnce) {
  start();
  // Numbers are little-endian: E0 FD 01 00 is 0x0001FDE0, or 130528. The parts add up to 13 + 1 +
  // 4 + 8 + 4 + 1 + 4 = 35 bytes, the size later tests compare with.
  const std::vector<uint8_t> expected = {
      9, 0, 0, 0, 'M', 'S', 'G', '_', 'F', 'M', '0', '0', '1',  // header
      1,                                                       // FULL_SCREEN
      50, 0, 0, 0,                                             // MUSIC_VOLUME
      0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,                      // PLAYER_PROFILES: none, no current one
      50, 0, 0, 0,                                             // SOUND_VOLUME
      0,                                                       // USE_CUSTOM_CURSOR
      0xE0, 0xFD, 0x01, 0x00,                                  // VERSION_NUMBER 130528
  };
  EXPECT_EQ(settingsPath(), saveFolder() + "Settings.sav");
  EXPECT_EQ(bytesOf(settingsPath()), expected);
}

TEST_F(Settings, valuesComeBackOnTheNextStart) {
  start();
  static_cast<GenericEntry<int>*>(app_->getSaveGame()->getEntry("SOUND_VOLUME"))->setValue(80);
  static_cast<GenericEntry<char>*>(app_->getSaveGame()->getEntry("FULL_SCREEN"))->setValue(0);
  static_cast<GenericEntry<char>*>(app_->getSaveGame()->getEntry("USE_CUSTOM_CURSOR"))->setValue(1);
  PlayerProfiles::getSingleton()->addProfile("Ann");
  ASSERT_TRUE(app_->getSaveGame()->save());
  // Ann must now come from the file. As the list is empty when start() destroys the old
  // application, this also fails if destruction were to save the settings.
  PlayerProfiles::getSingleton()->reset();

  start();
  EXPECT_EQ(value<int>("SOUND_VOLUME"), 80);
  EXPECT_EQ(value<int>("MUSIC_VOLUME"), 50);
  EXPECT_EQ(value<char>("FULL_SCREEN"), 0);
  EXPECT_EQ(value<char>("USE_CUSTOM_CURSOR"), 1);
  EXPECT_FALSE(app_->isUsingCustomCursor()) << "the stored cursor choice waits for the options menu";
  ASSERT_EQ(PlayerProfiles::getSingleton()->getProfileCount(), 1);
  // One name adds a two-byte length and three letters to the 35 bytes of the defaults.
  EXPECT_EQ(bytesOf(settingsPath()).size(), 35u + 2 + 3);
}

TEST_F(Settings, anotherBuildsFileDeletesTheProfileFilesButKeepsTheNames) {
  const std::string folder = saveFolder();
  FileUtils::createDirectories(folder);
  writeSettings(folder + "Settings.sav", "MSG_FM001", 120101, {"Ann", "Bob"}, 1);
  // The bytes are arbitrary, since the test looks at nothing but whether the files are still
  // there.
  writeBytes(folder + "Ann", reinterpret_cast<const uint8_t*>("old"), 3);
  writeBytes(folder + "Bob", reinterpret_cast<const uint8_t*>("old"), 3);

  start();
  EXPECT_EQ(value<int>("VERSION_NUMBER"), 120101) << "checked by init, not at construction";
  // Compares the stored version with this build's. On a difference it deletes the files of the
  // listed profiles, keeps the list, and stores and saves the new number.
  app_->checkSaveVersion();
  EXPECT_FALSE(exists(folder + "Ann"));
  EXPECT_FALSE(exists(folder + "Bob"));
  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  ASSERT_EQ(profiles->getProfileCount(), 2);
  EXPECT_EQ(profiles->getCurrentProfileId(), 1);
  EXPECT_EQ(value<int>("VERSION_NUMBER"), MyApp::kBuildNumber);
  EXPECT_EQ(value<int>("SOUND_VOLUME"), 60) << "the other values stay";
  const std::vector<uint8_t> written = bytesOf(folder + "Settings.sav");
  ASSERT_GE(written.size(), 4u);
  // VERSION_NUMBER is the last entry, so the last four bytes show that the new number reached the
  // disk and not just memory.
  EXPECT_EQ(std::vector<uint8_t>(written.end() - 4, written.end()), (std::vector<uint8_t>{0xE0, 0xFD, 0x01, 0x00}));
}

TEST_F(Settings, theSameBuildsFileKeepsTheProfileFiles) {
  const std::string folder = saveFolder();
  FileUtils::createDirectories(folder);
  writeSettings(folder + "Settings.sav", "MSG_FM001", MyApp::kBuildNumber, {"Ann"}, -1);
  writeBytes(folder + "Ann", reinterpret_cast<const uint8_t*>("old"), 3);
  start();
  app_->checkSaveVersion();
  EXPECT_TRUE(exists(folder + "Ann"));
  // Still the three bytes written above: the file was neither deleted nor rewritten.
  EXPECT_EQ(bytesOf(folder + "Ann").size(), 3u);
}

TEST_F(Settings, savingTheSettingsWritesNoFileOfAPlayerNotLoaded) {
  const std::string folder = saveFolder();
  FileUtils::createDirectories(folder);
  // No profile files are made here, so one found at the end can only have come from the save or
  // from onQuit.
  writeSettings(folder + "Settings.sav", "MSG_FM001", MyApp::kBuildNumber, {"Ann", "Bob"}, 1);
  start();
  ASSERT_EQ(PlayerProfiles::getSingleton()->getCurrentProfileId(), 1) << "Bob is current but not loaded";
  ASSERT_TRUE(app_->getSaveGame()->save());
  app_->onQuit();
  EXPECT_FALSE(exists(folder + "Ann"));
  EXPECT_FALSE(exists(folder + "Bob")) << "an unloaded player's progress must not be overwritten";
}

TEST_F(Settings, aForeignHeaderIsReplacedByTheDefaultsAndLeavesTheFiles) {
  const std::string folder = saveFolder();
  FileUtils::createDirectories(folder);
  writeSettings(folder + "Settings.sav", "OTHER_GAME", 120101, {"Ann"}, 0);
  writeBytes(folder + "Ann", reinterpret_cast<const uint8_t*>("old"), 3);
  start();
  // The refused file left the defaults in place, whose version is already this build's. The check
  // therefore finds no difference and has no listed profile to delete.
  app_->checkSaveVersion();
  EXPECT_EQ(PlayerProfiles::getSingleton()->getProfileCount(), 0);
  EXPECT_EQ(value<int>("SOUND_VOLUME"), 50);
  EXPECT_EQ(value<int>("VERSION_NUMBER"), MyApp::kBuildNumber);
  EXPECT_EQ(bytesOf(folder + "Settings.sav").size(), 35u);
  EXPECT_TRUE(exists(folder + "Ann")) << "an unlisted file is left alone";
}

}  // namespace
