/*
 * Plays frames cut from a sprite sheet. The constructor turns the grid into rectangles, update
 * collects time and calls nextFrame, and render draws the rectangle at currentFrame_. The
 * constructor sets frameNum_ to the number of frames really cut; nextFrame and setFrame keep the
 * index below it, because render indexes frames_ with no range check of its own.
 */
#include "Animation.h"

#include "Assert.h"
#include "Graphics.h"

Animation::Animation(Texture* texture, int frameWidth, int frameHeight, int columns, int rows, int frameCount,
                     int frameTime, int order)
    : texture_(texture), frameNum_(frameCount), frameTime_(frameTime) {
  // Positions in float: a huge frame size times its column is beyond int.
  auto cut = [&](int column, int row) {
    Frame* frame = new Frame();
    float left = static_cast<float>(column) * static_cast<float>(frameWidth);
    float top = static_cast<float>(row) * static_cast<float>(frameHeight);
    frame->rect = UVRect(left, top, left + frameWidth, top + frameHeight);
    frames_.push_back(frame);
  };
  // An empty grid makes nothing (and must not walk a huge other side of it).
  if (columns <= 0 || rows <= 0) frameCount = 0;
  if (frameCount > kMaxFrames) {
    KGE_ASSERT(false && "Animation: more frames than a sheet can hold.");
    frameCount = kMaxFrames;
  }
  int made = 0;
  // Order 1 numbers the frames row by row, other values column by column: on a sheet of 3 columns
  // and 2 rows, frame 1 is column 1, row 0 with order 1, and column 0, row 1 otherwise.
  if (order == 1) {
    for (int i = 0; i < rows && made < frameCount; ++i) {
      for (int j = 0; j < columns && made < frameCount; ++j, ++made) cut(j, i);
    }
  } else {
    for (int j = 0; j < columns && made < frameCount; ++j) {
      for (int i = 0; i < rows && made < frameCount; ++i, ++made) cut(j, i);
    }
  }
  // Never step onto frames the grid did not hold.
  frameNum_ = static_cast<int>(frames_.size());
}

Animation::~Animation() {
  for (Frame* frame : frames_) delete frame;
}

void Animation::nextFrame() {
  if (frameNum_ <= 0) return;
  switch (mode_) {
    // With 4 frames, index 0 and step -1: -1 % 4 is -1, adding 4 gives 3, and 3 % 4 stays 3.
    case MODE_WRAP:
      // Non-negative even when stepping backwards.
      currentFrame_ = ((currentFrame_ + step_) % frameNum_ + frameNum_) % frameNum_;
      break;
    case MODE_PING_PONG:
      if (frameNum_ == 1) {
        currentFrame_ = 0;
        break;
      }
      // With 3 frames and step 1 the index runs 0, 1, 2, 1, 0, 1: it turns on each end frame
      // without showing it twice.
      currentFrame_ += step_;
      if (step_ > 0 && currentFrame_ >= frameNum_ - 1) {
        currentFrame_ = frameNum_ - 1;
        step_ = -step_;
      }
      if (step_ < 0 && currentFrame_ <= 0) {
        currentFrame_ = 0;
        step_ = -step_;
      }
      break;
    case MODE_ONCE:
      currentFrame_ = currentFrame_ + step_ < frameNum_ - 1 ? currentFrame_ + step_ : frameNum_ - 1;
      if (currentFrame_ < 0) currentFrame_ = 0;
      break;
    default:
      break;
  }
}

void Animation::update(int dt) {
  elapsed_ += dt;
  if (elapsed_ >= frameTime_) {
    // One step per call at most: with a frame time of 100, a dt of 250 steps once and leaves 150
    // for later updates. A paused animation still uses up its intervals.
    elapsed_ -= frameTime_;
    if (!paused_) nextFrame();
  }
}

void Animation::setFrame(int frame) {
  if (!KGE_VERIFY(frame < frameNum_) || !KGE_VERIFY(frame >= 0)) return;
  currentFrame_ = frame;
}

void Animation::render(Graphics* g, const Point& position, const Color& color, const float& scaleX,
                       const float& scaleY) {
  if (!g || !texture_ || frames_.empty()) return;
  const Frame* frame = frames_[currentFrame_];
  UVRect rect = frame->rect;
  // Swapping the edges mirrors the picture; rect is a copy, so the stored frame stays unflipped.
  if (flip_) std::swap(rect.left, rect.right);
  int x = position.x + frame->offset.x;
  int y = position.y + frame->offset.y;
  g->pushMatrix();
  g->scale(scaleX, scaleY);
  g->drawTextureUV(x, y, texture_, rect, color);
  g->popMatrix();
}
