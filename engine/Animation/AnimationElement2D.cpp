/*
 * Turns an element's key frames into a tree of actions and draws the element with the values they
 * write. keyFrames_ is ordered by time stamp, so buildActions can walk it once, interval by
 * interval. The resulting tree holds pointers to this element's fields and must not be started or
 * updated after the element is gone. render works only from the present field values, whether an
 * action or applyFirstKeyFrame wrote them last.
 */
#include "Animation/AnimationElement2D.h"

#include <cmath>

#include "Actions/TinyActionDelay.h"
#include "Actions/TinyActionSequence.h"
#include "Actions/TinyLoopAction.h"
#include "Actions/TinyParalelAction.h"
#include "Actions/TinyRelIncrementator.h"
#include "Actions/TinySetter.h"
#include "Animation/KeyFrame.h"
#include "Color.h"
#include "GLTexture.h"
#include "Graphics.h"
#include "ResourceManager.h"
#include "Texture.h"

AnimationElement2D::~AnimationElement2D() {
  for (auto& entry : keyFrames_) delete entry.second;
  keyFrames_.clear();
  delete currentProperties_;
  currentProperties_ = nullptr;
}

bool AnimationElement2D::addKeyFrame(KeyFrame* keyFrame) {
  if (!keyFrame) return false;
  // A later key frame with a time stamp already present is dropped.
  if (!keyFrames_.emplace(keyFrame->getTimeStamp(), keyFrame).second) {
    // The key frame belongs to the element from the call on, so a rejected one is deleted here and
    // the caller must not touch it again.
    delete keyFrame;
    return false;
  }
  // The last key is the greatest time stamp whatever the order of adding: 500 added after 800
  // leaves the duration at 800.
  duration_ = keyFrames_.rbegin()->first;
  return true;
}

const KeyFrame* AnimationElement2D::firstKeyFrame() const {
  return keyFrames_.empty() ? nullptr : keyFrames_.begin()->second;
}

void AnimationElement2D::loadTexture(const std::string& folder, ResourceManager* resources) {
  if (type_ != 0 || !resources) return;
  // No separator is put in between; it has to come with the folder or the file name.
  const std::string path = folder + file_;
  Texture* texture = resources->getTexture(path);
  // A newly made texture is registered under its path, so that a later element with the same file
  // can find it.
  if (!texture) {
    texture = new GLTexture(path.c_str(), nullptr);
    resources->addTexture(path, texture);
  }
  texture_ = texture;
  pivotX_ = static_cast<float>(texture_->getWidth()) / 2.0f;
  pivotY_ = static_cast<float>(texture_->getHeight()) / 2.0f;
}

void AnimationElement2D::applyFirstKeyFrame() {
  const KeyFrame* first = firstKeyFrame();
  const KeyFramePropertiesImage* image = first ? first->getImageProperties() : nullptr;
  if (!image) return;
  x = image->x;
  y = image->y;
  // The plain depth from the file; makeSetters adds the layer once playing starts.
  z = image->z;
  angle = image->angle;
  scaleX = image->scaleX;
  scaleY = image->scaleY;
  red = static_cast<float>(image->red);
  green = static_cast<float>(image->green);
  blue = static_cast<float>(image->blue);
  alpha = static_cast<float>(image->alpha);
}

void AnimationElement2D::resetToFirstKeyFrame() {
  const KeyFrame* first = firstKeyFrame();
  delete currentProperties_;
  // A copy, because the destructor deletes both this and the key frames.
  currentProperties_ = first && first->getProperties() ? first->getProperties()->clone() : nullptr;
  applyFirstKeyFrame();
}

namespace {

// Ten setters that put the element on the key frame's values at once (depth on the layer).
TinyParalelAction* makeSetters(AnimationElement2D* element, const KeyFramePropertiesImage* to, int layer) {
  // The setters write as soon as the group starts and finish on its first update; the group itself
  // ends on the one after.
  TinyParalelAction* setters = new TinyParalelAction();
  setters->addAction(new TinySetter<float>(&element->x, to->x));
  setters->addAction(new TinySetter<float>(&element->y, to->y));
  setters->addAction(new TinySetter<float>(&element->z, to->z + static_cast<float>(layer)));
  setters->addAction(new TinySetter<float>(&element->angle, to->angle));
  setters->addAction(new TinySetter<float>(&element->scaleX, to->scaleX));
  setters->addAction(new TinySetter<float>(&element->scaleY, to->scaleY));
  setters->addAction(new TinySetter<float>(&element->red, static_cast<float>(to->red)));
  setters->addAction(new TinySetter<float>(&element->green, static_cast<float>(to->green)));
  setters->addAction(new TinySetter<float>(&element->blue, static_cast<float>(to->blue)));
  setters->addAction(new TinySetter<float>(&element->alpha, static_cast<float>(to->alpha)));
  return setters;
}

void addIncrement(TinyParalelAction* group, int duration, float* target, float delta) {
  group->addAction(new TinyRelIncrementator<float>(TinyDuration(duration), target, delta, linearEasing, 1.0f));
}

// For x going 10, 10.005, 20, the first step is skipped and the second adds 9.995, so x ends on
// 19.995.
void addIncrementIfMoved(TinyParalelAction* group, int duration, float* target, float delta) {
  // Tiny differences are skipped, not carried over.
  if (std::fabs(delta) > 0.01f) addIncrement(group, duration, target, delta);
}

}  // namespace

TinyAction* AnimationElement2D::buildActions(int layer, bool loop, int animationLength) {
  if (keyFrames_.empty()) return nullptr;
  TinyActionSequence* sequence = new TinyActionSequence(false);
  auto current = keyFrames_.begin();
  const KeyFramePropertiesImage* first = current->second->getImageProperties();
  if (first) sequence->addAction(makeSetters(this, first, layer));
  // Intervals run between image key frames; the other kinds change nothing and are passed
  // over, so the time up to them still counts towards the next image key frame.
  const KeyFramePropertiesImage* from = first;
  int fromTime = current->first;
  for (auto next = std::next(current); next != keyFrames_.end(); ++next) {
    const KeyFramePropertiesImage* to = next->second->getImageProperties();
    // fromTime stays put here: with image key frames at 0 and 1000 and another kind at 400, the
    // interval is still 1000 long.
    if (!to) continue;
    const int duration = next->first - fromTime;
    if (!from) {
      // Nothing to interpolate from: wait, then take the values.
      if (duration != 0) sequence->addAction(new TinyActionDelay(TinyDuration(duration)));
      sequence->addAction(makeSetters(this, to, layer));
    } else {
      // Children run side by side, each adding its own difference to the value found at start.
      // Depth has no increment, so z keeps what the last setters wrote.
      TinyParalelAction* group = new TinyParalelAction();
      addIncrementIfMoved(group, duration, &x, to->x - from->x);
      addIncrementIfMoved(group, duration, &y, to->y - from->y);
      addIncrementIfMoved(group, duration, &angle, to->angle - from->angle);
      addIncrementIfMoved(group, duration, &scaleX, to->scaleX - from->scaleX);
      addIncrementIfMoved(group, duration, &scaleY, to->scaleY - from->scaleY);
      addIncrementIfMoved(group, duration, &red, static_cast<float>(to->red - from->red));
      addIncrementIfMoved(group, duration, &green, static_cast<float>(to->green - from->green));
      addIncrementIfMoved(group, duration, &blue, static_cast<float>(to->blue - from->blue));
      // Always present, so the group lasts the whole interval.
      addIncrement(group, duration, &alpha, static_cast<float>(to->alpha - from->alpha));
      sequence->addAction(group);
    }
    from = to;
    fromTime = next->first;
  }
  // With a length of 1000 and the last image key frame at 800, the sequence holds the final values
  // for another 200 before it ends or repeats.
  const int rest = animationLength - fromTime;
  if (rest != 0) sequence->addAction(new TinyActionDelay(TinyDuration(rest)));
  // A pass that has increments meets setters before them, so the changes of one pass do not pile
  // up on the next. The loop takes ownership of the sequence.
  if (loop) return new TinyLoopAction(sequence, -1);
  return sequence;
}

void AnimationElement2D::render(Graphics* graphics, float ox, float oy) {
  if (!texture_ || !graphics) return;
  // Scales are percentages: 100 draws the picture at its own size.
  const float sx = scaleX * 0.01f;
  const float sy = scaleY * 0.01f;
  // The picture is turned and scaled about its centre: the pivot is moved to the origin, and added
  // back with the position. At scale 100 and angle 0 the two shifts cancel, so x and y are the top
  // left corner.
  graphics->translate(ox + x + pivotX_, oy + y + pivotY_);
  graphics->rotate(angle, 0.0f, 0.0f, 1.0f);
  graphics->scale(sx, sy);
  graphics->translate(-pivotX_, -pivotY_);
  // Fractions are dropped. The step through int makes values outside 0 to 255 wrap, so 256 becomes
  // 0; converting such a float straight to uint8_t would be undefined.
  const Color colour(static_cast<uint8_t>(static_cast<int>(red)), static_cast<uint8_t>(static_cast<int>(green)),
                     static_cast<uint8_t>(static_cast<int>(blue)), static_cast<uint8_t>(static_cast<int>(alpha)));
  graphics->drawTexture(0, 0, texture_, colour);
}
