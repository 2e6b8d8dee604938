#ifndef KGE_VIDEO_PLAYER_VIDEO_PLAYER_SCREEN_H
#define KGE_VIDEO_PLAYER_VIDEO_PLAYER_SCREEN_H

#include <string>

#include "ScreenBase.h"

class SDLMixerAudioInterfaceFactory;
class SubtitlesWidget;
class TheoraVideoClip;
class TheoraVideoManager;
class TiXmlElement;
namespace cwc {
class glShader;
class glShaderManager;
}  // namespace cwc

// Makes the texture a video's frames are uploaded into: width × height RGBA, zero-filled,
// linear filtering, clamped to the edge. The frames replace its top-left part only.
unsigned int createVideoTexture(int width, int height);

// The smallest power of two not below the value; 1 for values below 2.
int nextPowerOfTwo(int value);

// A screen that plays one Ogg Theora video described by a "VideoPlayer" XML file: each
// decoded frame goes into one power-of-two texture drawn as a quad, optionally through a
// GLSL program, with fade transitions and subtitles. With a sound system the video's sound
// goes through the mixer and is the video's clock; without one it plays silently.
class VideoPlayerScreen : public ScreenBase {
 public:
  // Keeps the file name; nothing is loaded until init.
  explicit VideoPlayerScreen(const std::string& configFile);
  ~VideoPlayerScreen() override;

  void releaseGLResources() override;
  void reloadGLResources() override;
  void loadResources() override {}
  // loadConfig (the file given to the constructor).
  void init() override;
  // Advances the video; reports its end once.
  void onUpdate(int dt) override;
  // Uploads the latest due frame and draws the quad (GL directly).
  void renderUnderWidgets(Graphics* graphics) override;

  // Once, when the video has ended (or could not be opened). Empty here.
  virtual void onVideoFinished() {}
  // With the root element before anything else is read: subclasses read attributes of
  // their own and may preset the render size. Empty here.
  virtual void readExtraConfig(TiXmlElement* root) { (void)root; }

  // Reads the file and sets the video up; again on a later call, keeping the manager,
  // the audio factory and the shader manager.
  void loadConfig(const std::string& configFile);

  TheoraVideoClip* getClip() const { return clip_; }
  TheoraVideoManager* getVideoManager() const { return manager_; }
  const std::string& getConfigFileName() const { return configFileName_; }
  float getRenderWidth() const { return renderWidth_; }
  float getRenderHeight() const { return renderHeight_; }
  int getX() const { return x_; }
  int getY() const { return y_; }
  int getTextureWidth() const { return textureWidth_; }
  int getTextureHeight() const { return textureHeight_; }
  unsigned int getTextureName() const { return texture_; }
  bool isUsingShader() const { return useShader_ && shader_; }
  SubtitlesWidget* getSubtitles() const { return subtitles_; }
  bool isFinishReported() const { return finishReported_; }

 protected:
  void readTransitions(TiXmlElement* root);
  void readSubtitles(TiXmlElement* root, const std::string& path);
  // Deletes the program made for the current video, if any.
  void releaseShader();

  int textureWidth_ = 0;
  int textureHeight_ = 0;
  float renderWidth_ = 1024.0f;
  float renderHeight_ = 768.0f;
  int x_ = 0;
  int y_ = 0;
  unsigned int texture_ = 0;                // GL name; 0 before the first clip
  TheoraVideoManager* manager_ = nullptr;   // owned; destroys the clip
  TheoraVideoClip* clip_ = nullptr;         // the manager's
  std::string configFileName_;
  std::string shaderFileName_;
  bool useShader_ = false;
  bool finishReported_ = false;
  SubtitlesWidget* subtitles_ = nullptr;    // owned by the screen as its widget
  cwc::glShaderManager* shaderManager_ = nullptr;  // owned; made on first need
  cwc::glShader* shader_ = nullptr;                // the shader manager's
  SDLMixerAudioInterfaceFactory* audioFactory_ = nullptr;  // owned; made on first need
  bool openFailed_ = false;  // the video file could not be opened: end on the next update
};

#endif
