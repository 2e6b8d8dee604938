#ifndef KRV_ADVENTURE_ELEMENTS_CLICK_THROUGH_TEXTURE_RENDERER_H
#define KRV_ADVENTURE_ELEMENTS_CLICK_THROUGH_TEXTURE_RENDERER_H

#include "Adventure/Elements/SimpleTextureRenderer.h"

// A decorative picture (foreground, overlay) that clicks pass through to the elements
// below: it marks its item click-through, so the item's hit test always fails.
class ClickThroughTextureRenderer : public SimpleTextureRenderer {
 public:
  explicit ClickThroughTextureRenderer(ActiveElement* element);
  ~ClickThroughTextureRenderer() override = default;

  static ActiveElementRenderer* create(ActiveElement* element);
};

#endif
