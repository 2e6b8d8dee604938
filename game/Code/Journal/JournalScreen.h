#ifndef KRV_JOURNAL_JOURNAL_SCREEN_H
#define KRV_JOURNAL_JOURNAL_SCREEN_H

#include "Animation/AnimationPlayerListener.h"
#include "Journal/BookScreen.h"
#include "Widgets/ButtonListener.h"

class ImageWidget;
namespace kge {
class Button;
}

// The in-game journal, pushed over a scene or mini-game: the book over a dimmed screen,
// buttons for the previous and next spread and a close button. Opening it marks every
// unlocked entry read and shows the newest one. It leaves with code 2 and pops itself.
class JournalScreen : public BookScreen, public kge::ButtonListener, public AnimationPlayerListener {
 public:
  enum ButtonId { BUTTON_PREVIOUS = 0, BUTTON_NEXT = 1, BUTTON_CLOSE = 2 };
  static constexpr int kExitCode = 2;

  // Pushes a new journal onto the application's screens.
  static void open();

  JournalScreen();
  ~JournalScreen() override;

  void loadResources() override;
  void init() override;
  void renderUnderWidgets(Graphics* graphics) override;
  void onButton(int buttonId, int event) override;
  void onPageButton(int buttonId);
  void onMouseDown(MouseEvent* event) override;
  void onLeaveFinished(int exitCode) override;
  void onAnimationFinished(int animationId) override { (void)animationId; }

  // Inside the book picture's rectangle and on one of its visible pixels.
  bool isInsideBook(int x, int y) const;

  kge::Button* getPreviousButton() const { return previousButton_; }
  kge::Button* getNextButton() const { return nextButton_; }
  kge::Button* getCloseButton() const { return closeButton_; }
  ImageWidget* getPreviousHighlight() const { return previousHighlight_; }
  ImageWidget* getNextHighlight() const { return nextHighlight_; }
  int getBookX() const { return bookX_; }
  int getBookY() const { return bookY_; }

 private:
  void createWidgets(bool high);
  void updatePageButtons();

  kge::Button* previousButton_ = nullptr;  // owned as widgets of the screen
  kge::Button* nextButton_ = nullptr;
  kge::Button* closeButton_ = nullptr;
  ImageWidget* previousHighlight_ = nullptr;
  ImageWidget* nextHighlight_ = nullptr;
  int bookX_ = 268;
  int bookY_ = 62;
  bool high_ = false;
};

#endif
