#ifndef KRV_SCREENS_CUT_SCENE_H
#define KRV_SCREENS_CUT_SCENE_H

#include <string>
#include <vector>

#include "BaseClases/AdventureLocation.h"
#include "KGEBridge/AdventureScreenBase.h"

class SDLMixerAudioInterfaceFactory;
class SequenceInfo;
class SubtitlesWidget;
class Texture;
class TheoraVideoClip;
class TheoraVideoManager;
namespace cwc {
class glShader;
class glShaderManager;
}  // namespace cwc

// A cut-scene: videos and key-frame animations played in file order, each with optional
// subtitles, over an optional background and under an optional frame. A click skips the
// whole scene; at its end the journey goes on to the next location named in the file
// (999777 ends the journey).
class CutScene : public AdventureScreenBase, public AdventureLocation {
 public:
  static constexpr int kExitEnded = 0;
  static constexpr int kExitSkipped = 1;
  static constexpr int kJourneyEndId = 999777;
  static constexpr int kFadeMs = 400;

  CutScene(int locationId, const std::string& fileName);
  ~CutScene() override;

  void releaseGLResources() override;
  void reloadGLResources() override;
  void loadResources() override;
  void init() override;
  void onUpdate(int ms) override;
  void renderUnderWidgets(Graphics* graphics) override;
  void onEnterFinished() override;
  void onLeaveFinished(int exitCode) override;
  void onMouseDown(MouseEvent* event) override;
  void onAnimationFinished(int id) override;

  void loadFromXml(const std::string& file) override { initFromXML(file); }
  void initFromXML(const std::string& file);
  void save(Buffer& buffer) override;
  void load(Buffer& buffer) override;

  void playNextSequence();
  void initVideoFromSequenceInfo(SequenceInfo* sequence);
  void drawVideoQuad(float x, float y, float width, float height, float u, float v);

  int getNextLocationId() const { return nextLocationId_; }
  int getSequenceIndex() const { return sequenceIndex_; }
  const std::vector<SequenceInfo*>& getSequences() const { return sequences_; }
  TheoraVideoClip* getVideoClip() const { return videoClip_; }
  int getVideoX() const { return videoX_; }
  int getVideoY() const { return videoY_; }
  int getTextureWidth() const { return textureWidth_; }
  int getTextureHeight() const { return textureHeight_; }
  bool hasAudioFactory() const { return audioFactory_ != nullptr; }
  SubtitlesWidget* getSubtitles() const { return subtitles_; }

 private:
  void clearSequences();
  void destroyClip();

  std::string fileName_;
  std::string shaderFileName_;
  int nextLocationId_ = -1;
  int sequenceIndex_ = -1;
  Texture* background_ = nullptr;  // in the screen's resources
  Texture* frame_ = nullptr;
  std::vector<SequenceInfo*> sequences_;  // owned
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  float renderWidth_ = 1024.0f;
  float renderHeight_ = 768.0f;
  int videoX_ = 0;
  int videoY_ = 0;
  unsigned int videoTexture_ = 0;           // GL name; 0 before the first video
  TheoraVideoManager* videoManager_ = nullptr;  // owned; made on the first video
  TheoraVideoClip* videoClip_ = nullptr;        // the manager's
  bool useShader_ = false;
  bool videoDone_ = false;
  cwc::glShaderManager* shaderManager_ = nullptr;  // owned
  cwc::glShader* shader_ = nullptr;                // the shader manager's
  SDLMixerAudioInterfaceFactory* audioFactory_ = nullptr;  // owned
  SubtitlesWidget* subtitles_ = nullptr;  // the running sequence's; the screen owns it
};

#endif
