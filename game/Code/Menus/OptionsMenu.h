#ifndef KRV_MENUS_OPTIONS_MENU_H
#define KRV_MENUS_OPTIONS_MENU_H

#include <string>

#include "GenericEntry.h"
#include "ScreenBase.h"
#include "System/GlobalEventListener.h"
#include "Widgets/ButtonListener.h"
#include "Widgets/CheckBoxListener.h"
#include "Widgets/SliderListener.h"

class ImageWidget;
class OptionsMenuListener;
class TextLabel;

namespace kge {
class ColorWall;
}

// The settings screen, laid out from its XML file: music and sound sliders (applied at
// once), full screen (applied on close), drawn cursor (at once), back, credits (only from
// the main menu) and quit to the main menu (only in game). Closing writes the save file.
class OptionsMenu : public ScreenBase,
                    public kge::ButtonListener,
                    public kge::SliderListener,
                    public kge::CheckBoxListener,
                    public GlobalEventListener {
 public:
  enum ControlId {
    BUTTON_BACK = 0,
    BUTTON_CREDITS = 1,
    BUTTON_MAIN_MENU = 2,
    SLIDER_MUSIC = 0,
    SLIDER_SOUND = 1,
    CHECKBOX_FULL_SCREEN = 0,
    CHECKBOX_CUSTOM_CURSOR = 1
  };
  static constexpr int kTransitionMs = 200;

  OptionsMenu(bool inGame, OptionsMenuListener* listener);
  ~OptionsMenu() override;

  void loadResources() override {}
  void init() override;
  void onUpdate(int dt) override;
  void renderUnderWidgets(Graphics* graphics) override;
  void onLeaveFinished(int exitCode) override;

  void onButton(int buttonId, int event) override;
  void onSliderMoved(int sliderId, float value) override;
  void onSliderReleased(int sliderId, float value) override { (void)sliderId; (void)value; }
  void onCheckBox(int checkBoxId, bool checked) override;
  void onGlobalEvent(int eventId, int data) override { (void)eventId; (void)data; }

  void initFromXml(const std::string& fileName);
  // The options file for the language: the game parameter "OptionsMenu" through the
  // language rule.
  static std::string optionsFileName();
  // Where the thumb of a slider stands for a stored volume (0..100).
  static float thumbPositionFor(int volume, float thumbMaxPosition);

  ImageWidget* getBackground() const { return background_; }
  kge::ColorWall* getFadeWall() const { return fadeWall_; }
  TextLabel* getVersionLabel() const { return versionLabel_; }
  bool isInGame() const { return inGame_; }

 private:
  GenericEntry<int>* soundVolume_ = nullptr;  // the save game's
  GenericEntry<int>* musicVolume_ = nullptr;  // the save game's
  GenericEntry<char>* fullScreen_ = nullptr;  // the save game's
  GenericEntry<char>* useCustomCur_ = nullptr;  // the save game's
  ImageWidget* background_ = nullptr;     // a widget of the screen
  kge::ColorWall* fadeWall_ = nullptr;    // owned, not a widget
  int globalListenerId_ = -1;
  bool inGame_;
  OptionsMenuListener* listener_;         // not owned; may be null
  TextLabel* versionLabel_ = nullptr;     // a widget of the screen
};

#endif
