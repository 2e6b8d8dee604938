#ifndef KRV_WIDGETS_CLICKABLE_IMAGE_WIDGET_H
#define KRV_WIDGETS_CLICKABLE_IMAGE_WIDGET_H

#include "Widgets/ImageWidget.h"

class ClickableImageWidgetListener;

// An image that reports a click on one of its opaque pixels; transparent pixels let the
// press pass on to whatever lies below.
class ClickableImageWidget : public ImageWidget {
 public:
  ClickableImageWidget(Texture* texture, int index, ClickableImageWidgetListener* listener);

  void onMouseUp(MouseEvent* event) override;
  bool contains(int x, int y) const override;

  int getIndex() const { return index_; }
  void setAlphaHitTest(bool alphaHitTest) { alphaHitTest_ = alphaHitTest; }

 private:
  int index_;
  bool alphaHitTest_ = true;
  ClickableImageWidgetListener* listener_;  // not owned
};

#endif
