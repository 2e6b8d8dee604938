// The sample quit dialog (tests/data/content/Config/QuitDialog.xml) on a screen: it plays its open
// animation over the dimmed scene, then shows its texts, its check box and its two buttons;
// a click on the check box toggles it without a dialog event, a click on "No" closes it,
// and the owner hears 2, 1, 2, 3 with the result 2. The picture of the open dialog is kept
// as quit_dialog_open.bmp in the test output folder.

#include <string>

#include "AngelFont.h"
#include "CaptureChecks.h"
#include "Color.h"
#include "EngineTestApp.h"
#include "Harness.h"
#include "LabelManager.h"
#include "ResourceManager.h"
#include "Scenario.h"
#include "TestScreen.h"
#include "Widgets/CheckBox.h"
#include "Widgets/Dialog.h"
#include "Widgets/DialogListener.h"
#include "Widgets/WidgetManager.h"

namespace {

using capture_checks::near;
using capture_checks::saveCapture;

class DialogOwner : public kge::DialogListener {
 public:
  explicit DialogOwner(HarnessLog& log) : log_(log) {}
  void onDialog(int dialogId, int event, kge::Dialog* dialog) override {
    std::string line = "quit: dialog id=" + std::to_string(dialogId) + " event=" + std::to_string(event);
    if (event == kge::DialogListener::CLOSED) line += " result=" + std::to_string(dialog->getResult());
    log_.add(line);
  }

 private:
  HarnessLog& log_;
};

}  // namespace

KGE_HARNESS_SCENARIO(quit_dialog) {
  HarnessLog& log = harness.log();
  EngineTestApp& app = harness.engineApp();
  app.getGameMessages()->load("tests/data/content/Config/Labels.xml");
  app.getResourceManager()->addFont("CentSchool", new AngelFont("tests/data/content/Fonts/CentSchool.fnt"));

  auto* screen = new TestScreen("scene", log, Color(30, 90, 160, 255));
  app.pushScreen(screen);
  harness.runUntil(50);

  DialogOwner owner(log);
  auto* dialog = new kge::Dialog(&owner, "tests/data/content/Config/QuitDialog.xml", app.getResourceManager(), -1);
  harness.expect(dialog->getId() == 100, "the dialog takes its id from the file");
  harness.expect(dialog->getChildren().size() == 5, "two labels, a check box and two buttons are read");
  screen->addWidget(dialog);
  harness.expect(log.contains("quit: dialog id=100 event=2"), "attaching starts the open animation");

  // Open animation (400 ms), then the children's entry fades (300 ms).
  harness.runUntil(1000);
  harness.expect(log.contains("quit: dialog id=100 event=1"), "the dialog is open once its animation ended");
  harness.expect(harness.captureFrame(), "a frame of the open dialog is captured");
  saveCapture(harness.capture(), harness.width(), harness.height(), "quit_dialog_open.bmp");
  // The scene (30, 90, 160) behind a black wall of alpha 160.
  harness.expect(near(harness.capturedPixel(20, 20), 11, 33, 59, 6), "the scene behind the dialog is dimmed");
  // The frame's top band, between the label and the border.
  harness.expect(near(harness.capturedPixel(300, 275), 118, 88, 58, 12), "the frame is drawn at the dialog rectangle");
  // Inside the "No" button (x 518, y 444), left of its caption.
  harness.expect(near(harness.capturedPixel(530, 455), 85, 104, 163, 20), "the No button is drawn");

  // The check box toggles and the dialog tells nothing.
  auto* box = dynamic_cast<kge::CheckBox*>(dialog->getChild(20));
  harness.click(1020, 332, 396);
  harness.runUntil(1100);
  harness.expect(box && box->isChecked(), "a click on the check box checks it");
  harness.expect(log.count("quit: dialog") == 2, "the check box reports nothing to the owner");

  // Hover, then press "No": the dialog closes at once and reports after its close animation.
  harness.mouseMove(1120, 618, 469);
  harness.click(1200, 618, 469);
  harness.runUntil(1250);
  harness.expect(log.count("quit: dialog id=100 event=2") == 2, "the press starts the close animation");
  harness.runUntil(1800);
  const int opened = log.find("quit: dialog id=100 event=1");
  const int closing = log.find("quit: dialog id=100 event=2", opened);
  const int closed = log.find("quit: dialog id=100 event=3 result=2");
  harness.expect(opened > 0 && closing > opened && closed > closing, "events arrive as 2, 1, 2, 3 with result 2");
  harness.expect(log.count("scene: widget down") == 0, "no click went through the dialog to the scene");

  bool stillThere = false;
  for (Widget* widget : screen->getWidgets()) stillThere = stillThere || widget == dialog;
  harness.expect(!stillThere, "the dialog took itself off the screen");
  harness.expect(screen->getWidgetManager()->getWidgets().size() == 1, "only the screen's own widget is left");
}
