#include "VideoClips/StaticImageClip.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdint>

#include "Actions/TinyActionDelay.h"
#include "Actions/TinyActionSequence.h"
#include "Actions/TinyRelIncrementator.h"
#include "Actions/TinySetter.h"
#include "Assert.h"
#include "Color.h"
#include "GLTexture.h"
#include "Graphics.h"
#include "ResourceManager.h"
#include "VideoClips/VideoClipListener.h"
#include "XmlUtils.h"

namespace kge {

namespace {

const float kDefaultFadeIn = 0.3f;
const float kDefaultDisplay = 3.0f;

}  // namespace

StaticImageClip::StaticImageClip(int clipId, VideoClipListener* listener)
    : VideoClip(clipId, listener), ScreenBase("StaticImageClip") {}

StaticImageClip::~StaticImageClip() { delete fadeSequence_; }

VideoClip* StaticImageClip::create(int clipId, VideoClipListener* listener) {
  return new StaticImageClip(clipId, listener);
}

int StaticImageClip::toMilliseconds(float seconds) {
  // In double: a float product would round 0.7f × 1000 up to exactly 700.
  const double ms = static_cast<double>(seconds) * 1000.0;
  // Not a number is no time; beyond the int range (an infinite time) stops at its ends.
  if (std::isnan(ms)) return 0;
  if (ms >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  if (ms <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  return static_cast<int>(ms);
}

void StaticImageClip::load(const std::string& path) {
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, path, TIXML_ENCODING_LEGACY)) {
    KGE_ASSERT(false && "Error reading file.");
    return;
  }
  const TiXmlElement* root = document.FirstChildElement("StaticImageClip");
  if (!root) return;

  const char* folder = root->Attribute("folder");
  const char* fileName = root->Attribute("fileName");
  const std::string pictureName = std::string(folder ? folder : "") + (fileName ? fileName : "");
  texture_ = resourceManager_->getTexture(pictureName);
  if (!texture_) {
    texture_ = new GLTexture(pictureName.c_str(), nullptr);
    resourceManager_->addTexture(pictureName, texture_);
  }

  if (const TiXmlElement* position = root->FirstChildElement("Position")) {
    x_ = 0;
    y_ = 0;
    position->QueryIntAttribute("x", &x_);
    position->QueryIntAttribute("y", &y_);
  }

  float fadeIn = kDefaultFadeIn;
  float display = kDefaultDisplay;
  float fadeOut = kDefaultFadeIn;
  if (const TiXmlElement* duration = root->FirstChildElement("Duration")) {
    duration->QueryFloatAttribute("fadeIn", &fadeIn);
    duration->QueryFloatAttribute("displayTime", &display);
    fadeOut = fadeIn;
    duration->QueryFloatAttribute("fadeOut", &fadeOut);
  }
  fadeInMs_ = toMilliseconds(fadeIn);
  displayMs_ = toMilliseconds(display);
  fadeOutMs_ = toMilliseconds(fadeOut);

  // May run inside the old sequence's last callback (a reused clip): the action
  // contract allows deleting it there.
  delete fadeSequence_;
  fadeSequence_ = new TinyActionSequence(false);
  fadeSequence_->addAction(new TinySetter<int>(&alpha_, 0));
  fadeSequence_->addAction(
      new TinyRelIncrementator<int>(TinyDuration(fadeInMs_), &alpha_, 255, linearEasing, 0.0f));
  fadeSequence_->addAction(new TinyActionDelay(TinyDuration(displayMs_)));
  fadeSequence_->addAction(
      new TinyRelIncrementator<int>(TinyDuration(fadeOutMs_), &alpha_, -255, linearEasing, 0.0f));
}

void StaticImageClip::start() {
  if (!fadeSequence_) {
    KGE_ASSERT(false && "Action is not initialized.");
    return;
  }
  paused_ = false;
  fadeSequence_->start(this, -1);
}

void StaticImageClip::stop() {
  if (!fadeSequence_) {
    KGE_ASSERT(false && "Action is not initialized.");
    return;
  }
  paused_ = true;
  fadeSequence_->stop();
}

void StaticImageClip::onUpdate(int dt) {
  if (paused_) return;
  if (skipRequested_) {
    skipRequested_ = false;
    stop();
    listener_->onClipEvent(id_, VideoClipListener::CLIP_SKIPPED);
    return;
  }
  // The sequence's end may load and restart this very clip: nothing follows the call.
  if (fadeSequence_) fadeSequence_->update(dt);
}

void StaticImageClip::renderUnderWidgets(Graphics* graphics) {
  if (!texture_ || !graphics) return;
  const int alpha = alpha_ < 0 ? 0 : (alpha_ > 255 ? 255 : alpha_);
  graphics->drawTexture(x_, y_, texture_, Color(255, 255, 255, static_cast<uint8_t>(alpha)));
}

void StaticImageClip::onMouseDown(MouseEvent* event) {
  (void)event;
  skipRequested_ = true;
}

void StaticImageClip::actionFinished(int actionId) {
  (void)actionId;
  listener_->onClipEvent(id_, VideoClipListener::CLIP_ENDED);
}

}  // namespace kge
