/*
 * Loads an Item's image in init and draws it tinted at the current origin. If init returns early,
 * texture_ stays null and render draws nothing.
 */
#include "Adventure/Elements/SimpleTextureRenderer.h"

#include "GLTexture.h"
#include "Graphics.h"
#include "KGEBridge/AdventureScreenBase.h"
#include "LocationElements/Item.h"
#include "ResourceManager.h"

namespace {

// The item keeps -1 for a colour byte it was not given: its low byte is 255.
uint8_t lowByte(int value) { return static_cast<uint8_t>(value & 0xFF); }

}  // namespace

SimpleTextureRenderer::SimpleTextureRenderer(ActiveElement* element) : ActiveElementRenderer(element) {}

ActiveElementRenderer* SimpleTextureRenderer::create(ActiveElement* element) {
  return new SimpleTextureRenderer(element);
}

void SimpleTextureRenderer::init(AdventureScreenBase* screen, const std::string& locationPath) {
  Item* item = dynamic_cast<Item*>(element_);
  if (!item || !screen) return;
  // The colour is copied once, so a later change to the item's colour does not reach the drawing.
  colour_ = Color(lowByte(item->getR()), lowByte(item->getG()), lowByte(item->getB()), lowByte(item->getA()));
  texture_ = new GLTexture((locationPath + item->getImage()).c_str(), nullptr);
  screen->getResourceManager()->appendTexture(texture_);
  item->setTexture(texture_);
}

void SimpleTextureRenderer::update(int elapsedMs) { (void)elapsedMs; }

void SimpleTextureRenderer::render(Graphics* graphics) {
  if (!texture_ || !graphics) return;
  // Drawn at 0, 0: the caller must already have translated to the element's position.
  graphics->drawTexture(0, 0, texture_, colour_);
}
