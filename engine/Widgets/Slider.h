#ifndef KGE_WIDGETS_SLIDER_H
#define KGE_WIDGETS_SLIDER_H

#include <string>

#include "Color.h"
#include "Widgets/TexturedControl.h"

class ResourceManager;
class Texture;
class TiXmlElement;

namespace kge {

class SliderListener;

// A horizontal slider: background, the fill up to the thumb's centre, and the thumb. The
// thumb position runs from 0 to the maximum position (pixels); the listener gets it as a
// value 0..1. Dragging follows the pointer only while the left button is held.
class Slider : public TexturedControl {
 public:
  Slider(SliderListener* listener, int id, Texture* background, Texture* fill, Texture* thumb, float thumbPosition,
         float thumbMaxPosition);
  ~Slider() override;

  // From an element with a Texture child ("normal", "fill", "thumb"; paths are folder +
  // name) and "thumbPosition" / "thumbMaxPosition". Null without a Texture child.
  static Slider* initFromXml(SliderListener* listener, const TiXmlElement* element, ResourceManager* resources,
                             const std::string& folder);

  void onAttached() override;
  void onMouseDown(MouseEvent* event) override;
  void onMouseMove(MouseEvent* event) override;
  void onMouseUp(MouseEvent* event) override;
  void onEnabled() override;
  void onDisabled() override;


  // position / maximum; 0 while the maximum is not positive.
  float getValue() const;
  bool isDragging() const { return dragging_; }
  float getThumbPosition() const { return thumbPosition_; }
  float getThumbMaxPosition() const { return thumbMaxPosition_; }
  const Color& getCurrentColor() const { return currentColor_; }

 private:
  void dragTo(int x);
  void endDrag();
  void draw(Graphics* graphics) const override;

  bool dragging_ = false;
  float thumbPosition_;
  float thumbMaxPosition_;
  Color currentColor_{255, 255, 255, 0};
  Color normalColor_{255, 255, 255, 255};
  Color disabledColor_{128, 128, 128, 255};
  Texture* backgroundTexture_;  // shared; null: size 0, nothing drawn
  Texture* fillTexture_;        // shared
  Texture* thumbTexture_;       // shared
  SliderListener* listener_;    // not owned
};

}  // namespace kge

#endif
