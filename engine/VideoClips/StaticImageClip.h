#ifndef KGE_VIDEO_CLIPS_STATIC_IMAGE_CLIP_H
#define KGE_VIDEO_CLIPS_STATIC_IMAGE_CLIP_H

#include <string>

#include "Actions/ActionListener.h"
#include "ScreenBase.h"
#include "VideoClips/VideoClip.h"

class Texture;
class TinyActionSequence;

namespace kge {

// A logo picture that fades in, stays and fades out, read from a "StaticImageClip" file.
// A mouse press skips it.
class StaticImageClip : public VideoClip, public ScreenBase, public ActionListener {
 public:
  StaticImageClip(int clipId, VideoClipListener* listener);
  ~StaticImageClip() override;

  // The creator the game registers under "IMAGE".
  static VideoClip* create(int clipId, VideoClipListener* listener);

  void load(const std::string& path) override;
  void start() override;
  void stop() override;

  void loadResources() override {}
  void init() override {}
  void onUpdate(int dt) override;
  void renderUnderWidgets(Graphics* graphics) override;
  void onMouseDown(MouseEvent* event) override;
  // The fade sequence has ended.
  void actionFinished(int actionId) override;

  // Times of the loaded file in milliseconds.
  int getFadeInMs() const { return fadeInMs_; }
  int getDisplayMs() const { return displayMs_; }
  int getFadeOutMs() const { return fadeOutMs_; }
  int getAlpha() const { return alpha_; }
  int getX() const { return x_; }
  int getY() const { return y_; }
  Texture* getTexture() const { return texture_; }

  // Seconds as the file gives them to whole milliseconds, truncated (0.7 gives 699: the
  // 32-bit float lies just below 0.7).
  static int toMilliseconds(float seconds);

 private:
  bool paused_ = false;
  bool skipRequested_ = false;
  int alpha_ = 0;
  int x_ = 0;
  int y_ = 0;
  Texture* texture_ = nullptr;                 // the screen's ResourceManager's
  TinyActionSequence* fadeSequence_ = nullptr; // owned
  int fadeInMs_ = 0;
  int displayMs_ = 0;
  int fadeOutMs_ = 0;
};

}  // namespace kge

#endif
