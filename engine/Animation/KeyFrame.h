#ifndef KGE_ANIMATION_KEY_FRAME_H
#define KGE_ANIMATION_KEY_FRAME_H

#include "Animation/KeyFrameProperties.h"

// One key frame of an animation object: its time in the pass and what it sets (null for
// key frames of the animation, sound and music kinds).
class KeyFrame {
 public:
  // Takes ownership of the properties.
  KeyFrame(int timeStamp, KeyFrameProperties* properties) : timeStamp_(timeStamp), properties_(properties) {}
  virtual ~KeyFrame() { delete properties_; }
  KeyFrame(const KeyFrame&) = delete;
  KeyFrame& operator=(const KeyFrame&) = delete;

  int getTimeStamp() const { return timeStamp_; }
  const KeyFrameProperties* getProperties() const { return properties_; }
  // The image properties, or null for the other kinds.
  const KeyFramePropertiesImage* getImageProperties() const {
    return properties_ && properties_->getType() == KeyFrameProperties::IMAGE
               ? static_cast<const KeyFramePropertiesImage*>(properties_)
               : nullptr;
  }

 private:
  int timeStamp_;
  KeyFrameProperties* properties_;  // owned; may be null
};

#endif
