/*
 * Looks up a screen's key-frame animation and draws it shifted by an offset.
 */
#include "Adventure/Elements/XmlAnimationDrawing.h"

#include "Animation/Animation2D.h"
#include "Animation/AnimationPlayer.h"
#include "Graphics.h"
#include "KGEBridge/AdventureScreenBase.h"

Animation2D* findAnimation(const AdventureScreenBase* screen, int animationId) {
  if (!screen || !screen->getAnimationPlayer()) return nullptr;
  return screen->getAnimationPlayer()->getAnimation(animationId);
}

void drawXmlAnimation(Graphics* graphics, Animation2D* animation, float offsetX, float offsetY) {
  if (!graphics || !animation) return;
  graphics->translate(-offsetX, -offsetY);
  // The opposite translations around this call restore the caller's origin without a matrix push,
  // so they must use the same offsets.
  animation->renderAtPosition(graphics);
  graphics->translate(offsetX, offsetY);
}
