/*
 * Advances the entry fade and picks the drawing pass: when queueForOverlay returns true, render
 * stops and leaves draw to renderOverlay.
 */
#include "Widgets/TexturedControl.h"

#include "Widgets/ControlSupport.h"

namespace kge {

void TexturedControl::update(int dt, ScreenBase* owner) {
  (void)owner;
  entryFade_.update(dt);
}

void TexturedControl::render(Graphics* graphics, ScreenBase* owner) {
  if (queueForOverlay(this, overlayLayer_, owner)) return;
  draw(graphics);
}

void TexturedControl::renderOverlay(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  DepthScope depth(graphics, overlayLayer_);
  draw(graphics);
}

}  // namespace kge
