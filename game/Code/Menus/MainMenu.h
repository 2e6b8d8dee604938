#ifndef KRV_MENUS_MAIN_MENU_H
#define KRV_MENUS_MAIN_MENU_H

#include <string>
#include <vector>

#include "ScreenBase.h"
#include "Widgets/ButtonListener.h"

class Animation;
class Texture;
class TextLabel;
class TiXmlElement;

// The hub screen: welcome line, background with strip animations and the buttons of its
// XML file. Play (5) and the chapters (6-9) leave it and enter the current profile's
// location; 2, 3 and 4 open the options, the quit dialog and the profiles menu. With no
// profile at all it asks for a first name.
class MainMenu : public ScreenBase, public kge::ButtonListener {
 public:
  enum ButtonId {
    BUTTON_OPTIONS = 2,
    BUTTON_QUIT = 3,
    BUTTON_PROFILES = 4,
    BUTTON_PLAY = 5,
    BUTTON_CHAPTER_FIRST = 6,
    BUTTON_CHAPTER_LAST = 9
  };
  // The menu's place for the music container.
  static constexpr int kMusicPlaceId = 1111;
  static constexpr int kFadeMs = 256;
  // Space between the welcome text and the name.
  static constexpr int kWelcomeGap = 10;

  // firstShow: the intro played to its end (white fade-in and the voice-over).
  explicit MainMenu(bool firstShow);
  ~MainMenu() override;

  void onUncovered(GameApp* app) override;
  void loadResources() override;
  void init() override;
  void onUpdate(int dt) override;
  void renderUnderWidgets(Graphics* graphics) override;
  void onEnterFinished() override;
  void onLeaveFinished(int exitCode) override;

  // Event 2 (entered) plays the over sound, event 1 (released) clicks and acts.
  void onButton(int buttonId, int event) override;

  void initFromXml(const std::string& fileName);
  void createStripAnimation(const TiXmlElement* element);
  void updateWelcomeLabel();

  // Left edge of the welcome line (welcome text, gap, name) centred on the screen.
  static int welcomeLineX(int screenWidth, int welcomeWidth, int nameWidth);
  // The menu file for the language: the game parameter "MainMenu" through the language rule.
  static std::string menuFileName();

  bool isFirstShow() const { return firstShow_; }
  Texture* getBackground() const { return background_; }
  int getWelcomeLineY() const { return welcomeLineY_; }
  TextLabel* getNameLabel() const { return nameLabel_; }
  TextLabel* getWelcomeLabel() const { return welcomeLabel_; }
  std::string& pendingPlayerName() { return pendingPlayerName_; }
  size_t getStripAnimationCount() const { return stripAnimations_.size(); }

 private:
  struct StripAnimation {
    Animation* animation = nullptr;  // owned
    int x = 0;
    int y = 0;
    int frameWidth = 0;
    int frameHeight = 0;
  };

  // Play and chapters: the profile is prepared and its location shown (exit codes 5-9).
  void enterGame(int exitCode);

  int enterFadeMs_ = kFadeMs;
  int leaveFadeMs_ = kFadeMs;
  int welcomeLineY_ = -1;
  TextLabel* nameLabel_ = nullptr;     // a widget of the screen
  TextLabel* welcomeLabel_ = nullptr;  // a widget of the screen
  Texture* background_ = nullptr;      // the screen's ResourceManager owns it
  std::string pendingPlayerName_;      // filled by the first-profile name entry
  bool firstShow_;
  std::vector<StripAnimation> stripAnimations_;
};

#endif
