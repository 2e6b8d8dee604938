#ifndef KRV_TESTS_MENU_TEST_APP_H
#define KRV_TESTS_MENU_TEST_APP_H

// The game's own application for the menu tests: made once per test program (its
// constructor reads the sample Content/ and opens the settings file below the test's
// private XDG_DATA_HOME; its init is never run), with the GL test window and the global
// fonts and textures. Every test starts with an empty screen stack, no profiles and an
// empty save folder; the journey is a stub whose locations are plain screens.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AssertCapture.h"
#include "BaseClases/AdventureLocation.h"
#include "FileSaveGame.h"
#include "GLTestWindow.h"
#include "LazySFXManager.h"
#include "Logic/JourneyManager.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/ProfileServices.h"
#include "ScreenBase.h"
#include "StringUtils.h"
#include "System/ResourceLists.h"

// A journey location that is also a screen, as the game's scenes are.
class StubLocationScreen : public ScreenBase, public AdventureLocation {
 public:
  explicit StubLocationScreen(int id) : ScreenBase("stub"), AdventureLocation(id) {}
  void loadResources() override {}
  void init() override {}
  void loadFromXml(const std::string& fileName) override { (void)fileName; }
  void save(Buffer& buffer) override { (void)buffer; }
  void load(Buffer& buffer) override {
    (void)buffer;
    ++restored;
  }
  int restored = 0;
};

// A location that is no screen.
class StubPlainLocation : public AdventureLocation {
 public:
  explicit StubPlainLocation(int id) : AdventureLocation(id) {}
  void loadFromXml(const std::string& fileName) override { (void)fileName; }
};

// Where profiles keep their files when the application has not said so itself.
class MenuTestServices : public ProfileServices {
 public:
  std::string getSaveDirectory() const override { return g_gameApp ? g_gameApp->getSaveDirectory() : ""; }
  std::string getConfigValue(const std::string& role) const override {
    try {
      return g_gameApp ? g_gameApp->getConfigValue(role) : "";
    } catch (...) {
      return "";  // a role the sample's parameters do not list yet
    }
  }
};

class MenuTestApp : public ::testing::Test {
 protected:
  static MyApp* app() {
    static MyApp* theApp = nullptr;
    if (!theApp) {
      theApp = new MyApp();  // never deleted: singletons and the GL window outlive the tests
      GLTestWindow::open(1366, 768);
      registerGlobalResources(theApp->getResourceManager());
      static MenuTestServices services;
      if (!PlayerProfiles::getSingleton()->getServices()) PlayerProfiles::getSingleton()->setServices(&services);
    }
    return theApp;
  }

  void SetUp() override {
    ASSERT_TRUE(GLTestWindow::open(1366, 768)) << "needs an X display (xvfb-run)";
    app();
    clearStack();
    std::filesystem::remove_all(saveFolder());
    std::filesystem::create_directories(saveFolder());
    PlayerProfiles::getSingleton()->reset();
    JourneyManager* journey = JourneyManager::getSingleton();
    journey->reset();
    AssertCapture quiet;
    journey->loadFromXml("tests/data/game/menus/Journey.xml");
    journey->registerLocationGenerator("StubScreen", &makeScreen);
    journey->registerLocationGenerator("StubPlain", &makePlain);
  }

  void TearDown() override {
    clearStack();
    PlayerProfiles::getSingleton()->reset();
  }

  // Without telling anybody: an uncovered menu would open the next one.
  static void clearStack() {
    MyApp* a = app();
    while (GameState* screen = a->topScreen()) {
      a->popScreenIf(screen);
      a->deleteLater(screen);
    }
    a->flushDeleteQueue();
  }

  // Frames of the application's update (transitions, leaves) without the event pump.
  static void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      app()->update(16);
      app()->flushDeleteQueue();
    }
  }

  template <typename T>
  static T* top() {
    return dynamic_cast<T*>(app()->topScreen());
  }

  static std::string saveFolder() { return app()->getSaveDirectory(); }
  static std::string settingsFile() {
    return static_cast<FileSaveGame*>(app()->getSaveGame())->getFileName();
  }
  static bool exists(const std::string& name) { return std::filesystem::exists(saveFolder() + name); }
  static std::vector<uint8_t> read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  // The PLAYER_PROFILES entry of the settings file: after the 4-byte header length, the
  // header, FULL_SCREEN (1 byte) and MUSIC_VOLUME (4), before SOUND_VOLUME (4),
  // USE_CUSTOM_CURSOR (1) and VERSION_NUMBER (4).
  static std::vector<uint8_t> profilesEntry() {
    const std::vector<uint8_t> bytes = read(settingsFile());
    const size_t start = 4 + std::string(app()->getSaveGameHeader()).size() + 1 + 4;
    if (bytes.size() < start + 9) return {};
    return std::vector<uint8_t>(bytes.begin() + start, bytes.end() - 9);
  }
  // The bytes PLAYER_PROFILES should hold for these names and current index.
  static std::vector<uint8_t> profilesBytes(const std::vector<std::string>& names, int current) {
    std::vector<uint8_t> out;
    auto int32 = [&out](int v) {
      for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    };
    int32(static_cast<int>(names.size()));
    for (const std::string& name : names) {
      out.push_back(static_cast<uint8_t>(name.size() & 0xFF));
      out.push_back(static_cast<uint8_t>(name.size() >> 8));
      out.insert(out.end(), name.begin(), name.end());
    }
    int32(current);
    return out;
  }

 private:
  static int idOf(const LocationDescriptor::Attributes& attributes) {
    auto id = attributes.find("id");
    return id == attributes.end() ? -1 : StringUtils::toInt(id->second.c_str(), -1);
  }
  static AdventureLocation* makeScreen(const LocationDescriptor::Attributes& attributes) {
    return new StubLocationScreen(idOf(attributes));
  }
  static AdventureLocation* makePlain(const LocationDescriptor::Attributes& attributes) {
    return new StubPlainLocation(idOf(attributes));
  }
};

#endif
