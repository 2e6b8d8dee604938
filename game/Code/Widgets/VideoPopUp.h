#ifndef KRV_WIDGETS_VIDEO_POP_UP_H
#define KRV_WIDGETS_VIDEO_POP_UP_H

#include <string>

#include "Actions/ActionListener.h"
#include "Widgets/PopUpZoom.h"
#include "Widgets/Widget.h"

class ResourceManager;
class SubtitlesWidget;
class Texture;
class TheoraVideoClip;
class TheoraVideoManager;
class TiXmlElement;
class VideoPopUpListener;
namespace cwc {
class glShader;
class glShaderManager;
}
namespace kge {
class ColorWall;
}

// A short silent video in a frame over a dimmed screen, with optional subtitles. It closes
// itself when the video ends or at a click outside the frame, and then tells its listener.
class VideoPopUp : public Widget, public kge::ActionListener {
 public:
  enum FadeMode { FADE_OPEN = 0, FADE_CLOSE = 1 };
  static const char* const kConfigFile;
  static const int kFadeMs = PopUpZoom::kZoomMs;
  static const int kSettleMs = 50;
  static const int kPrecachedFrames = 16;

  VideoPopUp(VideoPopUpListener* listener, int videoId, bool launchJournal, ResourceManager* resources);
  ~VideoPopUp() override;

  void initVideoPopUpFromXML(const std::string& fileName, ResourceManager* resources);
  void initVideoFromXmlElement(TiXmlElement* videoPlayer);
  void fade(int mode);
  void close();

  void onAttached() override;
  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void onMouseMove(MouseEvent* event) override;
  void onMouseUp(MouseEvent* event) override;
  void actionFinished(int id) override;

  // Around a display-mode change (the scene passes its own on): the video texture and the
  // shader program die with the GL context and are made again.
  void releaseGLResources();
  void reloadGLResources();

  int getVideoId() const { return videoId_; }
  bool isAnimating() const { return animating_; }
  bool isClosing() const { return closing_; }
  float getScale() const { return zoom_.getScale(); }
  int getVideoX() const { return videoX_; }
  int getVideoY() const { return videoY_; }
  TheoraVideoClip* getClip() const { return clip_; }
  unsigned int getVideoTexture() const { return videoTexture_; }
  bool hasShader() const { return hasShader_; }
  Texture* getFrame() const { return frame_; }
  int getFrameX() const { return frameX_; }
  int getFrameY() const { return frameY_; }
  const SubtitlesWidget* getSubtitles() const { return subtitles_; }
  const kge::ColorWall* getWall() const { return zoom_.getWall(); }

 private:
  // Inside the frame picture's rectangle; false without a frame, so any click closes.
  bool isInsideFrame(int x, int y) const;
  void finishClose();
  void loadShader();

  VideoPopUpListener* listener_;  // not owned
  int videoId_;
  bool animating_ = false;
  bool launchJournal_;
  bool hovering_ = false;
  bool closing_ = false;
  Texture* frame_ = nullptr;  // owned by the resources passed in
  int frameX_ = 0;
  int frameY_ = 0;
  Texture* subtitleBar_ = nullptr;  // owned by the resources passed in
  int subtitleBarX_ = 0;
  int subtitleBarY_ = 0;
  PopUpZoom zoom_{kSettleMs};  // the scale and the dimming wall
  int videoX_ = 0;
  int videoY_ = 0;
  int textureWidth_ = 1;
  int textureHeight_ = 1;
  unsigned int videoTexture_ = 0;  // owned GL name
  std::string shaderFileName_;
  bool hasShader_ = false;
  cwc::glShaderManager* shaderManager_ = nullptr;  // owned
  cwc::glShader* shader_ = nullptr;                // owned by the shader manager
  TheoraVideoManager* manager_ = nullptr;          // owned
  TheoraVideoClip* clip_ = nullptr;                // owned by the manager
  SubtitlesWidget* subtitles_ = nullptr;           // owned
  ScreenBase* owner_ = nullptr;                    // the screen seen in the last update
};

#endif
