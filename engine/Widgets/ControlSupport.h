#ifndef KGE_WIDGETS_CONTROL_SUPPORT_H
#define KGE_WIDGETS_CONTROL_SUPPORT_H

#include <string>

class Graphics;
class ResourceManager;
class ScreenBase;
class Texture;
class TiXmlElement;
class Widget;

// Pieces shared by the textured controls (Button, CheckBox, Slider) and their loaders.
namespace kge {

// The attributes every control element has.
struct ControlAttributes {
  int id = -1;
  int layer = 0;  // the overlay layer
  int x = 0;
  int y = 0;
  int entryFadeDuration = 500;
};

// "id", "layer", "x", "y" and "entryFadeDuration", each at its default when absent.
ControlAttributes readControlAttributes(const TiXmlElement& element);

// The texture registered under path in resources; when none is, a new one is loaded from
// path and registered there. Null without a registry.
Texture* resolveControlTexture(ResourceManager* resources, const std::string& path);

// Picture size, 0 for a missing texture.
int textureWidth(Texture* texture);
int textureHeight(Texture* texture);

// Whether the picture's pixel at (x, y) has an alpha above 0; false outside the picture
// and for a missing texture or image.
bool isOpaqueAt(Texture* texture, int x, int y);

// From a control's render: with a positive overlay layer queues the control for the overlay
// pass of its screen's manager (or its own manager without a screen) and returns true;
// the control then draws nothing in the main pass.
bool queueForOverlay(Widget* control, int overlayLayer, ScreenBase* owner);

// Sets the graphics depth value for the lifetime of the scope and restores the old one.
class DepthScope {
 public:
  DepthScope(Graphics* graphics, int depth);
  ~DepthScope();
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;

 private:
  Graphics* graphics_;
  int savedDepth_;
};

}  // namespace kge

#endif
