#ifndef KRV_ADVENTURE_ELEMENTS_SIMPLE_TEXTURE_RENDERER_H
#define KRV_ADVENTURE_ELEMENTS_SIMPLE_TEXTURE_RENDERER_H

#include "BaseClases/ActiveElementRenderer.h"
#include "Color.h"

class Texture;

// Draws an item's picture in the item's colour. Elements of another kind draw nothing.
class SimpleTextureRenderer : public ActiveElementRenderer {
 public:
  explicit SimpleTextureRenderer(ActiveElement* element);
  ~SimpleTextureRenderer() override = default;

  void render(Graphics* graphics) override;
  void update(int elapsedMs) override;
  // Loads locationPath + the item's image into the screen's resources and gives it to the
  // item too (its pixel hit test and the find-list effects use it).
  void init(AdventureScreenBase* screen, const std::string& locationPath) override;

  static ActiveElementRenderer* create(ActiveElement* element);

  Texture* getTexture() const { return texture_; }
  const Color& getColour() const { return colour_; }

 protected:
  Texture* texture_ = nullptr;  // owned by the screen's ResourceManager; null until init
  Color colour_;                // opaque white until init
};

#endif
