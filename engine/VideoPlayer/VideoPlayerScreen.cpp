#include "VideoPlayer/VideoPlayerScreen.h"

#include <GL/gl.h>
#include <tinyxml.h>

#include <vector>

#include "ApplicationConfig.h"
#include "Assert.h"
#include "FadeInTransition.h"
#include "FadeOutTransition.h"
#include "GameApp.h"
#include "GenericEntry.h"
#include "Log.h"
#include "ResourceManager.h"
#include "SaveGame.h"
#include "Shader/GlslSupport.h"
#include "Shader/glShaderManager.h"
#include "SoundSystem.h"
#include "Theora/TheoraException.h"
#include "Theora/TheoraVideoClip.h"
#include "Theora/TheoraVideoFrame.h"
#include "Theora/TheoraVideoManager.h"
#include "TinyXmlReaders.h"
#include "VideoPlayer/SDLMixerAudioInterfaceFactory.h"
#include "VideoPlayer/VideoFrameDrawing.h"
#include "Widgets/SubtitlesWidget.h"
#include "XmlUtils.h"

namespace {

const int kPrecachedFrames = 16;
const int kDefaultEnterMs = 300;
const int kDefaultLeaveMs = 500;

std::string attribute(const TiXmlElement* element, const char* name) {
  const char* value = element->Attribute(name);
  return value ? value : "";
}

// An integer entry of the application save game, if there is one.
bool savedVolume(const char* name, int* volume) {
  SaveGame* saveGame = g_app ? g_app->getSaveGame() : nullptr;
  if (!saveGame) return false;
  const GenericEntry<int>* entry = dynamic_cast<const GenericEntry<int>*>(saveGame->getEntry(name));
  if (!entry) return false;
  *volume = entry->getValue();
  return true;
}

}  // namespace

int nextPowerOfTwo(int value) {
  int result = 1;
  while (result < value) result <<= 1;
  return result;
}

unsigned int createVideoTexture(int width, int height) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  std::vector<unsigned char> zeros(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, 4, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, zeros.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

VideoPlayerScreen::VideoPlayerScreen(const std::string& configFile)
    : ScreenBase(""), configFileName_(configFile) {}

VideoPlayerScreen::~VideoPlayerScreen() {
  if (texture_) glDeleteTextures(1, &texture_);
  // The clip goes with the manager; its sound bridge puts the mixer back as it was.
  delete manager_;
  delete audioFactory_;
  delete shaderManager_;
  SoundSystem* sound = g_app ? g_app->getSoundSystem() : nullptr;
  if (sound) {
    int volume = 0;
    if (savedVolume("MUSIC_VOLUME", &volume)) sound->setMusicVolume(volume);
    if (savedVolume("SOUND_VOLUME", &volume)) sound->setChannelVolume(-1, volume);
  }
}

void VideoPlayerScreen::init() { loadConfig(configFileName_); }

void VideoPlayerScreen::loadConfig(const std::string& configFile) {
  finishReported_ = false;
  openFailed_ = false;
  if (configFile.empty()) {
    KGE_ASSERT(false && "Video player config xml parameter is empty.");
    return;
  }
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, configFile, TIXML_ENCODING_LEGACY)) {
    KGE_ASSERT(false && "Video player configuration xml error.");
    return;
  }
  TiXmlElement* root = document.FirstChildElement("VideoPlayer");
  if (!root) {
    KGE_ASSERT(false && "Error reading main node in xml config file.");
    return;
  }
  readExtraConfig(root);

  const std::string path = attribute(root, "path");
  shaderFileName_ = attribute(root, "shaderFileName");
  const std::string videoPath = path + attribute(root, "fileName");
  if (videoPath.empty()) {
    KGE_ASSERT(false && "Video file name empty");
    return;
  }

  // Y'CbCr output only when a program is there to convert it: never false colours.
  int outputMode = THEORA_OUTPUT_RGB;
  releaseShader();  // an earlier video's program is not kept
  if (cwc::hasGlslSupport() && !shaderFileName_.empty()) {
    if (!shaderManager_) shaderManager_ = new cwc::glShaderManager();
    shader_ = shaderManager_->loadFromFile(nullptr, shaderFileName_.c_str());
    useShader_ = shader_ != nullptr;
    if (useShader_) outputMode = THEORA_OUTPUT_YCBCR;
  } else {
    useShader_ = false;
  }

  if (!manager_) manager_ = new TheoraVideoManager(1);
  if (g_app && g_app->getSoundSystem()) {
    if (!audioFactory_) audioFactory_ = new SDLMixerAudioInterfaceFactory();
    manager_->setAudioInterfaceFactory(audioFactory_);
  }
  if (clip_) {
    manager_->destroyVideoClip(clip_);
    clip_ = nullptr;
  }
  try {
    clip_ = manager_->createVideoClip(videoPath, outputMode, kPrecachedFrames, false);
  } catch (const TheoraException& error) {
    // A missing video must not leave a black screen: the end follows on the next update.
    Log().error() << "Cannot play video " << videoPath << ": " << error.what();
    openFailed_ = true;
  }

  if (clip_) {
    clip_->setAutoRestart(false);
    textureWidth_ = nextPowerOfTwo(clip_->getWidth());
    textureHeight_ = nextPowerOfTwo(clip_->getHeight());
    if (texture_) glDeleteTextures(1, &texture_);
    texture_ = createVideoTexture(textureWidth_, textureHeight_);
  }

  double size = 0.0;
  if (root->QueryDoubleAttribute("renderWidth", &size) == TIXML_SUCCESS)
    renderWidth_ = static_cast<float>(size);
  if (root->QueryDoubleAttribute("renderHeight", &size) == TIXML_SUCCESS)
    renderHeight_ = static_cast<float>(size);

  if (const TiXmlElement* position = root->FirstChildElement("Position")) {
    x_ = 0;
    y_ = 0;
    position->QueryIntAttribute("x", &x_);
    position->QueryIntAttribute("y", &y_);
  } else {
    const ApplicationConfig* config = ApplicationConfig::getSingleton();
    x_ = static_cast<int>((config->getWidth() - renderWidth_) * 0.5f);
    y_ = static_cast<int>((config->getHeight() - renderHeight_) * 0.5f);
  }

  readTransitions(root);
  readSubtitles(root, path);
}

void VideoPlayerScreen::readTransitions(TiXmlElement* root) {
  const TiXmlElement* transitions = root->FirstChildElement("Transitions");
  if (!transitions) return;
  if (const TiXmlElement* enter = transitions->FirstChildElement("Enter")) {
    int duration = kDefaultEnterMs;
    Color colour(0, 0, 0, 255);
    enter->QueryIntAttribute("duration", &duration);
    enter->QueryValueAttribute("color", &colour);
    setEnterTransition(new FadeInTransition(duration, colour));
  }
  if (const TiXmlElement* leave = transitions->FirstChildElement("Leave")) {
    int duration = kDefaultLeaveMs;
    Color colour(0, 0, 0, 255);
    leave->QueryIntAttribute("duration", &duration);
    leave->QueryValueAttribute("color", &colour);
    setLeaveTransition(new FadeOutTransition(duration, colour));
  }
}

void VideoPlayerScreen::readSubtitles(TiXmlElement* root, const std::string& path) {
  // Subtitles of an earlier video must not run over this one.
  if (subtitles_) {
    removeWidget(subtitles_);
    subtitles_ = nullptr;
  }
  const TiXmlElement* subtitle = root->FirstChildElement("Subtitle");
  if (!subtitle) return;
  const std::string fileName = attribute(subtitle, "fileName");
  if (fileName.empty()) {
    KGE_ASSERT(false && "Error reading Subtitle node.");
    return;
  }
  Rect area;
  Color textColor;
  subtitle->QueryValueAttribute("displayArea", &area);
  subtitle->QueryValueAttribute("textColor", &textColor);
  const std::string fontName = attribute(subtitle, "fontName");
  Font* font = nullptr;
  if (!fontName.empty() && g_app && g_app->getResourceManager())
    font = g_app->getResourceManager()->getFont(fontName);
  if (!font) {
    KGE_ASSERT(false && "Error finding font.");
    return;
  }
  int layer = 0;
  subtitle->QueryIntAttribute("layer", &layer);
  subtitles_ = new SubtitlesWidget(path + fileName, area, textColor, font, layer);
  subtitles_->setZ(layer);
  addWidget(subtitles_);
}

void VideoPlayerScreen::onUpdate(int dt) {
  if (manager_) manager_->update(static_cast<float>(dt) * 0.001f);
  if (finishReported_) return;
  if ((clip_ && clip_->isDone()) || openFailed_) {
    finishReported_ = true;
    onVideoFinished();
  }
}

void VideoPlayerScreen::renderUnderWidgets(Graphics* graphics) {
  (void)graphics;
  if (!clip_) return;
  uploadNextVideoFrame(clip_, texture_);
  const float u = static_cast<float>(clip_->getWidth()) / nextPowerOfTwo(clip_->getWidth());
  const float v = static_cast<float>(clip_->getHeight()) / nextPowerOfTwo(clip_->getHeight());
  const bool shaded = useShader_ && shader_;
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glEnable(GL_TEXTURE_2D);
  if (shaded) shader_->begin();
  drawVideoQuad(static_cast<float>(x_), static_cast<float>(y_), renderWidth_, renderHeight_, u, v);
  if (shaded) shader_->end();
  glDisable(GL_TEXTURE_2D);
}

void VideoPlayerScreen::releaseGLResources() {
  ScreenBase::releaseGLResources();
  if (texture_) glDeleteTextures(1, &texture_);
  texture_ = 0;
  // The program goes with the context too; reload makes it again from its file.
  releaseShader();
}

void VideoPlayerScreen::releaseShader() {
  if (shaderManager_ && shader_) shaderManager_->free(shader_);
  shader_ = nullptr;
}

void VideoPlayerScreen::reloadGLResources() {
  ScreenBase::reloadGLResources();
  texture_ = createVideoTexture(textureWidth_, textureHeight_);
  if (useShader_ && shaderManager_) shader_ = shaderManager_->loadFromFile(nullptr, shaderFileName_.c_str());
}
