#ifndef KGE_VIDEO_CLIPS_VIDEO_CLIP_H
#define KGE_VIDEO_CLIPS_VIDEO_CLIP_H

#include <string>

namespace kge {

class VideoClipListener;

// One logo clip of the start-up sequence. Every concrete clip is also a screen
// (ScreenBase), which the sequence pushes and takes off the stack.
class VideoClip {
 public:
  VideoClip(int clipId, VideoClipListener* listener) : id_(clipId), listener_(listener) {}
  virtual ~VideoClip() = default;
  VideoClip(const VideoClip&) = delete;
  VideoClip& operator=(const VideoClip&) = delete;

  // Reads the clip's file; a cached clip is loaded again for each entry of its type.
  virtual void load(const std::string& path) = 0;
  // By the sequence once the clip's screen is on the stack.
  virtual void start() = 0;
  // Stops the clip without telling the listener.
  virtual void stop() = 0;

  int getId() const { return id_; }
  VideoClipListener* getListener() const { return listener_; }

 protected:
  int id_;
  VideoClipListener* listener_;  // not owned: the sequence that made the clip
};

}  // namespace kge

#endif
