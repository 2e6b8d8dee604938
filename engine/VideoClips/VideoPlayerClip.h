#ifndef KGE_VIDEO_CLIPS_VIDEO_PLAYER_CLIP_H
#define KGE_VIDEO_CLIPS_VIDEO_PLAYER_CLIP_H

#include <string>

#include "VideoClips/VideoClip.h"
#include "VideoPlayer/VideoPlayerScreen.h"

namespace kge {

// A logo video from a "VideoPlayer" file; it plays from its load on, its sound at the
// sequence's volume. A mouse press skips it.
class VideoPlayerClip : public VideoClip, public VideoPlayerScreen {
 public:
  VideoPlayerClip(int clipId, VideoClipListener* listener);

  // The creator the game registers under "VIDEO".
  static VideoClip* create(int clipId, VideoClipListener* listener);

  void load(const std::string& path) override;
  void start() override {}
  // Destroys the video clip.
  void stop() override;

  // The configuration comes from load.
  void init() override {}
  void onUpdate(int dt) override;
  // Destroys the video clip (the mixer gets its format back), then reports the end.
  void onVideoFinished() override;
  void onMouseDown(MouseEvent* event) override;

 private:
  bool skipRequested_ = false;
};

}  // namespace kge

#endif
