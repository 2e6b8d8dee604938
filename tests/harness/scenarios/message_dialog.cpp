// The engine's message box with the sample pictures, font and sounds: it dims the screen,
// plays the dialog's open animation, then shows its title, message, check box and button;
// hovering the button plays the hover sound, and its release closes the box, after whose
// close animation the owner hears the result 1.

#include <SDL/SDL.h>

#include <memory>
#include <string>

#include "AngelFont.h"
#include "CaptureChecks.h"
#include "Color.h"
#include "GLTexture.h"
#include "EngineTestApp.h"
#include "Harness.h"
#include "MixSound.h"
#include "ResourceManager.h"
#include "Scenario.h"
#include "TestScreen.h"
#include "Widgets/CheckBox.h"
#include "Widgets/CheckBoxListener.h"
#include "Widgets/MessageDialogSimple.h"
#include "Widgets/MessageDialogSimpleListener.h"
#include "Widgets/SimpleImageButton.h"

namespace {

using capture_checks::near;
using capture_checks::saveCapture;

// Takes both kinds of callback and turns them into log records, whose exact text the scenario
// looks for. It keeps only a reference to the log, which must outlive it.
class BoxOwner : public MessageDialogSimpleListener, public kge::CheckBoxListener {
 public:
  explicit BoxOwner(HarnessLog& log) : log_(log) {}
  void onMessageDialogClosed(int dialogId, int result) override {
    log_.add("message: closed id=" + std::to_string(dialogId) + " result=" + std::to_string(result));
  }
  void onCheckBox(int checkBoxId, bool checked) override {
    log_.add("message: check box " + std::to_string(checkBoxId) + (checked ? " on" : " off"));
  }

 private:
  HarnessLog& log_;
};

}  // namespace

KGE_HARNESS_SCENARIO(message_dialog) {
  HarnessLog& log = harness.log();
  EngineTestApp& app = harness.engineApp();
  ResourceManager* resources = app.getResourceManager();
  auto* font = new AngelFont("tests/data/content/Fonts/CentSchool.fnt");
  resources->addFont("CentSchool", font);
  // The scenario owns this sound and the description gets only a plain pointer, so it must stay
  // alive while the box can play it.
  std::unique_ptr<MixSound> hover(new MixSound("tests/data/content/Sounds/Hover.wav"));

  // A light, even colour, so that the dimming can be measured at a single pixel.
  auto* screen = new TestScreen("scene", log, Color(200, 200, 200, 255));
  app.pushScreen(screen);
  harness.runUntil(50);

  // Lives on the stack and is handed over by address, so the box has to report its closing before
  // the scenario returns.
  BoxOwner owner(log);
  MessageDialogSimple::Description description;
  description.openAnimation = "tests/data/content/Animations/Dialogs/QuitDialogOpen.xml";
  description.closeAnimation = "tests/data/content/Animations/Dialogs/QuitDialogClose.xml";
  description.dialogX = 180;
  description.dialogY = 120;
  description.title = "Notice";
  description.message = "The bridge is out. You will have to find another way across the river.";
  description.messageFont = font;
  description.messageRectX = 30;
  description.messageRectY = 70;
  description.messageRectWidth = 380;
  description.messageRectHeight = 90;
  description.messageAlignment = 2;
  description.titleX = 30;
  description.titleY = 20;
  description.checkBoxOff = GLTexture::getShared("tests/data/content/Images/Widgets/checkbox_normal.png", resources);
  description.checkBoxOn = GLTexture::getShared("tests/data/content/Images/Widgets/checkbox_checked.png", resources);
  // Counted from the dialog's corner: 180 + 30 and 120 + 150 put the check box at (210, 270) on
  // the screen.
  description.checkBoxX = 30;
  description.checkBoxY = 150;
  description.checkBoxCaption = "Don't show again";
  description.buttonNormal = GLTexture::getShared("tests/data/content/Images/Widgets/button_normal.png", resources);
  description.buttonOver = GLTexture::getShared("tests/data/content/Images/Widgets/button_over.png", resources);
  description.buttonFont = font;
  description.buttonCaption = "OK";
  // Unlike the check box, the button is placed in screen coordinates: the dialog's corner isn't
  // added to (300, 318).
  description.buttonX = 300;
  description.buttonY = 318;
  description.buttonHoverSound = hover.get();
  // The 3 is the dialog's id, which comes back in the "closed id=3" record.
  auto* dialog = new MessageDialogSimple(description, &owner, 3);
  dialog->setCheckBoxListener(&owner);
  screen->addWidget(dialog);

  harness.runUntil(700);
  harness.expect(dialog->isContentShown(), "the content shows once the open animation ended");
  // The picture saved below and the pixel read after it both come from this one frame, so it has
  // to be captured first.
  harness.expect(harness.captureFrame(), "a frame of the open box is captured");
  saveCapture(harness.capture(), harness.width(), harness.height(), "message_dialog_open.bmp");
  // The screen (200, 200, 200) under black of alpha 128.
  harness.expect(near(harness.capturedPixel(10, 10), 99, 99, 99, 4), "the whole screen is dimmed");

  // Check box at (210, 270), 32 x 32.
  harness.click(720, 226, 286);
  // The click hit the middle of the box, 210 + 16 and 270 + 16.
  harness.runUntil(800);
  harness.expect(log.contains("message: check box 0 on"), "the check box reports to its listener");

  // The button at (300, 318), 200 x 50.
  harness.mouseMove(820, 400, 343);
  harness.runUntil(840);
  // Without a sound system nothing can play, so the check then passes on its first half.
  harness.expect(app.getSoundSystem() == nullptr || hover->isPlaying(), "hovering the button plays its sound");
  harness.mouseButton(900, true, SDL_BUTTON_LEFT, 400, 343);
  // The button covers 300 to 500 across and 318 to 368 down, so (600, 500) is well outside. The
  // mask keeps the left button held on the way.
  harness.mouseMove(930, 600, 500, SDL_BUTTON(SDL_BUTTON_LEFT));
  harness.mouseButton(960, false, SDL_BUTTON_LEFT, 600, 500);
  harness.runUntil(1000);
  // The result is set by the release at 960, while the owner's call waits for the close animation.
  // That is why the log is checked twice: still empty of it at 1000, filled by 1500.
  harness.expect(dialog->getResult() == 1, "the release of the pressed button closes the box, even off it");
  harness.expect(!log.contains("message: closed"), "the owner is told only after the close animation");
  harness.runUntil(1500);
  harness.expect(log.contains("message: closed id=3 result=1"), "the owner hears the result");
  // Counts over the whole run, so it covers the click on the check box as well as the press on the
  // button.
  harness.expect(log.count("scene: widget down") == 0, "no click went through the box to the scene");
  bool stillThere = false;
  // Only the pointers are compared. The box may no longer exist here, so dialog must not be
  // dereferenced from this point on.
  for (Widget* widget : screen->getWidgets()) stillThere = stillThere || widget == dialog;
  harness.expect(!stillThere, "the box took itself off the screen");
}
