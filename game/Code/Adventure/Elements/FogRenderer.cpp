/*
 * Builds a fog widget from an element's asset file and passes the frame calls on to it. init needs
 * an AnimationElement and a screen, and every early return leaves the current widget as it was.
 * Until a widget exists, update and render do nothing.
 */
#include "Adventure/Elements/FogRenderer.h"

#include "Adventure/Elements/ElementAsset.h"
#include "Assert.h"
#include "GLTexture.h"
#include "KGEBridge/AdventureScreenBase.h"
#include "LocationElements/AnimationElement.h"
#include "ResourceManager.h"
#include "Widgets/FogWidget.h"

FogRenderer::FogRenderer(ActiveElement* element) : ActiveElementRenderer(element) {}

FogRenderer::~FogRenderer() { delete fogWidget_; }

ActiveElementRenderer* FogRenderer::create(ActiveElement* element) { return new FogRenderer(element); }

void FogRenderer::init(AdventureScreenBase* screen, const std::string& locationPath) {
  AnimationElement* element = dynamic_cast<AnimationElement*>(element_);
  if (!element || !screen) return;
  ElementAsset asset;
  const ElementAsset::LoadResult result = asset.load(locationPath + element->getFileName());
  if (result == ElementAsset::FILE_NOT_LOADED) {
    KGE_ASSERT(false && "ERROR: FogRenderer - Fog animation file not loaded.");
    return;
  }
  if (result == ElementAsset::NO_ROOT) {
    KGE_ASSERT(false && "ERROR: FogRenderer - xml element \"AnimationElement\" not defined.");
    return;
  }
  if (!asset.hasFog) {
    KGE_ASSERT(false && "ERROR: FogRenderer - xml element \"XMLFog\" not defined.");
    return;
  }
  GLTexture* texture = new GLTexture((locationPath + asset.fog.fogTexture).c_str(), nullptr);
  // The screen's resource manager takes the texture while the widget only gets the pointer, which
  // is why the destructor deletes the widget alone.
  screen->getResourceManager()->appendTexture(texture);
  // A repeated init replaces the earlier widget instead of leaking it.
  delete fogWidget_;
  fogWidget_ = new FogWidget(texture, asset.fog.transitDuration);
}

void FogRenderer::update(int elapsedMs) {
  if (fogWidget_) fogWidget_->update(elapsedMs, nullptr);
}

void FogRenderer::render(Graphics* graphics) {
  if (fogWidget_) fogWidget_->render(graphics, nullptr);
}
