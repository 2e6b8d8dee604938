#ifndef KRV_SYSTEM_GAME_GUI_CREATOR_H
#define KRV_SYSTEM_GAME_GUI_CREATOR_H

class ChargingWidget;
class ChargingWidgetListener;
class ImageWidget;
class InventoryWidgetCarousel;
class JournalButton;
class ScreenBase;

namespace kge {
class Button;
class ButtonListener;
}  // namespace kge

// Builds the interface over a playable scene: charging meter, HELP, OPTIONS and (in
// mini-games) SKIP, the journal button, the inventory bar or the hidden-object panel and
// three decorations. The screen owns every widget; the creator only points at them.
class GameGuiCreator {
 public:
  // Location kinds that change the interface; any other builds the world one.
  enum LocationKind { KIND_HIDDEN_OBJECT = 2, KIND_MINI_GAME = 3 };
  enum ButtonId { BUTTON_OPTIONS = 0, BUTTON_HELP = 1, BUTTON_JOURNAL = 2, BUTTON_SKIP = 3 };

  GameGuiCreator() = default;
  virtual ~GameGuiCreator() = default;

  // The normal art set: fixed places below the letterbox offset.
  void createGameGui(ScreenBase* screen, int locationKind, kge::ButtonListener* buttonListener,
                     ChargingWidgetListener* chargingListener);
  // The "high" art set: absolute places.
  void createGameGuiHigh(ScreenBase* screen, int locationKind, kge::ButtonListener* buttonListener,
                         ChargingWidgetListener* chargingListener);

  // Raises the interface above everything else, the branch topmost.
  void bringToFront();
  void stopJournalButtonPulse();
  // The button the charging meter stands for: SKIP in a mini-game, HELP elsewhere.
  kge::Button* getChargedButton() const { return skipButton_ ? skipButton_ : helpButton_; }
  // The charged button was used: it stays disabled while the meter fills again.
  void restartCharge();
  // The meter is full: its button works again.
  void chargeFinished();

  InventoryWidgetCarousel* getInventoryCarousel() const { return inventoryCarousel_; }
  kge::Button* getOptionsButton() const { return optionsButton_; }
  kge::Button* getHelpButton() const { return helpButton_; }
  kge::Button* getSkipButton() const { return skipButton_; }
  ChargingWidget* getChargingWidget() const { return chargingWidget_; }
  JournalButton* getJournalButton() const { return journalButton_; }
  ImageWidget* getLeftStatue() const { return leftStatue_; }
  ImageWidget* getRightStatue() const { return rightStatue_; }
  ImageWidget* getBranchImage() const { return branchImage_; }

  struct Layout;

 private:
  void build(const Layout& layout, ScreenBase* screen, int locationKind, kge::ButtonListener* buttonListener,
             ChargingWidgetListener* chargingListener);

  // Not owned: the screen deletes them.
  InventoryWidgetCarousel* inventoryCarousel_ = nullptr;
  kge::Button* optionsButton_ = nullptr;
  kge::Button* helpButton_ = nullptr;
  kge::Button* skipButton_ = nullptr;
  ChargingWidget* chargingWidget_ = nullptr;
  JournalButton* journalButton_ = nullptr;
  ImageWidget* leftStatue_ = nullptr;
  ImageWidget* rightStatue_ = nullptr;
  ImageWidget* branchImage_ = nullptr;
};

#endif
