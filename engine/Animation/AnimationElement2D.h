#ifndef KGE_ANIMATION_ANIMATION_ELEMENT_2D_H
#define KGE_ANIMATION_ANIMATION_ELEMENT_2D_H

#include <map>
#include <string>

class Animation2D;
class Graphics;
class KeyFrame;
class KeyFrameProperties;
class ResourceManager;
class Texture;
class TinyAction;

// One Object of an animation file: its current values (written by its action tree), its
// picture and its key frames ordered by time.
class AnimationElement2D {
 public:
  AnimationElement2D(int type, Animation2D* owner) : type_(type), owner_(owner) {}
  virtual ~AnimationElement2D();
  AnimationElement2D(const AnimationElement2D&) = delete;
  AnimationElement2D& operator=(const AnimationElement2D&) = delete;

  // Drawn with (ox + x, oy + y) as the top-left corner, rotated and scaled about the
  // picture's centre. Nothing without a texture.
  virtual void render(Graphics* graphics, float ox, float oy);
  virtual void onEvent(int value) { (void)value; }

  // Takes ownership; false (and the key frame deleted) when its time stamp is taken.
  bool addKeyFrame(KeyFrame* keyFrame);
  // For an image object: the texture registered under folder + file, loaded when absent.
  void loadTexture(const std::string& folder, ResourceManager* resources);
  // The first key frame's image properties become the current values.
  void applyFirstKeyFrame();
  // Back to the first key frame, keeping a copy of its properties.
  void resetToFirstKeyFrame();
  // The root action of the element's key frames, or null without key frames.
  TinyAction* buildActions(int layer, bool loop, int animationLength);
  // The texture belongs to a resource manager that is going away.
  void forgetTexture() { texture_ = nullptr; }

  const KeyFrame* firstKeyFrame() const;
  const std::map<int, KeyFrame*>& getKeyFrames() const { return keyFrames_; }
  int getDuration() const { return duration_; }
  int getType() const { return type_; }
  const std::string& getFile() const { return file_; }
  void setFile(const std::string& file) { file_ = file; }
  const Texture* getTexture() const { return texture_; }
  float getPivotX() const { return pivotX_; }
  float getPivotY() const { return pivotY_; }

  // Current values (angle in degrees, scale in percent, colour 0 to 255).
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float angle = 0.0f;
  float scaleX = 0.0f;
  float scaleY = 0.0f;
  float red = 0.0f;
  float green = 0.0f;
  float blue = 0.0f;
  float alpha = 0.0f;

 private:
  Texture* texture_ = nullptr;  // registered in the player's resource manager
  KeyFrameProperties* currentProperties_ = nullptr;  // owned
  int duration_ = 0;
  std::string file_;
  int type_;
  std::map<int, KeyFrame*> keyFrames_;  // owned
  Animation2D* owner_;                   // not owned
  float pivotX_ = 0.0f;
  float pivotY_ = 0.0f;
};

#endif
