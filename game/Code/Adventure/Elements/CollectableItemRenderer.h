#ifndef KRV_ADVENTURE_ELEMENTS_COLLECTABLE_ITEM_RENDERER_H
#define KRV_ADVENTURE_ELEMENTS_COLLECTABLE_ITEM_RENDERER_H

#include "Adventure/Elements/SimpleTextureRenderer.h"

// An item the player can pick up; the default renderer of every element the categories
// file does not list. The hidden-object scene may draw it once more over its widgets.
class CollectableItemRenderer : public SimpleTextureRenderer {
 public:
  explicit CollectableItemRenderer(ActiveElement* element);
  ~CollectableItemRenderer() override = default;

  // Clears and sets the over-widgets flag.
  virtual void drawUnderWidgets();
  virtual void drawOverWidgets();

  static ActiveElementRenderer* create(ActiveElement* element);
};

#endif
