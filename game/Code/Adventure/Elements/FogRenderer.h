#ifndef KRV_ADVENTURE_ELEMENTS_FOG_RENDERER_H
#define KRV_ADVENTURE_ELEMENTS_FOG_RENDERER_H

#include "BaseClases/ActiveElementRenderer.h"

class FogWidget;

// Drifting fog over a scene, from the `XMLFog` of an animated element's asset file.
class FogRenderer : public ActiveElementRenderer {
 public:
  explicit FogRenderer(ActiveElement* element);
  ~FogRenderer() override;

  void render(Graphics* graphics) override;
  void update(int elapsedMs) override;
  void init(AdventureScreenBase* screen, const std::string& locationPath) override;

  static ActiveElementRenderer* create(ActiveElement* element);

  FogWidget* getFogWidget() const { return fogWidget_; }

 private:
  FogWidget* fogWidget_ = nullptr;  // owned
};

#endif
