/*
 * Fills a rectangle with a colour whose opacity is animated through one integer, alpha_. Both fade
 * directions go through startFade, which adds a signed difference over time, and the end callback
 * settles whether the wall still takes the mouse. The owner's update calls drive the fade.
 */
#include "Widgets/ColorWall.h"

#include <tinyxml.h>

#include "Actions/TinyRelIncrementator.h"
#include "Graphics.h"
#include "TinyXmlReaders.h"

namespace kge {

ColorWall::ColorWall(int id, const Color& color, int fadeTime) : id_(id), fadeTime_(fadeTime), color_(color) {
  setEnabled(false);
}

ColorWall::~ColorWall() { delete fade_; }

ColorWall* ColorWall::initFromXml(const TiXmlElement* element) {
  if (!element) return nullptr;
  int id = -1, fadeTime = 300;
  Color color(0, 0, 0, 255);
  Rect rect;
  element->QueryIntAttribute("id", &id);
  element->QueryValueAttribute("color", &color);
  element->QueryIntAttribute("fadeInTime", &fadeTime);
  element->QueryValueAttribute("rect", &rect);
  ColorWall* wall = new ColorWall(id, color, fadeTime);
  wall->setRect(rect.x, rect.y, rect.width, rect.height);
  return wall;
}

void ColorWall::startFade(int delta, int ms) {
  // A new fade replaces the running one and continues from the alpha it had reached.
  delete fade_;
  fade_ = new TinyRelIncrementator<int>(TinyDuration(ms), &alpha_, delta, linearEasing, 1.0f);
  // A duration of 0 or less ends inside start and calls actionFinished from there.
  fade_->start(this, -1);
}

void ColorWall::startFadeIn(int ms) { startFade(-alpha_, ms); }

void ColorWall::startFadeOut(int ms) {
  // Enabled before the first step, while alpha_ may still be 0.
  setEnabled(true);
  // From alpha 50 towards a colour alpha of 200 the difference is 150.
  startFade(static_cast<int>(color_.a) - alpha_, ms);
}

void ColorWall::actionFinished(int actionId) {
  (void)actionId;
  setEnabled(alpha_ > 0);
}

void ColorWall::update(int dt, ScreenBase* owner) {
  (void)owner;
  if (fade_) fade_->update(dt);
}

void ColorWall::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  const Color fill(color_.r, color_.g, color_.b, static_cast<uint8_t>(alpha_ & 0xFF));
  graphics->fillRect(0, 0, bounds_.width, bounds_.height, fill);
}

}  // namespace kge
