#ifndef KGE_ANIMATION_H
#define KGE_ANIMATION_H

#include <vector>

#include "Color.h"
#include "Point.h"
#include "ReferenceCountable.h"
#include "UVRect.h"

class Graphics;
class Texture;

// A strip of equal frames cut from one sprite sheet. The owner drives it with update and
// draws it where it likes; mode, flip and paused are the owner's to set.
class Animation : public ReferenceCountable {
 public:
  enum Mode { MODE_WRAP = 0, MODE_PING_PONG = 1, MODE_ONCE = 2 };

  struct Frame {
    UVRect rect;  // in sheet pixels
    Point offset;
  };

  // The most frames a strip holds; a larger count is reported and cut down.
  static const int kMaxFrames = 1 << 16;

  // order 1 cuts row by row, anything else column by column. A frame count larger than
  // the grid is cut down to the frames the grid holds.
  Animation(Texture* texture, int frameWidth, int frameHeight, int columns, int rows, int frameCount,
            int frameTime, int order);
  virtual ~Animation();
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;

  void render(Graphics* g, const Point& position, const Color& color, const float& scaleX, const float& scaleY);
  void nextFrame();
  // At most one step per call; the rest of a long frame waits in elapsed.
  void update(int dt);
  // A frame out of range is reported and the current frame kept.
  void setFrame(int frame);

  int getCurrentFrame() const { return currentFrame_; }
  int getFrameCount() const { return frameNum_; }
  int getElapsed() const { return elapsed_; }
  int getStep() const { return step_; }
  const std::vector<Frame*>& getFrames() const { return frames_; }

  int mode_ = MODE_WRAP;
  bool flip_ = false;
  bool paused_ = false;

 private:
  int elapsed_ = 0;
  std::vector<Frame*> frames_;  // owned
  Texture* texture_;            // not owned
  int step_ = 1;
  int frameNum_;
  int currentFrame_ = 0;
  int frameTime_;
};

#endif
