/*
 * Loads a key-frame animation in init, starts it on the screen under the element's id and draws it
 * in render with the same offsets. The pointer is looked up once, in init, and is not refreshed
 * afterwards.
 */
#include "Adventure/Elements/AnimationPlayerItemRenderer.h"

#include "Adventure/Elements/XmlAnimationDrawing.h"
#include "ApplicationConfig.h"
#include "BaseClases/ActiveElement.h"
#include "KGEBridge/AdventureScreenBase.h"

AnimationPlayerItemRenderer::AnimationPlayerItemRenderer(ActiveElement* element)
    : ActiveElementRenderer(element),
      animationOffsetX_(2.0f * ApplicationConfig::getSingleton()->getWidth()),
      animationOffsetY_(2.0f * ApplicationConfig::getSingleton()->getHeight()) {}

ActiveElementRenderer* AnimationPlayerItemRenderer::create(ActiveElement* element) {
  return new AnimationPlayerItemRenderer(element);
}

void AnimationPlayerItemRenderer::init(AdventureScreenBase* screen, const std::string& locationPath) {
  // With no element or no screen, animation_ stays null and render passes that null on.
  if (!element_ || !screen) return;
  const int id = element_->getId();
  // Both report a screen without an animation player themselves.
  screen->loadAnimation(id, locationPath + element_->getLabel());
  // The lookup goes by id, so it has to come after the load.
  animation_ = findAnimation(screen, id);
  screen->playAnimation(id, element_->getLayer(), static_cast<int>(animationOffsetX_),
                        static_cast<int>(animationOffsetY_));
}

void AnimationPlayerItemRenderer::update(int elapsedMs) { (void)elapsedMs; }

void AnimationPlayerItemRenderer::render(Graphics* graphics) {
  drawXmlAnimation(graphics, animation_, animationOffsetX_, animationOffsetY_);
}
