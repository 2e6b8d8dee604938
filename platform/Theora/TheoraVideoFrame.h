// Video playback kit: one decoded picture (see TheoraTimer.h).
#ifndef KGE_PLATFORM_THEORA_VIDEO_FRAME_H
#define KGE_PLATFORM_THEORA_VIDEO_FRAME_H

#include <cstddef>
#include <vector>

// Owned by its clip and reused: valid from getNextFrame until popFrame.
class TheoraVideoFrame {
 public:
  TheoraVideoFrame(int width, int height, int stride)
      : width_(width), height_(height), stride_(stride),
        buffer_(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height) * 3u, 0) {}

  // Rows top to bottom, getStride() pixels of 3 bytes each: R, G, B in output mode 1,
  // Y', Cb, Cr in output mode 11. Only the first getWidth() pixels of a row are picture.
  unsigned char* getBuffer() { return buffer_.data(); }
  const unsigned char* getBuffer() const { return buffer_.data(); }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  int getStride() const { return stride_; }
  // Index of the frame in the stream and the clip time (seconds) at which it is shown.
  int getFrameNumber() const { return frameNumber_; }
  float getTimeToDisplay() const { return timeToDisplay_; }

  void setFrameNumber(int number, float timeToDisplay) {
    frameNumber_ = number;
    timeToDisplay_ = timeToDisplay;
  }

 private:
  int width_;
  int height_;
  int stride_;
  int frameNumber_ = 0;
  float timeToDisplay_ = 0.0f;
  std::vector<unsigned char> buffer_;
};

#endif
