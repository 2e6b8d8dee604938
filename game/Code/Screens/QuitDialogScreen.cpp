/*
 * Asks for confirmation through a dialog and turns its result into quitting or going back. The
 * constructor raises the application's shown flag, and init builds and checks the dialog. onDialog
 * waits for the CLOSED event; the back answer lowers the flag and leaves, and onLeaveFinished then
 * takes the screen off the stack.
 */
#include "Screens/QuitDialogScreen.h"

#include "Animation/AnimationPlayer.h"
#include "Log.h"
#include "MyApp.h"
#include "Widgets/Dialog.h"

QuitDialogScreen::QuitDialogScreen(MyApp* app) : ScreenBase(""), app_(app) {
  if (app_) app_->setQuitDialogShown(true);
}

QuitDialogScreen::~QuitDialogScreen() = default;

void QuitDialogScreen::init() {
  auto* dialog = new kge::Dialog(this, app_->getConfigValue("QuitDialog"), app_->getResourceManager(), -1);
  const bool answerable = dialog->getAnimationPlayer() &&
                          dialog->getAnimationPlayer()->getAnimation(kge::Dialog::OPEN_ANIMATION) &&
                          dialog->getChild(kQuitButton) && dialog->getChild(kBackButton);
  if (!answerable) {
    Log().error() << "The quit dialog cannot be shown or answered: quitting at once";
    // The dialog has not been handed to addWidget yet, so it must be deleted here.
    delete dialog;
    app_->setQuitRequested(true);
    app_->setQuit(true);
    return;
  }
  addWidget(dialog);
}

void QuitDialogScreen::onDialog(int dialogId, int event, kge::Dialog* dialog) {
  (void)dialogId;
  if (event != kge::DialogListener::CLOSED || !dialog) return;
  if (dialog->getResult() == kQuitButton) {
    // The loop ends after this frame; the screen stays on the stack.
    app_->setQuitRequested(true);
    app_->setQuit(true);
  } else if (dialog->getResult() == kBackButton) {
    // Lowered at the answer, before the screen itself has been removed.
    app_->setQuitDialogShown(false);
    leave(0, true);
  }
}

void QuitDialogScreen::onLeaveFinished(int exitCode) {
  (void)exitCode;
  // By identity: a pause screen may have come on top meanwhile.
  app_->removeScreen(this);
}
