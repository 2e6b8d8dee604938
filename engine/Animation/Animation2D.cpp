/*
 * Loads a key-frame scene from XML and plays it through trees of actions. loadFromXml fills
 * elements_, loadTextures gives them pictures and first values, and startPlaying builds one root
 * action per element that has key frames. update advances the roots, which write into the fields
 * that renderElements draws from. An end callback may stop or destroy the animation in the middle
 * of a walk over actions_: busy_ postpones the deletion until the outermost walk is over, and
 * actionsGeneration_ tells a walk that its trees are gone.
 */
#include "Animation/Animation2D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tinyxml.h>

#include "Actions/TinyAction.h"
#include "Animation/AnimationElement2D.h"
#include "Animation/AnimationListener.h"
#include "Animation/AnimationPlayer.h"
#include "Animation/KeyFrame.h"
#include "Graphics.h"
#include "XmlUtils.h"

namespace {

// Every number read is clamped to this range, so time stamps and colours can be added
// and depths truncated to int without leaving int.
const int kMaxValue = 1 << 24;

// Attributes are numbers in text; a missing one keeps the given default.
int intAttribute(const TiXmlElement* element, const char* name, int fallback) {
  const char* text = element->Attribute(name);
  if (!text) return fallback;
  const long long value = std::strtoll(text, nullptr, 10);
  return static_cast<int>(std::max<long long>(-kMaxValue, std::min<long long>(kMaxValue, value)));
}

// Not a number keeps the default too.
float floatAttribute(const TiXmlElement* element, const char* name, float fallback) {
  const char* text = element->Attribute(name);
  if (!text) return fallback;
  const double value = std::atof(text);
  if (std::isnan(value)) return fallback;
  return static_cast<float>(std::max<double>(-kMaxValue, std::min<double>(kMaxValue, value)));
}

KeyFramePropertiesImage* readImageProperties(const TiXmlElement* keyFrame) {
  KeyFramePropertiesImage* image = new KeyFramePropertiesImage();
  image->x = floatAttribute(keyFrame, "x", image->x);
  image->y = floatAttribute(keyFrame, "y", image->y);
  image->z = floatAttribute(keyFrame, "z", image->z);
  image->scaleX = floatAttribute(keyFrame, "ScaleX", image->scaleX);
  image->scaleY = floatAttribute(keyFrame, "ScaleY", image->scaleY);
  // The angle is stored with its sign reversed, so Angle 30 becomes -30. The default is negated on
  // the way in, so a missing attribute leaves it unchanged.
  image->angle = -floatAttribute(keyFrame, "Angle", -image->angle);
  image->red = intAttribute(keyFrame, "Red", image->red);
  image->green = intAttribute(keyFrame, "Green", image->green);
  image->blue = intAttribute(keyFrame, "Blue", image->blue);
  image->alpha = intAttribute(keyFrame, "Alpha", image->alpha);
  return image;
}

}  // namespace

Animation2D::Animation2D(int animationId, AnimationPlayer* player, AnimationListener* listener)
    : player_(player), animationId_(animationId), listener_(listener) {}

Animation2D::~Animation2D() {
  // The trees hold raw pointers to fields of the elements, so they are deleted before the
  // elements.
  deleteActions();
  for (AnimationElement2D* element : elements_) delete element;
  elements_.clear();
  if (player_) player_->forgetAnimation(this);
}

void Animation2D::detachFromPlayer() {
  player_ = nullptr;
  listener_ = nullptr;
  visible_ = false;
  for (AnimationElement2D* element : elements_) element->forgetTexture();
}

bool Animation2D::loadFromXml(const std::string& fileName) {
  TiXmlDocument document;
  // Both failure exits come before a member is changed, so a false result leaves the animation as
  // it was.
  if (!XmlUtils::loadDocument(document, fileName, TIXML_ENCODING_LEGACY)) return false;
  TiXmlElement* scene = document.RootElement();
  if (!scene || scene->ValueStr() != "Scene") return false;
  if (const char* name = scene->Attribute("name")) sceneName_ = name;
  loop_ = intAttribute(scene, "loop", 0) != 0;
  length_ = intAttribute(scene, "length", 0);
  if (TiXmlElement* screen = scene->FirstChildElement("Screen")) {
    // Starts from the present bounds, so a missing Width or Height keeps its old value while the
    // position goes to 0, 0.
    Rect bounds = bounds_;
    bounds.x = 0;
    bounds.y = 0;
    bounds.width = intAttribute(screen, "Width", bounds_.width);
    bounds.height = intAttribute(screen, "Height", bounds_.height);
    setBounds(bounds);
  }
  for (TiXmlElement* object = scene->FirstChildElement("Object"); object;
       object = object->NextSiblingElement("Object")) {
    loadObject(object);
  }
  return true;
}

void Animation2D::loadObject(TiXmlElement* object) {
  AnimationElement2D* element = new AnimationElement2D(intAttribute(object, "type", 0), this);
  elements_.push_back(element);
  if (const char* file = object->Attribute("file")) element->setFile(file);
  for (TiXmlElement* keyFrame = object->FirstChildElement("KeyFrame"); keyFrame;
       keyFrame = keyFrame->NextSiblingElement("KeyFrame")) {
    const int timeStamp = intAttribute(keyFrame, "TimeStamp", 0);
    (void)intAttribute(keyFrame, "TypeInterpolator", 0);  // every interval is linear
    const int type = intAttribute(keyFrame, "Type", 0);
    // Key frames of other types are added without properties; their time stamps still count
    // towards the element's duration.
    KeyFrameProperties* properties = type == KeyFrameProperties::IMAGE ? readImageProperties(keyFrame) : nullptr;
    element->addKeyFrame(new KeyFrame(timeStamp, properties));
  }
}

void Animation2D::loadTextures(const std::string& folder) {
  ResourceManager* resources = player_ ? player_->getResourceManager() : nullptr;
  for (AnimationElement2D* element : elements_) element->loadTexture(folder, resources);
  // This sets z from the first key frames, with or without a player, so sortElementsByZ has to
  // come later to see the depths just loaded.
  for (AnimationElement2D* element : elements_) element->applyFirstKeyFrame();
}

void Animation2D::sortElementsByZ() {
  // Stable: elements of equal (truncated) depth keep their file order.
  std::stable_sort(elements_.begin(), elements_.end(), [](const AnimationElement2D* a, const AnimationElement2D* b) {
    // Depths 1.2 and 1.9 both truncate to 1 and count as equal; so do -0.5 and 0.5, which become
    // 0.
    return static_cast<int>(a->z) < static_cast<int>(b->z);
  });
}

void Animation2D::deleteActions() {
  for (TinyAction* action : actions_) delete action;
  actions_.clear();
  ++actionsGeneration_;
}

void Animation2D::destroy() {
  // The calls further up the stack still read members once the callback returns, so deleting here
  // would pull the object from under them.
  if (busy_ > 0) {
    destroyWhenIdle_ = true;
    return;
  }
  delete this;
}

bool Animation2D::leaveBusy() {
  // Calls can nest: startPlaying from an end callback during update raises busy_ from 1 to 2, and
  // its own leaveBusy only brings it back to 1. The deletion is then left to update.
  --busy_;
  if (busy_ > 0 || !destroyWhenIdle_) return false;
  delete this;
  return true;
}

void Animation2D::startPlaying(int layer) {
  ++busy_;
  // playing_ stays true after the roots have ended, until stopPlaying clears it. A second call
  // therefore reuses the trees, starts only the roots that are not running and does not take up a
  // new layer.
  if (!playing_) {
    deleteActions();
    layer_ = layer;
    for (AnimationElement2D* element : elements_) {
      if (TinyAction* root = element->buildActions(layer, loop_, length_)) actions_.push_back(root);
    }
    playing_ = true;
  }
  const unsigned generation = actionsGeneration_;
  for (std::size_t i = 0; i < actions_.size() && !destroyWhenIdle_; ++i) {
    if (!actions_[i]->isRunning()) actions_[i]->start(this, static_cast<int>(i));
    // A start may end at once and the listener may stop the animation.
    if (generation != actionsGeneration_) break;
  }
  // Has to be the last statement, since it may delete this object.
  leaveBusy();
}

void Animation2D::stopPlaying() {
  for (TinyAction* action : actions_) action->stop();
  deleteActions();
  playing_ = false;
  for (AnimationElement2D* element : elements_) element->resetToFirstKeyFrame();
}

void Animation2D::update(int dt, ScreenBase* owner) {
  (void)owner;
  if (paused_) return;
  ++busy_;
  // A callback may stop the animation and start it again, which can leave a list of the same size
  // but with new roots. Comparing generations notices that; comparing sizes would not.
  const unsigned generation = actionsGeneration_;
  for (std::size_t i = 0; i < actions_.size() && !destroyWhenIdle_; ++i) {
    actions_[i]->update(dt);
    // The end callback may have stopped (and deleted) the trees.
    if (generation != actionsGeneration_) break;
  }
  leaveBusy();
}

void Animation2D::actionFinished(int actionId) {
  // Roots report their index in actions_, so with three roots only id 2 reaches the listener. It
  // is the last in the list, whichever ends last in time. Looping roots do not finish, so they
  // bring no report.
  if (actions_.empty() || actionId != static_cast<int>(actions_.size()) - 1) return;
  if (listener_) listener_->onAnimationFinished(animationId_);
}

void Animation2D::renderElements(Graphics* graphics, float ox, float oy) {
  if (!widgetManager_ || !graphics) return;
  for (AnimationElement2D* element : elements_) {
    if (element->getType() != 0) continue;
    // Each element moves, turns and scales the matrix; saving and restoring it keeps that from
    // reaching the next element.
    graphics->pushMatrix();
    element->render(graphics, ox, oy);
    graphics->popMatrix();
  }
}

void Animation2D::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  renderElements(graphics, 0.0f, 0.0f);
}

void Animation2D::renderAtPosition(Graphics* graphics) {
  renderElements(graphics, static_cast<float>(bounds_.x), static_cast<float>(bounds_.y));
}
