#ifndef KGE_ANIMATION_KEY_FRAME_PROPERTIES_H
#define KGE_ANIMATION_KEY_FRAME_PROPERTIES_H

// What a key frame sets. Only image properties (type 0) change anything during play.
class KeyFrameProperties {
 public:
  enum Type { IMAGE = 0, ANIMATION = 1, SOUND_EFFECT = 2, MUSIC = 3 };

  virtual ~KeyFrameProperties() = default;
  virtual int getType() const = 0;
  virtual KeyFrameProperties* clone() const = 0;
};

// Position (pixels, relative to the animation's widget) and depth, scale in percent,
// angle in degrees (already negated from the file) and colour bytes.
class KeyFramePropertiesImage : public KeyFrameProperties {
 public:
  int getType() const override { return IMAGE; }
  KeyFrameProperties* clone() const override { return new KeyFramePropertiesImage(*this); }

  float x = -1.0f;
  float y = -1.0f;
  float z = -1.0f;
  float scaleX = 100.0f;
  float scaleY = 100.0f;
  float angle = 0.0f;
  int red = 255;
  int green = 255;
  int blue = 255;
  int alpha = 255;
};

class KeyFramePropertiesAnim : public KeyFrameProperties {
 public:
  int getType() const override { return ANIMATION; }
  KeyFrameProperties* clone() const override { return new KeyFramePropertiesAnim(*this); }
};

class KeyFramePropertiesSoundEffect : public KeyFrameProperties {
 public:
  int getType() const override { return SOUND_EFFECT; }
  KeyFrameProperties* clone() const override { return new KeyFramePropertiesSoundEffect(*this); }
};

class KeyFramePropertiesMusic : public KeyFrameProperties {
 public:
  int getType() const override { return MUSIC; }
  KeyFrameProperties* clone() const override { return new KeyFramePropertiesMusic(*this); }

  float first = 0.0f;
  float second = 0.0f;
};

#endif
