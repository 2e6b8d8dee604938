#ifndef KRV_MINIGAMES_MINI_GAME_BASE_H
#define KRV_MINIGAMES_MINI_GAME_BASE_H

#include <string>

#include "BaseClases/AdventureLocation.h"
#include "Menus/OptionsMenuListener.h"
#include "ScreenBase.h"
#include "Widgets/ButtonListener.h"
#include "Widgets/ChargingWidgetListener.h"
#include "Widgets/MessageDialogSimpleListener.h"

class Buffer;
class GameGuiCreator;
class Texture;
class TiXmlDocument;
class TiXmlElement;

// What both puzzles share: a journey location shown as a screen, with the mini-game
// interface (options, help, journal, a SKIP button that charges first), the tutorial
// dialog on the first visit, the held item drawn at the pointer, and the exits back to the
// location the player came from.
class MiniGameBase : public ScreenBase,
                     public AdventureLocation,
                     public MessageDialogSimpleListener,
                     public kge::ButtonListener,
                     public ChargingWidgetListener,
                     public OptionsMenuListener {
 public:
  static constexpr int kExitSolved = 1500;      // solved, or skipped after charging
  static constexpr int kExitOutside = 1502;     // a click beside the board
  static constexpr int kExitMainMenu = 1503;    // the options menu's main-menu choice
  static constexpr int kTutorialDialogId = 4000;
  static constexpr int kFadeMs = 400;

  MiniGameBase(int locationId, const std::string& fileName);
  ~MiniGameBase() override;

  void onAppExit() override;
  void loadResources() override;
  void init() override;
  void renderOverWidgets(Graphics* graphics) override;
  void onEnterFinished() override;
  void onLeaveFinished(int exitCode) override;
  // Leaves with the code once the fade-out has run; a code asked for before the screen has
  // entered is kept and acted on when the entry ends.
  virtual void exitWithCode(int code);

  void onMouseUp(MouseEvent* event) override;

  void loadFromXml(const std::string& fileName) override { (void)fileName; }
  void save(Buffer& buffer) override;
  void load(Buffer& buffer) override;

  void onMessageDialogClosed(int dialogId, int result) override;
  void onButton(int buttonId, int event) override;
  void onChargedButtonUsed() override;
  void onChargingFinished(int mode) override;
  void onQuitToMainMenu() override;

  void showTutorial();
  void showDialog(const std::string& message, const std::string& title);

  int getCameFromLocationId() const { return cameFromLocationId_; }
  bool isTutorialShown() const { return tutorialShown_; }
  const std::string& getFileName() const { return fileName_; }
  const std::string& getLabelDataContainer() const { return labelDataContainer_; }
  GameGuiCreator* getGui() const { return gui_; }
  int getPendingExitCode() const { return pendingExitCode_; }
  bool isEntered() const { return entered_; }

 protected:
  // Loads the puzzle's file into the document and returns its "Game" root, or null after the
  // report; the root's "labelDataContainer" is read on the way.
  TiXmlElement* openGameFile(TiXmlDocument& document, const std::string& file);
  // The texture of the root's picture attribute under its "imagePath", or null when empty.
  Texture* gameTexture(const TiXmlElement* root, const char* attribute);
  // The solved or skipped game: the profile variable named by the game file becomes true.
  void markDone();
  void disableSkipAndCharge();

  int cameFromLocationId_ = -1;
  bool tutorialShown_ = false;
  std::string fileName_;
  std::string journeyFileName_;     // the file the journey named; used when a saved one is bad
  bool savedStateRejected_ = false;  // the last load found no usable record: start afresh
  std::string tutorialMessageLabel_;
  std::string labelDataContainer_;
  GameGuiCreator* gui_ = nullptr;  // owned; its widgets belong to the screen
  int pendingExitCode_ = -1;       // an exit asked for before the entry ended
  bool entered_ = false;
};

// Pushes the journal screen over the current one; the caller does not wait for it.
void openJournalScreen();

#endif
