/*
 * Decides clicks by the alpha of the picture pixel under the pointer, or by the widget's bounds
 * when that test is off, and reports the release with its index.
 */
#include "Widgets/ClickableImageWidget.h"

#include "Assert.h"
#include "Image.h"
#include "Texture.h"
#include "Widgets/ClickableImageWidgetListener.h"

ClickableImageWidget::ClickableImageWidget(Texture* texture, int index, ClickableImageWidgetListener* listener)
    : ImageWidget(texture, 0, 0, false, -1), index_(index), listener_(listener) {
  KGE_ASSERT(listener_ && "ERROR: Listener can't be NULL!!!");
  // Its pixels decide every click.
  if (texture) texture->keepImage();
}

void ClickableImageWidget::onMouseUp(MouseEvent* event) {
  (void)event;
  if (listener_) listener_->onImageClicked(index_);
}

bool ClickableImageWidget::contains(int x, int y) const {
  if (!alphaHitTest_) return Widget::contains(x, y);
  const Texture* texture = getTexture();
  if (!texture) return false;
  // Widget-relative pixel: with bounds_.x at 100, x 130 tests column 30.
  const int lx = x - bounds_.x;
  const int ly = y - bounds_.y;
  if (lx < 0 || ly < 0 || lx >= texture->getWidth() || ly >= texture->getHeight()) return false;
  // Without kept pixels nothing can be hit.
  if (!texture->hasImage()) return false;
  return texture->getImage()->getPixel(lx, ly).a > 0;
}
