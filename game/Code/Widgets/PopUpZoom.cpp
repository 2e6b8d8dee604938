/*
 * Moves a pop-up's scale with an action that writes straight into scale_, while the wall fades
 * beside it on its own. makeWall has to come before start for the wall to take part, and update
 * advances both.
 */
#include "Widgets/PopUpZoom.h"

#include "Actions/TinyActionDelay.h"
#include "Actions/TinyActionSequence.h"
#include "Actions/TinyRelIncrementator.h"
#include "ApplicationConfig.h"
#include "Color.h"
#include "Graphics.h"
#include "Widgets/ColorWall.h"

PopUpZoom::PopUpZoom(int settleMs) : settleMs_(settleMs) {}

PopUpZoom::~PopUpZoom() {
  delete action_;
  delete wall_;
}

void PopUpZoom::makeWall() {
  if (wall_) return;
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  wall_ = new kge::ColorWall(0, Color(0, 0, 0, kWallAlpha), kZoomMs);
  wall_->setRect(0, 0, config->getWidth(), config->getHeight());
}

// The change is taken from the current scale, so a close that interrupts an opening at 0.4 runs by
// -0.4 and still ends at 0.
void PopUpZoom::start(int mode, kge::ActionListener* listener) {
  if (action_) {
    if (action_->isRunning()) action_->stop();
    delete action_;
    action_ = nullptr;
  }
  float delta = 0.0f;
  if (mode == MODE_OPEN) {
    delta = 1.0f - scale_;
    if (wall_) wall_->fadeOut();
  } else {
    delta = -scale_;
    if (wall_) wall_->fadeIn();
  }
  TinyAction* zoom = new TinyRelIncrementator<float>(TinyDuration(kZoomMs), &scale_, delta, linearEasing, 1.0f);
  // The delay follows the zoom in one sequence, so with settleMs_ at 200 the end comes after 500
  // ms.
  if (settleMs_ > 0) {
    TinyActionSequence* sequence = new TinyActionSequence(false);
    sequence->addAction(zoom);
    sequence->addAction(new TinyActionDelay(TinyDuration(settleMs_)));
    zoom = sequence;
  }
  action_ = zoom;
  action_->start(listener, mode);
}

void PopUpZoom::update(int dt, ScreenBase* owner) {
  if (action_ && action_->isRunning()) action_->update(dt);
  if (wall_) wall_->update(dt, owner);
}

void PopUpZoom::renderWall(Graphics* graphics, ScreenBase* owner) {
  if (!wall_) return;
  graphics->pushMatrix();
  graphics->loadIdentity();
  wall_->render(graphics, owner);
  graphics->popMatrix();
}
