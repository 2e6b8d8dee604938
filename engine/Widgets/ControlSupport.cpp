/*
 * Helpers shared by the textured controls: reading common XML attributes, finding textures,
 * testing picture pixels, and drawing at a chosen depth. A null texture counts as size 0 and as
 * transparent everywhere, so controls need no checks of their own for these.
 */
#include "Widgets/ControlSupport.h"

#include <tinyxml.h>

#include "GLTexture.h"
#include "Graphics.h"
#include "Image.h"
#include "ResourceManager.h"
#include "ScreenBase.h"
#include "Texture.h"
#include "Widgets/Widget.h"
#include "Widgets/WidgetManager.h"

namespace kge {

ControlAttributes readControlAttributes(const TiXmlElement& element) {
  // An absent attribute leaves the default of ControlAttributes in place.
  ControlAttributes attributes;
  element.QueryIntAttribute("id", &attributes.id);
  element.QueryIntAttribute("layer", &attributes.layer);
  element.QueryIntAttribute("x", &attributes.x);
  element.QueryIntAttribute("y", &attributes.y);
  element.QueryIntAttribute("entryFadeDuration", &attributes.entryFadeDuration);
  return attributes;
}

Texture* resolveControlTexture(ResourceManager* resources, const std::string& path) {
  if (!resources) return nullptr;
  // Textures registered with the manager win over the shared ones looked up by path.
  if (Texture* registered = resources->getTexture(path)) return registered;
  return GLTexture::getShared(path, resources);
}

int textureWidth(Texture* texture) { return texture ? texture->getWidth() : 0; }

int textureHeight(Texture* texture) { return texture ? texture->getHeight() : 0; }

bool isOpaqueAt(Texture* texture, int x, int y) {
  if (!texture || x < 0 || y < 0 || x >= texture->getWidth() || y >= texture->getHeight()) return false;
  Image* image = texture->getImage();
  // The image is checked separately, as its size may differ from the texture's.
  if (!image || x >= image->getWidth() || y >= image->getHeight()) return false;
  return image->getPixel(x, y).a > 0;
}

// True for every positive layer, even if no manager was found to queue the control.
bool queueForOverlay(Widget* control, int overlayLayer, ScreenBase* owner) {
  if (overlayLayer <= 0) return false;
  WidgetManager* manager = owner ? owner->getWidgetManager() : control->getWidgetManager();
  if (manager) manager->addOverlayEntry(control, overlayLayer);
  return true;
}

// Restores the previous depth when the scope ends, on early returns too.
DepthScope::DepthScope(Graphics* graphics, int depth) : graphics_(graphics), savedDepth_(graphics->getDepth()) {
  graphics_->setDepth(depth);
}

DepthScope::~DepthScope() { graphics_->setDepth(savedDepth_); }

}  // namespace kge
