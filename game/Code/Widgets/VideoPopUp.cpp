/*
 * Plays one video over a dimmed screen in three stages: zoom in, playback, zoom out. The
 * constructor reads the entry for its id from the XML file and builds the clip, texture, shader
 * and subtitles; onAttached starts the opening zoom. While animating_ is set, update leaves the
 * clip standing and mouse input is ignored; actionFinished clears it after the opening, and
 * playback begins. The end of the clip or a click sets closing_ and calls close, which leads to
 * finishClose either directly or through the closing zoom. finishClose tells the listener and has
 * the screen remove the pop-up.
 */
#include "Widgets/VideoPopUp.h"

#include <GL/gl.h>
#include <tinyxml.h>

#include "ApplicationConfig.h"
#include "Assert.h"
#include "Color.h"
#include "GLTexture.h"
#include "GameApp.h"
#include "Graphics.h"
#include "Log.h"
#include "MouseEvent.h"
#include "MyApp.h"
#include "ResourceManager.h"
#include "ScreenBase.h"
#include "Shader/GlslSupport.h"
#include "Shader/glShaderManager.h"
#include "System/CursorChanger.h"
#include "XmlUtils.h"
#include "System/ResourceHandles.h"
#include "Theora/TheoraException.h"
#include "Theora/TheoraVideoClip.h"
#include "Theora/TheoraVideoManager.h"
#include "TinyXmlReaders.h"
#include "VideoPlayer/VideoFrameDrawing.h"
#include "VideoPlayer/VideoPlayerScreen.h"
#include "Widgets/SubtitlesWidget.h"
#include "Widgets/VideoPopUpListener.h"

const char* const VideoPopUp::kConfigFile = "Content/Config/VideoPopUp.xml";

namespace {

const Color kWhite(255, 255, 255, 255);

int screenWidth() { return ApplicationConfig::getSingleton()->getWidth(); }
int screenHeight() { return ApplicationConfig::getSingleton()->getHeight(); }

// A picture of the description, kept by the resources under its file name (each pop-up of
// a visit uses the one loaded first); its position goes to x and y.
Texture* placedTexture(const TiXmlElement* element, ResourceManager* resources, int* x, int* y) {
  // TinyXML leaves x and y as they are when an attribute is missing, so the caller's values serve
  // as defaults.
  element->QueryIntAttribute("x", x);
  element->QueryIntAttribute("y", y);
  const std::string file = XmlUtils::stringAttribute(element, "texture");
  if (file.empty()) return nullptr;
  return GLTexture::getShared(file, resources);
}

}  // namespace

VideoPopUp::VideoPopUp(VideoPopUpListener* listener, int videoId, bool launchJournal, ResourceManager* resources)
    : listener_(listener), videoId_(videoId), launchJournal_(launchJournal) {
  // An empty rectangle keeps the pop-up from taking clicks until fade opens it over the whole
  // screen.
  setRect(0, 0, 0, 0);
  initVideoPopUpFromXML(kConfigFile, resources);
}

VideoPopUp::~VideoPopUp() {
  delete subtitles_;
  if (videoTexture_) glDeleteTextures(1, &videoTexture_);
  delete manager_;  // the clip goes with it
  delete shaderManager_;
}

void VideoPopUp::initVideoPopUpFromXML(const std::string& fileName, ResourceManager* resources) {
  if (fileName.empty()) {
    KGE_ASSERT(false && "VideoPopUp::initVideoPopUpFromXML - ERROR: missing config file name.");
    return;
  }
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, fileName)) {
    KGE_ASSERT(false && "VideoPopUp::initVideoPopUpFromXML - ERROR: config file not loaded.");
    return;
  }
  TiXmlElement* root = document.FirstChildElement("VideoPopUpConfig");
  if (!root) {
    KGE_ASSERT(false && "VideoPopUp::initVideoPopUpFromXML - ERROR: Invalid video pop up xml file");
    return;
  }
  // The bar sits beside the pop-up entries and is shared by all of them, so it is read before the
  // search by id.
  if (TiXmlElement* bar = root->FirstChildElement("SubtitleBar")) {
    subtitleBar_ = placedTexture(bar, resources, &subtitleBarX_, &subtitleBarY_);
  }
  TiXmlElement* popUp = nullptr;
  for (TiXmlElement* element = root->FirstChildElement("VideoPopUp"); element && !popUp;
       element = element->NextSiblingElement("VideoPopUp")) {
    // Reset for each element: an entry without an id counts as -1 and cannot pick up the previous
    // one's number. The first match ends the loop.
    int id = -1;
    element->QueryIntAttribute("id", &id);
    if (id == videoId_) popUp = element;
  }
  // No entry for this id leaves clip_ and manager_ null: the zoom still runs, then any click
  // closes.
  if (!popUp) return;
  if (TiXmlElement* frame = popUp->FirstChildElement("Frame")) {
    frame_ = placedTexture(frame, resources, &frameX_, &frameY_);
  }
  TiXmlElement* player = popUp->FirstChildElement("VideoPlayer");
  if (!player) {
    KGE_ASSERT(false && "VideoPopUp::initVideoPopUpFromXML - ERROR: xml Element \"VideoPlayer\" is missing.");
    return;
  }
  initVideoFromXmlElement(player);
  zoom_.makeWall();
}

void VideoPopUp::loadShader() {
  if (!shaderManager_) shaderManager_ = new cwc::glShaderManager();
  // A null vertex file keeps the fixed-function vertex stage. The result is null when loading
  // fails, and loadFromFile refuses outright until hasGlslSupport has been called with success.
  shader_ = shaderManager_->loadFromFile(nullptr, shaderFileName_.c_str());
}

void VideoPopUp::initVideoFromXmlElement(TiXmlElement* videoPlayer) {
  closing_ = false;
  const std::string path = XmlUtils::stringAttribute(videoPlayer, "path");
  const std::string videoFile = path + XmlUtils::stringAttribute(videoPlayer, "fileName");
  shaderFileName_ = XmlUtils::stringAttribute(videoPlayer, "shaderFileName");
  if (videoFile.empty()) {
    KGE_ASSERT(false && "VideoPopUp::initVideoFromXmlElement - ERROR: Video file name empty");
    return;
  }
  // The pixel format is fixed when the clip is created, so the shader must be tried first: YCbCr
  // frames are requested only once the program is known to have loaded, and RGB otherwise.
  int outputMode = THEORA_OUTPUT_RGB;
  if (cwc::hasGlslSupport() && !shaderFileName_.empty()) {
    loadShader();
    hasShader_ = shader_ != nullptr;
    if (hasShader_) outputMode = THEORA_OUTPUT_YCBCR;
  }
  if (!manager_) manager_ = new TheoraVideoManager(1);
  if (clip_) {
    manager_->destroyVideoClip(clip_);
    clip_ = nullptr;
  }
  try {
    clip_ = manager_->createVideoClip(videoFile, outputMode, kPrecachedFrames, false);
  } catch (const TheoraException& error) {
    // No clip: nothing to end by itself, so any click closes the pop-up.
    Log().error() << "Cannot play video pop-up " << videoFile << ": " << error.what();
  }
  if (clip_) {
    clip_->setAutoRestart(false);
    textureWidth_ = nextPowerOfTwo(clip_->getWidth());
    textureHeight_ = nextPowerOfTwo(clip_->getHeight());
    if (videoTexture_) glDeleteTextures(1, &videoTexture_);
    videoTexture_ = createVideoTexture(textureWidth_, textureHeight_);
  }
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  if (const TiXmlElement* position = videoPlayer->FirstChildElement("Position")) {
    videoX_ = 0;
    videoY_ = 0;
    position->QueryIntAttribute("x", &videoX_);
    position->QueryIntAttribute("y", &videoY_);
  } else {
    // Centred in the configured area: with offset 0, width 1024 and a 400-pixel clip, x is (1024 -
    // 400) / 2 = 312. Without a clip the size counts as 0 and the position is the centre point.
    const int width = clip_ ? clip_->getWidth() : 0, height = clip_ ? clip_->getHeight() : 0;
    videoX_ = config->getOffsetX() + (config->getWidth() - width) / 2;
    videoY_ = config->getOffsetY() + (config->getHeight() - height) / 2;
  }
  if (const TiXmlElement* subtitle = videoPlayer->FirstChildElement("Subtitle")) {
    const std::string fileName = XmlUtils::stringAttribute(subtitle, "fileName");
    if (fileName.empty()) {
      KGE_ASSERT(false && "Error reading Subtitle node.");
      return;
    }
    Rect area;
    Color textColor(255, 255, 255, 255);
    if (subtitle->QueryValueAttribute("displayArea", &area) != TIXML_SUCCESS) area = Rect();
    if (subtitle->QueryValueAttribute("textColor", &textColor) != TIXML_SUCCESS) textColor = Color(255, 255, 255, 255);
    const std::string fontName = XmlUtils::stringAttribute(subtitle, "fontName");
    Font* font = g_FONT_PH_ARIAL16_O;
    if (!fontName.empty()) font = g_app && g_app->getResourceManager() ? g_app->getResourceManager()->getFont(fontName) : nullptr;
    int layer = 0;
    subtitle->QueryIntAttribute("layer", &layer);
    if (!font) {
      // Subtitles without a font would draw nothing anyway; the video plays on.
      Log().warning() << "Video pop-up " << videoId_ << ": no font for the subtitles " << fileName;
      return;
    }
    delete subtitles_;
    subtitles_ = new SubtitlesWidget(path + fileName, area, textColor, font, layer);
  }
}

void VideoPopUp::onAttached() { fade(FADE_OPEN); }

void VideoPopUp::fade(int mode) {
  animating_ = true;
  // Opening covers the screen: the pop-up takes every click until it has gone.
  if (mode == FADE_OPEN) setRect(0, 0, screenWidth(), screenHeight());
  // The mode comes back as the id in actionFinished, which is how the two zooms are told apart.
  zoom_.start(mode, this);
}

void VideoPopUp::close() {
  if (launchJournal_) {
    finishClose();
  } else {
    fade(FADE_CLOSE);
  }
}

void VideoPopUp::finishClose() {
  setRect(0, 0, 0, 0);
  if (listener_) listener_->onVideoPopUpClosed(videoId_);
  // Kept last: no member is used here after the screen has let go of the pop-up. owner_ is null
  // until the first update.
  if (owner_) owner_->removeWidget(this);
}

void VideoPopUp::actionFinished(int id) {
  if (id == FADE_OPEN) {
    animating_ = false;
  } else if (id == FADE_CLOSE) {
    finishClose();
  }
}

void VideoPopUp::update(int dt, ScreenBase* owner) {
  owner_ = owner;
  zoom_.update(dt, owner);
  if (subtitles_) subtitles_->update(dt, owner);
  if (animating_ || !manager_) return;
  manager_->update(static_cast<float>(dt) * 0.001f);
  // closing_ makes the end count once, even if the clip reports done on later updates.
  if (clip_ && clip_->isDone() && !closing_) {
    closing_ = true;
    close();
  }
}

void VideoPopUp::render(Graphics* graphics, ScreenBase* owner) {
  zoom_.renderWall(graphics, owner);
  const int clipWidth = clip_ ? clip_->getWidth() : 0, clipHeight = clip_ ? clip_->getHeight() : 0;
  if (animating_) {
    if (!frame_) return;
    const int width = frame_->getWidth(), height = frame_->getHeight();
    graphics->pushMatrix();
    const float scale = zoom_.getScale();
    // Shrinks the frame around its own centre. With frameX_ 200, width 600 and scale 0.5 the
    // origin moves to 200 + 150 = 350, and the 300 scaled pixels end at 650: the centre stays at
    // 500.
    graphics->translate(frameX_ + 0.5f * width * (1.0f - scale), frameY_ + 0.5f * height * (1.0f - scale));
    graphics->scale(scale, scale);
    // Within this matrix the frame's corner is the origin, so the video's screen position is taken
    // relative to it. Black stands in for the picture while the zoom runs.
    graphics->fillRect(videoX_ - frameX_, videoY_ - frameY_, clipWidth, clipHeight, Color(0, 0, 0, 255));
    graphics->drawTexture(0, 0, frame_, kWhite);
    graphics->popMatrix();
    return;
  }
  if (!clip_) return;
  uploadNextVideoFrame(clip_, videoTexture_);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glEnable(GL_TEXTURE_2D);
  const bool shaded = hasShader_ && shader_;
  if (shaded) shader_->begin();
  // The last two values are the used share of the texture: 400 clip pixels in a 512-pixel texture
  // give 0.78125.
  drawVideoQuad(static_cast<float>(videoX_), static_cast<float>(videoY_), static_cast<float>(clipWidth),
                static_cast<float>(clipHeight), static_cast<float>(clipWidth) / textureWidth_,
                static_cast<float>(clipHeight) / textureHeight_);
  // Ended before the frame and the bar are drawn, which are ordinary pictures and must not go
  // through the video's program.
  if (shaded) shader_->end();
  glDisable(GL_TEXTURE_2D);
  if (frame_) graphics->drawTexture(frameX_, frameY_, frame_, kWhite);
  if (subtitleBar_) graphics->drawTexture(subtitleBarX_, subtitleBarY_, subtitleBar_, kWhite);
  // Drawn here and now: the subtitles are no widget of the screen, so an overlay entry
  // queued for them would be passed over.
  if (subtitles_) subtitles_->renderOverlay(graphics, owner);
}

bool VideoPopUp::isInsideFrame(int x, int y) const {
  return frame_ && Rect(frameX_, frameY_, frame_->getWidth(), frame_->getHeight()).contains(x, y);
}

void VideoPopUp::onMouseMove(MouseEvent* event) {
  if (animating_) return;
  const bool inside = isInsideFrame(event->x, event->y);
  if (inside == hovering_) return;
  hovering_ = inside;
  CursorChanger::changeGameCursor(inside ? 0 : 2);
}

void VideoPopUp::onMouseUp(MouseEvent* event) {
  if (animating_ || closing_) return;
  // Without a clip nothing would ever end the pop-up: any click closes it.
  if (clip_ && isInsideFrame(event->x, event->y)) return;
  if (clip_) clip_->stop();
  closing_ = true;
  close();
}

void VideoPopUp::releaseGLResources() {
  if (videoTexture_) glDeleteTextures(1, &videoTexture_);
  videoTexture_ = 0;
  // hasShader_ stays set as the note that reloadGLResources has a program to make again; until
  // then render draws without one.
  if (shaderManager_ && shader_) shaderManager_->free(shader_);
  shader_ = nullptr;
}

void VideoPopUp::reloadGLResources() {
  // The clip keeps its size and output format across the change, so the old texture dimensions
  // still hold; the new texture gets its picture from a later upload in render.
  if (clip_) videoTexture_ = createVideoTexture(textureWidth_, textureHeight_);
  if (hasShader_) loadShader();
}
