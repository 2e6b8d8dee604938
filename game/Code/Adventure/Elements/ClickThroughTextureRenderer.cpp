/*
 * Draws like a simple texture; its constructor marks an Item as click-through and leaves other
 * kinds of element unchanged.
 */
#include "Adventure/Elements/ClickThroughTextureRenderer.h"

#include "LocationElements/Item.h"

ClickThroughTextureRenderer::ClickThroughTextureRenderer(ActiveElement* element) : SimpleTextureRenderer(element) {
  if (Item* item = dynamic_cast<Item*>(element)) item->setClickThrough(true);
}

ActiveElementRenderer* ClickThroughTextureRenderer::create(ActiveElement* element) {
  return new ClickThroughTextureRenderer(element);
}
