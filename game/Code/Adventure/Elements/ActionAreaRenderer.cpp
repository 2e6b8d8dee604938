/*
 * Builds an action area's label and decorations in init and draws them over one another in render.
 * init resolves the element to an area, chooses the label font and text, adds sparkles for certain
 * targets, then reads the asset file and sets up an animation, a strip or sparkles from it. update
 * advances the strip and the sparkles, while the key-frame animation is started on the screen
 * under the area's id and only drawn from here. Until init has found an area, render returns at
 * once.
 */
#include "Adventure/Elements/ActionAreaRenderer.h"

#include <vector>

#include "Adventure/Elements/ElementAsset.h"
#include "Adventure/Elements/XmlAnimationDrawing.h"
#include "Animation.h"
#include "Animation/Animation2D.h"
#include "Animation/AnimationPlayer.h"
#include "ApplicationConfig.h"
#include "Assert.h"
#include "Font.h"
#include "GLTexture.h"
#include "GameApp.h"
#include "Graphics.h"
#include "KGEBridge/AdventureScreenBase.h"
#include "LabelManager.h"
#include "LocationElements/ActionArea.h"
#include "ResourceManager.h"
#include "System/ResourceHandles.h"
#include "System/ResourceLists.h"
#include "Widgets/SparkleEffect.h"

// The offsets are twice the configured size, so a width of 1024 gives 2048. The label font global
// is read here, at construction; if it is still null, getLabelFont falls back to the default font.
ActionAreaRenderer::ActionAreaRenderer(ActiveElement* element)
    : ActiveElementRenderer(element),
      animationOffsetX_(2.0f * ApplicationConfig::getSingleton()->getWidth()),
      animationOffsetY_(2.0f * ApplicationConfig::getSingleton()->getHeight()),
      labelFont_(g_FONT_TIMES_14) {}

ActionAreaRenderer::~ActionAreaRenderer() {
  delete strip_;
  delete sparkles_;
}

ActiveElementRenderer* ActionAreaRenderer::create(ActiveElement* element) { return new ActionAreaRenderer(element); }

Font* ActionAreaRenderer::getLabelFont() const { return labelFont_ ? labelFont_ : g_FONT_CENT_SCHOOL; }

// The new effect is complete before the old one is deleted, and a missing first texture returns
// early, leaving the present sparkles as they were.
void ActionAreaRenderer::makeSparkles(AdventureScreenBase* screen, int first, int second, int third, bool inBursts,
                                      int count) {
  ResourceManager* resources = screen->getResourceManager();
  Texture* spanTexture = getSparkleTexture(resources, first);
  if (!spanTexture) return;
  std::vector<Texture*> textures{spanTexture, getSparkleTexture(resources, second)};
  // A third number of 0 means an effect with two textures.
  if (third > 0) textures.push_back(getSparkleTexture(resources, third));
  SparkleEffect* sparkles =
      new SparkleEffect(area_->getX(), area_->getY(), area_->getWidth() - spanTexture->getWidth(),
                        area_->getHeight() - spanTexture->getHeight(), inBursts, 500);
  sparkles->init(count, false, textures);
  delete sparkles_;
  sparkles_ = sparkles;
}

void ActionAreaRenderer::initXmlAnimation(AdventureScreenBase* screen, const XmlAnimationAsset& asset) {
  int posX = asset.posX;
  int posY = asset.posY;
  // Each half is cut to a whole number before subtracting: an area 300 wide and an animation 101
  // wide give 150 - 50 = 100.
  if (asset.hasSize) {
    // Centred in the area instead.
    posX = static_cast<int>(area_->getWidth() * 0.5) - static_cast<int>(asset.width * 0.5);
    posY = static_cast<int>(area_->getHeight() * 0.5) - static_cast<int>(asset.height * 0.5);
  }
  displayMode_ = asset.displayMode;
  const int id = area_->getId();
  // An animation already present under this id is reused; otherwise it is loaded and looked up a
  // second time.
  xmlAnimation_ = findAnimation(screen, id);
  if (!xmlAnimation_) {
    screen->loadAnimation(id, asset.fileName);
    xmlAnimation_ = findAnimation(screen, id);
  }
  // The start position includes the same offsets that render later passes to drawXmlAnimation, so
  // both places have to change together.
  screen->playAnimation(id, area_->getLayer(), static_cast<int>(animationOffsetX_) + posX,
                        static_cast<int>(animationOffsetY_) + posY);
}

void ActionAreaRenderer::init(AdventureScreenBase* screen, const std::string& locationPath) {
  // The cast gives null for another kind of element, and area_ then stays null.
  area_ = dynamic_cast<ActionArea*>(element_);
  if (!area_ || !screen) return;
  const int id = area_->getId();
  if (id >= 4036 && id <= 4039) labelFont_ = g_FONT_KUERST_16;
  if (!area_->getLabel().empty() && g_app) labelText_ = g_app->getGameMessages()->getLabel(area_->getLabel());
  const int target = area_->getLocationId();
  // Both ends of the range count. This runs before the asset check, so such areas sparkle even
  // when they name no asset file.
  if (target >= 1000 && target <= 1999) makeSparkles(screen, 1, 2, 3, false, 6);

  if (area_->getOverParticle().empty()) return;
  ElementAsset asset;
  const ElementAsset::LoadResult result = asset.load(locationPath + area_->getOverParticle());
  if (result == ElementAsset::FILE_NOT_LOADED) {
    KGE_ASSERT(false && "Error loading animation element particle xml.");
    return;
  }
  if (result == ElementAsset::NO_ROOT) {
    KGE_ASSERT(false && "Error reading AnimationElement xml node.");
    return;
  }
  switch (asset.particleType) {
    case ElementAsset::XML_ANIMATION:
      if (asset.hasXmlAnimation) initXmlAnimation(screen, asset.xmlAnimation);
      break;
    case ElementAsset::STRIP_ANIMATION:
      if (asset.hasStrip) {
        const StripAsset& s = asset.strip;
        Texture* texture = new GLTexture(s.textureFileName.c_str(), nullptr);
        // The texture goes to the screen's resource manager; the destructor deletes the strip but
        // not the texture.
        screen->getResourceManager()->appendTexture(texture);
        strip_ = new Animation(texture, s.frameWidth, s.frameHeight, s.numColumns, s.numRows, s.frameCount,
                               s.frameDuration, 1);
        strip_->mode_ = Animation::MODE_WRAP;
        stripRect_ = Rect(s.posX, s.posY, s.frameWidth, s.frameHeight);
      }
      break;
    case ElementAsset::SPARKLES:
      // These replace sparkles made above for the target id, as makeSparkles keeps one effect at a
      // time.
      makeSparkles(screen, 4, 2, 0, true, 5);
      break;
    default:
      break;
  }
}

void ActionAreaRenderer::update(int elapsedMs) {
  if (strip_) strip_->update(elapsedMs);
  if (sparkles_) sparkles_->update(elapsedMs, nullptr);
}

void ActionAreaRenderer::render(Graphics* graphics) {
  if (!area_ || !graphics) return;
  const Color white(255, 255, 255, 255);
  Font* font = getLabelFont();
  if (!area_->getLabel().empty() && font) {
    font->drawTextInRect(graphics, Rect(0, 0, area_->getWidth(), area_->getHeight()), labelText_, white, 2, 2,
                         false);
  }
  if (strip_) strip_->render(graphics, Point(stripRect_.x, stripRect_.y), white, 1.0f, 1.0f);
  if (sparkles_) sparkles_->render(graphics, nullptr);
  // In mode 1 the pointer only reveals the animation: it was started in init and is not restarted
  // on entering the area.
  if (xmlAnimation_ && (displayMode_ != 1 || area_->isMouseOver())) {
    drawXmlAnimation(graphics, xmlAnimation_, animationOffsetX_, animationOffsetY_);
  }
}
