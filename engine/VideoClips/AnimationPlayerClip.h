#ifndef KGE_VIDEO_CLIPS_ANIMATION_PLAYER_CLIP_H
#define KGE_VIDEO_CLIPS_ANIMATION_PLAYER_CLIP_H

#include <string>

#include "Animation/AnimationPlayerListener.h"
#include "ScreenBase.h"
#include "VideoClips/VideoClip.h"

class AnimationPlayer;

namespace kge {

// A logo made of one key-frame animation file, played at (0, 0) on layer 0 under the
// id -1. A mouse press skips it.
class AnimationPlayerClip : public VideoClip, public ScreenBase, public AnimationPlayerListener {
 public:
  static const int kAnimationId = -1;

  AnimationPlayerClip(int clipId, VideoClipListener* listener);
  ~AnimationPlayerClip() override;

  // The creator the game registers under "ANIMATION".
  static VideoClip* create(int clipId, VideoClipListener* listener);

  void load(const std::string& path) override;
  void start() override;
  void stop() override;

  void loadResources() override {}
  void init() override {}
  void onUpdate(int dt) override;
  void onMouseDown(MouseEvent* event) override;
  void onAnimationFinished(int animationId) override;

  AnimationPlayer* getPlayer() const { return player_; }

 private:
  bool skipRequested_ = false;
  AnimationPlayer* player_ = nullptr;  // owned; made on the first load
};

}  // namespace kge

#endif
