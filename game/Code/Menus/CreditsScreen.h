#ifndef KRV_MENUS_CREDITS_SCREEN_H
#define KRV_MENUS_CREDITS_SCREEN_H

#include <string>
#include <vector>

#include "Actions/ActionListener.h"
#include "Color.h"
#include "ScreenBase.h"

class Font;
class Texture;
class TiXmlElement;

namespace kge {
class Action;
}

// The credits: the lines of the credits file scroll upwards over a background, under a
// mask picture, in an endless loop; a click leaves (back to the options, or on to the main
// menu after the outro).
class CreditsScreen : public ScreenBase, public kge::ActionListener {
 public:
  struct Line {
    std::string text;
    Color color;
    bool shadow = true;
    Font* font = nullptr;  // the global FONT_CENT_SCHOOL
  };
  // Where every pass starts, and the spacing of the lines.
  static constexpr float kScrollStart = 810.0f;
  static constexpr int kLineSpacing = 24;
  // Pixels the block moves per line in one pass.
  static constexpr float kScrollPerLine = 25.0f * 1.85f;
  static constexpr int kFadeMs = 256;
  static constexpr int kMusicPlaceId = 1111;
  // Used when the file leaves the pass time or the centre out.
  static constexpr int kDefaultTimingMs = 30000;
  static constexpr int kDefaultStartX = 800;

  // mainMenuAfter: shows the main menu once the credits are left (after the outro).
  explicit CreditsScreen(bool mainMenuAfter);
  ~CreditsScreen() override;

  void loadResources() override {}
  void init() override;
  void onUpdate(int dt) override;
  void renderOverWidgets(Graphics* graphics) override;
  void renderUnderWidgets(Graphics* graphics) override;
  void onLeaveFinished(int exitCode) override;
  void onMouseUp(MouseEvent* event) override;

  void actionFinished(int actionId) override { (void)actionId; }
  void actionEvent(int actionId, int eventId) override { (void)actionId; (void)eventId; }

  // Reads the credits file; false (with a report) when it cannot be read.
  bool loadFile(const std::string& fileName);

  float getScrollPosition() const { return scrollPosition_; }
  int getStartX() const { return startX_; }
  int getGlobalTiming() const { return globalTiming_; }
  const std::vector<Line>& getLines() const { return lines_; }
  Texture* getBackground() const { return background_; }
  Texture* getMask() const { return mask_; }
  int getMaskX() const { return maskX_; }
  int getMaskY() const { return maskY_; }
  bool isMainMenuAfter() const { return mainMenuAfter_ != 0; }
  kge::Action* getScrollAction() const { return scrollAction_; }

 private:
  void startScroll();

  int startX_ = kDefaultStartX;
  int mainMenuAfter_;
  float scrollPosition_ = 600.0f;
  Texture* background_ = nullptr;  // the screen's ResourceManager owns it
  Texture* mask_ = nullptr;        // the screen's ResourceManager owns it
  int maskX_ = -1;
  int maskY_ = -1;
  kge::Action* scrollAction_ = nullptr;  // owned
  std::vector<Line> lines_;
  int globalTiming_ = kDefaultTimingMs;
};

#endif
