/*
 * Turns an element's asset file into either a key-frame animation or a sprite strip, and lets
 * callers stop and restart it. init loads the file and, as playing_ starts out true, normally
 * starts the animation at once. Stopping removes the key-frame animation from the player, so the
 * next playAnimation loads it again, whereas a strip is kept and merely stops advancing. playing_,
 * unloaded_ and the stored file name carry this state between the calls.
 */
#include "Adventure/Elements/AnimationRenderer.h"

#include "Adventure/Elements/ElementAsset.h"
#include "Adventure/Elements/XmlAnimationDrawing.h"
#include "Animation.h"
#include "Animation/AnimationPlayer.h"
#include "ApplicationConfig.h"
#include "Assert.h"
#include "GLTexture.h"
#include "KGEBridge/AdventureScreenBase.h"
#include "LocationElements/AnimationElement.h"
#include "RandomGenerator.h"
#include "ResourceManager.h"

AnimationRenderer::AnimationRenderer(ActiveElement* element)
    : ActiveElementRenderer(element),
      animationOffsetX_(2.0f * ApplicationConfig::getSingleton()->getWidth()),
      animationOffsetY_(2.0f * ApplicationConfig::getSingleton()->getHeight()) {}

AnimationRenderer::~AnimationRenderer() { delete strip_; }

ActiveElementRenderer* AnimationRenderer::create(ActiveElement* element) { return new AnimationRenderer(element); }

void AnimationRenderer::init(AdventureScreenBase* screen, const std::string& locationPath) {
  animationElement_ = dynamic_cast<AnimationElement*>(element_);
  if (!animationElement_ || !screen || animationElement_->getFileName().empty()) return;
  ElementAsset asset;
  const ElementAsset::LoadResult result = asset.load(locationPath + animationElement_->getFileName());
  if (result == ElementAsset::FILE_NOT_LOADED) {
    KGE_ASSERT(false && "Error loading animation element particle xml.");
    return;
  }
  if (result == ElementAsset::NO_ROOT) {
    KGE_ASSERT(false && "Error reading AnimationElement xml node.");
    return;
  }
  if (asset.particleType == ElementAsset::XML_ANIMATION && asset.hasXmlAnimation) {
    xmlAnimationFileName_ = asset.xmlAnimation.fileName;
    // An empty name is also how playAnimation and stopAnimation tell that there is no key-frame
    // animation to handle.
    if (xmlAnimationFileName_.empty()) return;
    posX_ = asset.xmlAnimation.posX;
    posY_ = asset.xmlAnimation.posY;
    animationId_ = animationElement_->getId();
    xmlAnimation_ = findAnimation(screen, animationId_);
    if (!xmlAnimation_) {
      screen->loadAnimation(animationId_, xmlAnimationFileName_);
      xmlAnimation_ = findAnimation(screen, animationId_);
    }
    // A stopAnimation call made before init clears playing_, so the animation is then loaded but
    // not started.
    if (playing_) play(screen);
  } else if (asset.particleType == ElementAsset::STRIP_ANIMATION && asset.hasStrip) {
    const StripAsset& s = asset.strip;
    Texture* texture = new GLTexture(s.textureFileName.c_str(), nullptr);
    // The resource manager receives the texture, while the strip itself is deleted by the
    // destructor.
    screen->getResourceManager()->appendTexture(texture);
    scaleX_ = s.scaleX;
    scaleY_ = s.scaleY;
    strip_ = new Animation(texture, s.frameWidth, s.frameHeight, s.numColumns, s.numRows, s.frameCount,
                           s.frameDuration, 1);
    // The grid may hold fewer frames than asked (or none): start inside what it holds.
    if (s.randomFrame && strip_->getFrameCount() > 0) {
      strip_->setFrame(RandomGenerator::getSingleton()->getRandom(strip_->getFrameCount()));
    }
    strip_->mode_ = Animation::MODE_WRAP;
    // The strip is drawn at 0, 0; only the frame size is taken from the asset for this rectangle.
    stripRect_ = Rect(0, 0, s.frameWidth, s.frameHeight);
  }
}

void AnimationRenderer::play(AdventureScreenBase* screen) {
  screen->playAnimation(animationId_, element_->getLayer(), static_cast<int>(animationOffsetX_) + posX_,
                        static_cast<int>(animationOffsetY_) + posY_);
}

void AnimationRenderer::playAnimation(AdventureScreenBase* screen) {
  // The flag is set before the checks, so a strip runs even when there is no screen or key-frame
  // animation.
  playing_ = true;
  if (xmlAnimationFileName_.empty() || !screen) return;
  if (!screen->getAnimationPlayer()) {
    KGE_ASSERT(false && "Animation player is 0.");
    return;
  }
  // After a stop the old pointer is gone, so the animation is loaded and looked up again. Clearing
  // the flag keeps a repeated call from loading it twice.
  if (unloaded_) {
    screen->loadAnimation(animationId_, xmlAnimationFileName_);
    xmlAnimation_ = findAnimation(screen, animationId_);
    unloaded_ = false;
  }
  play(screen);
}

void AnimationRenderer::stopAnimation(AdventureScreenBase* screen) {
  playing_ = false;
  if (xmlAnimationFileName_.empty() || !screen) return;
  unloaded_ = true;
  // The player owns the animation and removes it below, so the pointer is dropped first and render
  // has nothing stale to draw.
  xmlAnimation_ = nullptr;
  AnimationPlayer* player = screen->getAnimationPlayer();
  if (!player) {
    KGE_ASSERT(false && "Animation player is 0.");
  } else {
    player->stop(animationId_);
  }
  if (!player) {
    KGE_ASSERT(false && "Animation player is 0.");
  } else {
    screen->forgetLoadedAnimation(animationId_);
    player->removeAnimation(animationId_, screen);
  }
}

void AnimationRenderer::update(int elapsedMs) {
  // render does not look at playing_, so a stopped strip stays visible on its current frame.
  if (playing_ && strip_) strip_->update(elapsedMs);
}

void AnimationRenderer::render(Graphics* graphics) {
  if (!graphics) return;
  if (strip_) {
    strip_->render(graphics, Point(stripRect_.x, stripRect_.y), Color(255, 255, 255, 255), scaleX_, scaleY_);
  }
  drawXmlAnimation(graphics, xmlAnimation_, animationOffsetX_, animationOffsetY_);
}
