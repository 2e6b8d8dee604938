/*
 * Keeps the inherited texture drawing and adds two methods that switch the inherited overWidgets_
 * flag, without drawing anything themselves.
 */
#include "Adventure/Elements/CollectableItemRenderer.h"

CollectableItemRenderer::CollectableItemRenderer(ActiveElement* element) : SimpleTextureRenderer(element) {}

ActiveElementRenderer* CollectableItemRenderer::create(ActiveElement* element) {
  return new CollectableItemRenderer(element);
}

void CollectableItemRenderer::drawUnderWidgets() { overWidgets_ = false; }

void CollectableItemRenderer::drawOverWidgets() { overWidgets_ = true; }
