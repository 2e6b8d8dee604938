/*
 * Checks the options screen against the shared settings: thumb positions, check boxes and which
 * buttons show, then the moment changes reach the settings file and the order in which closing
 * tells others. Some tests build the screen on the C++ stack and fill it with initFromXml; those
 * that need opening and closing push a heap-made one on the application and move time on with
 * step. The settings belong to the one application, so a value set in a test is still there in the
 * next unless it is set again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GenericEntry.h"
#include "Menus/CreditsScreen.h"
#include "MouseEvent.h"
#include "Menus/OptionsMenu.h"
#include "Menus/OptionsMenuListener.h"
#include "MenuTestApp.h"
#include "SaveGame.h"
#include "Widgets/Button.h"
#include "Widgets/CheckBox.h"
#include "Widgets/Slider.h"

namespace {

const char* const kFile = "tests/data/game/menus/Options200.xml";

// The dynamic_cast gives null when the entry stores another type than T, and callers use the
// result unchecked. T must therefore match the stored type: char for FULL_SCREEN, int for the
// volumes.
template <typename T>
GenericEntry<T>* entry(const char* name) {
  return dynamic_cast<GenericEntry<T>*>(g_app->getSaveGame()->getEntry(name));
}

// Both the widget's class and its id must match, so a slider and a button may share an id without
// being confused. The first match in widget order wins; null means there is none.
template <typename W>
W* control(ScreenBase* screen, int id) {
  for (Widget* widget : screen->getWidgets()) {
    auto* typed = dynamic_cast<W*>(widget);
    if (typed && typed->getId() == id) return typed;
  }
  return nullptr;
}

// The scene below in-game options: it records whether the options were still on the stack
// when it was told.
class Scene : public OptionsMenuListener {
 public:
  void onQuitToMainMenu() override {
    told = true;
    // This compares with the top screen at the moment of the call, so it is true only if the pop
    // has not happened yet.
    optionsStillOnStack = options && g_app->topScreen() == options;
  }
  // Set after construction, because the options take the scene as their listener and so have to be
  // made second.
  OptionsMenu* options = nullptr;
  bool told = false;
  bool optionsStillOnStack = false;
};

class OptionsMenuTest : public MenuTestApp {
 protected:
  void SetUp() override {
    MenuTestApp::SetUp();
    // The test window must keep its mode when the options close.
    entry<char>("FULL_SCREEN")->setValue(0);
  }
  // The MUSIC_VOLUME of the settings file: after the header and FULL_SCREEN.
  static int musicVolumeOnDisk() {
    const std::vector<uint8_t> bytes = read(settingsFile());
    // 4 bytes of header length, the header itself, then 1 byte of FULL_SCREEN. With a 10-character
    // header the volume starts at byte 15.
    const size_t at = 4 + std::string(app()->getSaveGameHeader()).size() + 1;
    // A missing or short file leaves -1, which matches neither of the volumes the test expects.
    int value = -1;
    if (bytes.size() >= at + 4) std::memcpy(&value, bytes.data() + at, 4);
    return value;
  }
};

TEST_F(OptionsMenuTest, theThumbsStandWhereTheStoredVolumesSay) {
  struct Case {
    int music, sound;
    float musicThumb, soundThumb;
  };
  // The thumb's travel in this file works out at 200, so a volume of 30 stands at 60 and one of 85
  // at 170.
  const Case cases[] = {{50, 50, 100.0f, 100.0f}, {0, 100, 0.0f, 200.0f}, {30, 85, 60.0f, 170.0f}};
  for (const Case& c : cases) {
    entry<int>("MUSIC_VOLUME")->setValue(c.music);
    entry<int>("SOUND_VOLUME")->setValue(c.sound);
    // Built after the entries are set, so the screen finds this case's volumes.
    OptionsMenu options(false, nullptr);
    options.initFromXml(kFile);
    ASSERT_NE(control<kge::Slider>(&options, 0), nullptr);
    EXPECT_FLOAT_EQ(control<kge::Slider>(&options, 0)->getThumbPosition(), c.musicThumb) << c.music;
    EXPECT_FLOAT_EQ(control<kge::Slider>(&options, 1)->getThumbPosition(), c.soundThumb) << c.sound;
  }
  // The same rule with another travel: 50 / 100 * 276 = 138.
  EXPECT_FLOAT_EQ(OptionsMenu::thumbPositionFor(50, 276.0f), 138.0f);
}

TEST_F(OptionsMenuTest, creditsOnlyFromTheMenuAndQuitToMenuOnlyInGame) {
  for (bool inGame : {false, true}) {
    OptionsMenu options(inGame, nullptr);
    options.initFromXml(kFile);
    kge::Button* credits = control<kge::Button>(&options, OptionsMenu::BUTTON_CREDITS);
    kge::Button* quit = control<kge::Button>(&options, OptionsMenu::BUTTON_MAIN_MENU);
    ASSERT_TRUE(credits && quit);
    // The button that belongs must be both visible and enabled; for the other one it is enough
    // that either is off.
    EXPECT_EQ(credits->isVisible() && credits->isEnabled(), !inGame) << "in game " << inGame;
    EXPECT_EQ(quit->isVisible() && quit->isEnabled(), inGame) << "in game " << inGame;
    EXPECT_TRUE(control<kge::Button>(&options, OptionsMenu::BUTTON_BACK)->isVisible());
  }
}

TEST_F(OptionsMenuTest, theCheckBoxesShowTheSettings) {
  entry<char>("FULL_SCREEN")->setValue(1);
  OptionsMenu options(false, nullptr);
  options.initFromXml(kFile);
  EXPECT_TRUE(control<kge::CheckBox>(&options, OptionsMenu::CHECKBOX_FULL_SCREEN)->isChecked());
  EXPECT_EQ(control<kge::CheckBox>(&options, OptionsMenu::CHECKBOX_CUSTOM_CURSOR)->isChecked(),
            app()->isUsingCustomCursor());
  options.onCheckBox(OptionsMenu::CHECKBOX_FULL_SCREEN, false);
  EXPECT_EQ(entry<char>("FULL_SCREEN")->getValue(), 0) << "stored at once, applied on close";
}

TEST_F(OptionsMenuTest, volumesChangeAtOnceAndReachTheFileWhenTheScreenCloses) {
  entry<int>("MUSIC_VOLUME")->setValue(50);
  // Puts 50 on disk first, so that the later checks can tell an unwritten 100 from a written one.
  app()->getSaveGame()->save();
  auto* options = new OptionsMenu(false, nullptr);
  app()->pushScreen(options);
  // 20 frames of 16 ms are 320 ms, enough for the screen to finish entering before it is used.
  step(20);
  options->onSliderMoved(OptionsMenu::SLIDER_MUSIC, 1.0f);
  // 0.255 * 100 is 25.5, which is stored as 25; rounding would give 26.
  options->onSliderMoved(OptionsMenu::SLIDER_SOUND, 0.255f);
  EXPECT_EQ(entry<int>("MUSIC_VOLUME")->getValue(), 100);
  EXPECT_EQ(entry<int>("SOUND_VOLUME")->getValue(), 25) << "value x 100, truncated";
  EXPECT_EQ(musicVolumeOnDisk(), 50) << "nothing is written while the options are open";
  options->onButton(OptionsMenu::BUTTON_BACK, kge::ButtonListener::RELEASED);
  step(20);
  EXPECT_EQ(app()->topScreen(), nullptr) << "back pops the options after the zoom-out";
  EXPECT_EQ(musicVolumeOnDisk(), 100);
}

TEST_F(OptionsMenuTest, quitToTheMenuTellsTheSceneFirstThenPops) {
  Scene scene;
  scene.options = new OptionsMenu(true, &scene);
  app()->pushScreen(scene.options);
  step(20);
  scene.options->onButton(OptionsMenu::BUTTON_MAIN_MENU, kge::ButtonListener::RELEASED);
  // No frame has run since the button, so a call to the scene here would have come straight from
  // onButton.
  EXPECT_FALSE(scene.told) << "only once the zoom-out has ended";
  step(20);
  EXPECT_TRUE(scene.told);
  EXPECT_TRUE(scene.optionsStillOnStack) << "the scene is told before the options pop";
  EXPECT_EQ(app()->topScreen(), nullptr);
}

TEST_F(OptionsMenuTest, theCreditsOpenedFromTheOptionsReturnToThem) {
  auto* options = new OptionsMenu(false, nullptr);
  app()->pushScreen(options);
  step(20);
  options->onButton(OptionsMenu::BUTTON_CREDITS, kge::ButtonListener::RELEASED);
  auto* credits = top<CreditsScreen>();
  ASSERT_NE(credits, nullptr);
  EXPECT_FALSE(credits->isMainMenuAfter());
  step(20);
  MouseEvent click;
  credits->onMouseUp(&click);
  step(20);
  EXPECT_EQ(app()->topScreen(), options) << "a click leaves the credits; the options come back";
}

}  // namespace
