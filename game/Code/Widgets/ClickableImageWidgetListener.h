#ifndef KRV_WIDGETS_CLICKABLE_IMAGE_WIDGET_LISTENER_H
#define KRV_WIDGETS_CLICKABLE_IMAGE_WIDGET_LISTENER_H

// Told by a ClickableImageWidget when a press that began on it is released.
class ClickableImageWidgetListener {
 public:
  virtual ~ClickableImageWidgetListener() = default;
  // id is the widget's index, given at construction.
  virtual void onImageClicked(int id) = 0;
};

#endif
