#ifndef KGE_WIDGETS_IMAGE_WIDGET_H
#define KGE_WIDGETS_IMAGE_WIDGET_H

#include <string>

#include "Color.h"
#include "Widgets/Widget.h"

class ResourceManager;
class Texture;
class TiXmlElement;

// One texture drawn at the widget's position, always at its own size; the widget's width
// and height only serve the hit test.
class ImageWidget : public Widget {
 public:
  // Bounds (x, y, texture size), or (x, y, 0, 0) when noSize is true.
  ImageWidget(Texture* texture, int x, int y, bool noSize, int id);
  ImageWidget(Texture* texture, int x, int y, int width, int height, int id);

  // "textureFilename" (folder + name, shared through resources), "x", "y", "width",
  // "height", "mimialSize", "id". Null without a file name, element or registry.
  static ImageWidget* createFromXml(const TiXmlElement* element, ResourceManager* resources,
                                    const std::string& folder);

  void render(Graphics* graphics, ScreenBase* owner) override;

  int getId() const { return id_; }
  Texture* getTexture() const { return texture_; }
  void setColor(const Color& color) { color_ = color; }
  const Color& getColor() const { return color_; }

 private:
  Color color_{255, 255, 255, 255};  // the draw colour
  Texture* texture_;                 // shared, never deleted here; null draws nothing
  int id_;
};

#endif
