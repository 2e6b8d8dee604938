#ifndef KGE_WIDGETS_SLIDER_LISTENER_H
#define KGE_WIDGETS_SLIDER_LISTENER_H

namespace kge {

// Values run from 0 at the left stop to 1 at the thumb's maximum position.
class SliderListener {
 public:
  virtual ~SliderListener() = default;
  // On the press and on every drag motion while the left button is held.
  virtual void onSliderMoved(int sliderId, float value) = 0;
  // On the release after a press on the slider.
  virtual void onSliderReleased(int sliderId, float value) = 0;
};

}  // namespace kge

#endif
