#ifndef KRV_SCREENS_QUIT_DIALOG_SCREEN_H
#define KRV_SCREENS_QUIT_DIALOG_SCREEN_H

#include "ScreenBase.h"
#include "Widgets/DialogListener.h"

class MyApp;

// Asks the player to confirm quitting, with the dialog file of the "QuitDialog" role:
// its button 102 ends the game once the dialog has closed, 103 takes the screen away.
class QuitDialogScreen : public ScreenBase, public kge::DialogListener {
 public:
  static const int kQuitButton = 102;
  static const int kBackButton = 103;

  // Marks the application's quit dialog as shown, so no second one is pushed.
  explicit QuitDialogScreen(MyApp* app);
  ~QuitDialogScreen() override;

  void loadResources() override {}
  // Adds the dialog. One that cannot be answered (its file or its open animation did
  // not load, or a button is missing) would swallow every input for good: the game
  // quits at once instead.
  void init() override;
  void onLeaveFinished(int exitCode) override;
  void onDialog(int dialogId, int event, kge::Dialog* dialog) override;

 private:
  MyApp* app_;  // not owned
};

#endif
