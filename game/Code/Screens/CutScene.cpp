/*
 * Plays a list of videos and animations, one after another, as a screen of the journey, then moves
 * on to the next location. initFromXML fills the list, and playNextSequence steps through it,
 * called first when the enter transition is over and then at the end of each video or animation.
 * When the list runs out or the player clicks, the screen leaves; onLeaveFinished saves the
 * profile, removes the screen and opens what follows. The sequence index and the current clip are
 * shared by updating, drawing and stepping, so a finished clip has to be gone before the next step
 * starts.
 */
#include "Screens/CutScene.h"

#include <GL/gl.h>
#include <tinyxml.h>

#include "Animation/AnimationPlayer.h"
#include "ApplicationConfig.h"
#include "Assert.h"
#include "Buffer.h"
#include "FadeInTransition.h"
#include "FadeOutTransition.h"
#include "GLTexture.h"
#include "GenericEntry.h"
#include "Graphics.h"
#include "Log.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "Menus/JourneyLocationLauncher.h"
#include "Menus/MainMenu.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "SaveGame.h"
#include "Screens/SequenceInfo.h"
#include "Shader/GlslSupport.h"
#include "Shader/glShaderManager.h"
#include "SoundSystem.h"
#include "System/MusicContainer.h"
#include "Theora/TheoraException.h"
#include "Theora/TheoraVideoClip.h"
#include "Theora/TheoraVideoManager.h"
#include "VideoPlayer/SDLMixerAudioInterfaceFactory.h"
#include "VideoPlayer/VideoFrameDrawing.h"
#include "VideoPlayer/VideoPlayerScreen.h"
#include "Widgets/SubtitlesWidget.h"
#include "XmlUtils.h"

namespace {

const Color kOpaqueBlack(0, 0, 0, 255);
const Color kOpaqueWhite(255, 255, 255, 255);
const int kPrecachedFrames = 16;
const int kFadeOutMusicPlace = -2;

// The subtitle of a sequence element, or none.
SubtitleInfo* readSubtitleOf(const TiXmlElement* element) {
  const TiXmlElement* subtitle = element->FirstChildElement("Subtitle");
  if (!subtitle) return nullptr;
  SubtitleInfo* info = new SubtitleInfo();
  SequenceInfo::readSubtitle(*info, subtitle);
  return info;
}

// Answers false, with *volume untouched, when there is no save game, no such entry or an entry of
// another type; dynamic_cast yields null for the last two.
bool savedVolume(const char* name, int* volume) {
  SaveGame* saveGame = g_gameApp ? g_gameApp->getSaveGame() : nullptr;
  if (!saveGame) return false;
  const GenericEntry<int>* entry = dynamic_cast<const GenericEntry<int>*>(saveGame->getEntry(name));
  if (!entry) return false;
  *volume = entry->getValue();
  return true;
}

}  // namespace

CutScene::CutScene(int locationId, const std::string& fileName) : AdventureLocation(locationId), fileName_(fileName) {}

CutScene::~CutScene() {
  clearSequences();
  if (videoTexture_) glDeleteTextures(1, &videoTexture_);
  // The clip goes before the manager that created it, and the manager before the audio factory it
  // was given.
  destroyClip();
  delete videoManager_;
  delete audioFactory_;
  delete shaderManager_;
  SoundSystem* sound = g_gameApp ? g_gameApp->getSoundSystem() : nullptr;
  if (sound) {
    int volume = 0;
    // The volumes return to the player's saved settings when the cut scene goes away; a setting
    // with no saved entry is left as it is.
    if (savedVolume("MUSIC_VOLUME", &volume)) sound->setMusicVolume(volume);
    if (savedVolume("SOUND_VOLUME", &volume)) sound->setChannelVolume(-1, volume);
  }
}

void CutScene::clearSequences() {
  for (SequenceInfo* sequence : sequences_) delete sequence;
  sequences_.clear();
}

void CutScene::destroyClip() {
  // A clip is given back through its manager, not deleted directly. The pointer is cleared
  // afterwards, so a second call does nothing.
  if (videoManager_ && videoClip_) videoManager_->destroyVideoClip(videoClip_);
  videoClip_ = nullptr;
}

void CutScene::initFromXML(const std::string& file) {
  if (file.empty()) KGE_ASSERT(false && "CutScene::initFromXML: Filename is empty.");
  // Reading the file again replaces the list instead of appending to it.
  clearSequences();
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, file, TIXML_ENCODING_LEGACY)) {
    KGE_ASSERT(false && "CutScene::initFromXml: Xml load failed.");
    return;
  }
  TiXmlElement* root = document.FirstChildElement("CutScene");
  if (!root) {
    KGE_ASSERT(false && "CutScene::initFromXml: no CutScene element.");
    return;
  }
  // A missing attribute leaves the member unchanged, so a value set earlier, for instance by load,
  // survives.
  root->QueryIntAttribute("nextLocationId", &nextLocationId_);
  const std::string image = XmlUtils::stringAttribute(root, "image");
  if (!image.empty()) background_ = GLTexture::getShared(getPath() + image, getResourceManager());
  const std::string frame = XmlUtils::stringAttribute(root, "frame");
  if (!frame.empty()) frame_ = GLTexture::getShared(getPath() + frame, getResourceManager());

  for (const TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
    const std::string tag = child->Value();
    if (tag == "VideoPlayer") {
      // Without a Position element both stay -1, which initVideoFromSequenceInfo takes as a
      // request to centre the video.
      int x = -1;
      int y = -1;
      if (const TiXmlElement* position = child->FirstChildElement("Position")) {
        position->QueryIntAttribute("x", &x);
        position->QueryIntAttribute("y", &y);
      }
      SequenceInfo* sequence = new SequenceInfo(x, y, SequenceInfo::kVideo, 0, XmlUtils::stringAttribute(child, "fileName"),
                                                XmlUtils::stringAttribute(child, "shaderFileName"));
      sequence->subtitle = readSubtitleOf(child);
      sequences_.push_back(sequence);
    } else if (tag == "AnimationPlayer") {
      const char* animationFile = child->Attribute("fileName");
      if (!animationFile) {
        KGE_ASSERT(false &&
                   "ERROR: CutScene::initFromXML - xml element \"AnimationPlayer\" attribute \"fileName\" not defined.");
        // Reading stops here, and the sequences listed before this element stay playable.
        return;
      }
      int x = -1;
      int y = -1;
      int layer = -1;
      child->QueryIntAttribute("x", &x);
      child->QueryIntAttribute("y", &y);
      child->QueryIntAttribute("atLayer", &layer);
      SequenceInfo* sequence = new SequenceInfo(x, y, SequenceInfo::kAnimation, layer, animationFile, "");
      sequence->subtitle = readSubtitleOf(child);
      sequences_.push_back(sequence);
    }
  }
}

// fileName_ must be set by now, by the constructor or by load, because the sequences are not part
// of the saved state.
void CutScene::loadResources() { initFromXML(fileName_); }

void CutScene::init() {
  setEnterTransition(new FadeInTransition(kFadeMs, kOpaqueBlack));
  setLeaveTransition(new FadeOutTransition(kFadeMs, kOpaqueBlack));
  AdventureScreenBase::init();
}

void CutScene::onEnterFinished() {
  MusicContainer::getSingleton()->playForPlace(kFadeOutMusicPlace);
  // Playback waits for the end of the enter transition, so the first sequence does not run behind
  // the fade.
  playNextSequence();
}

void CutScene::playNextSequence() {
  // A sequence's lines belong to it: a video that ends early must not leave its last line
  // over the next sequence's.
  if (subtitles_) removeWidget(subtitles_);
  subtitles_ = nullptr;
  // A step that cannot start is skipped, so the loop ends at the last sequence at most.
  while (true) {
    ++sequenceIndex_;
    if (sequenceIndex_ >= static_cast<int>(sequences_.size())) {
      // A click may have started the leaving already; the check keeps leave from being called a
      // second time.
      if (getPhase() != PHASE_LEAVING) leave(kExitEnded, true);
      return;
    }
    SequenceInfo* sequence = sequences_[sequenceIndex_];
    bool started = true;
    if (sequence->kind == SequenceInfo::kVideo) {
      initVideoFromSequenceInfo(sequence);
      started = videoClip_ != nullptr || sequence->fileName.empty();
    } else if (sequence->kind == SequenceInfo::kAnimation && animationPlayer_) {
      // The sequence index doubles as the animation's id, and the same id is used to look it up
      // and play it.
      animationPlayer_->loadAnimation(sequenceIndex_, sequence->fileName);
      // This lookup shows whether loading worked. A failed one counts as not started, and the loop
      // goes on to the next sequence.
      if (animationPlayer_->getAnimation(sequenceIndex_)) {
        animationPlayer_->play(sequenceIndex_, sequence->layer, sequence->x, sequence->y, this);
      } else {
        Log().error() << "CutScene: animation " << sequence->fileName << " cannot be played; skipped";
        started = false;
      }
    }
    if (!started) continue;
    // Subtitles are created only after the sequence has started, so a skipped one shows no lines.
    if (sequence->subtitle && !sequence->subtitle->fileName.empty()) {
      const SubtitleInfo& info = *sequence->subtitle;
      subtitles_ = new SubtitlesWidget(info.fileName, info.displayArea, info.textColor, info.font, info.layer);
      addWidget(subtitles_);
    }
    return;
  }
}

void CutScene::initVideoFromSequenceInfo(SequenceInfo* sequence) {
  // Cleared for each video, or onUpdate would ignore the end of the second one.
  videoDone_ = false;
  if (sequence->fileName.empty()) {
    KGE_ASSERT(false && "CutScene::initVideoFromSequenceInfo: Video file name empty!");
    return;
  }
  // Kept in a member because reloadGLResources needs the name to load the program again.
  shaderFileName_ = sequence->shaderFileName;
  int outputMode = THEORA_OUTPUT_RGB;
  // A video without a program of its own must not be drawn through an earlier one.
  useShader_ = false;
  // The output mode follows from whether a program really loaded. With one, frames stay in YCbCr
  // and the colour conversion is left to the program; without GLSL support, a file name or a
  // successful load, the decoder delivers RGB.
  if (cwc::hasGlslSupport() && !shaderFileName_.empty()) {
    if (!shaderManager_) shaderManager_ = new cwc::glShaderManager();
    // The earlier video's program is released before its pointer is overwritten.
    if (shader_) shaderManager_->free(shader_);
    shader_ = shaderManager_->loadFromFile(nullptr, shaderFileName_.c_str());
    useShader_ = shader_ != nullptr;
    if (useShader_) outputMode = THEORA_OUTPUT_YCBCR;
  }
  if (!videoManager_) videoManager_ = new TheoraVideoManager(1);
  // The factory is handed to the manager before the clip is created, and without a sound system
  // none is set.
  if (g_gameApp && g_gameApp->getSoundSystem()) {
    if (!audioFactory_) audioFactory_ = new SDLMixerAudioInterfaceFactory();
    videoManager_->setAudioInterfaceFactory(audioFactory_);
  }
  destroyClip();
  try {
    videoClip_ = videoManager_->createVideoClip(sequence->fileName, outputMode, kPrecachedFrames, false);
  } catch (const TheoraException& error) {
    Log().error() << "CutScene: cannot play video " << sequence->fileName << ": " << error.what();
    // The null clip tells playNextSequence that this video did not start, so it tries the next
    // sequence.
    videoClip_ = nullptr;
    return;
  }
  videoClip_->setAutoRestart(false);
  // The texture is rounded up to powers of two and the frame fills only part of it. A 640 by 480
  // video gets a 1024 by 512 texture.
  textureWidth_ = nextPowerOfTwo(videoClip_->getWidth());
  textureHeight_ = nextPowerOfTwo(videoClip_->getHeight());
  if (videoTexture_) glDeleteTextures(1, &videoTexture_);
  videoTexture_ = createVideoTexture(textureWidth_, textureHeight_);
  videoX_ = sequence->x;
  videoY_ = sequence->y;
  // Only -1 for both means centred; with just one of them -1 the position is used as given. On a
  // screen 1024 wide, a render width of 800 gives x = (1024 - 800) * 0.5 = 112.
  if (videoX_ == -1 && videoY_ == -1) {
    const ApplicationConfig* config = ApplicationConfig::getSingleton();
    videoX_ = static_cast<int>((config->getWidth() - renderWidth_) * 0.5f);
    videoY_ = static_cast<int>((config->getHeight() - renderHeight_) * 0.5f);
  }
}

void CutScene::onUpdate(int ms) {
  // The manager is created with the first video, so a scene with only animations has nothing to
  // update here.
  if (!videoManager_) return;
  // The manager counts in seconds: 20 ms become 0.02.
  videoManager_->update(static_cast<float>(ms) * 0.001f);
  if (videoClip_ && videoClip_->isDone() && !videoDone_) {
    // Set before playNextSequence, which clears the flag again for a new video; setting it
    // afterwards would hide that video's end.
    videoDone_ = true;
    // The finished clip goes first. Afterwards this call would destroy the clip just created, and
    // a following animation would still have the old video drawn under it.
    destroyClip();
    playNextSequence();
  }
}

void CutScene::onAnimationFinished(int id) {
  // The finished animation is removed by its id before the next step begins.
  if (animationPlayer_) animationPlayer_->removeAnimation(id, this);
  playNextSequence();
}

void CutScene::renderUnderWidgets(Graphics* graphics) {
  if (background_) {
    graphics->drawTexture(0, 0, background_, kOpaqueWhite);
  } else {
    const ApplicationConfig* config = ApplicationConfig::getSingleton();
    graphics->fillRect(Rect(0, 0, config->getWidth(), config->getHeight()), kOpaqueBlack);
  }
  // Between videos and during animations only the background is drawn; the frame belongs to a
  // running video.
  if (!videoClip_) return;
  uploadNextVideoFrame(videoClip_, videoTexture_);
  const bool shaded = useShader_ && shader_;
  glEnable(GL_TEXTURE_2D);
  // The current colour can tint a texture, so it is set to white to keep colours left by earlier
  // drawing out of the video.
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  if (shaded) shader_->begin();
  const float width = static_cast<float>(videoClip_->getWidth());
  const float height = static_cast<float>(videoClip_->getHeight());
  // The texture coordinates end where the frame ends: 640 / 1024 = 0.625 and 480 / 512 = 0.9375.
  // Using 1.0 would show the unused rest of the texture.
  drawVideoQuad(static_cast<float>(videoX_), static_cast<float>(videoY_), width, height, width / textureWidth_,
                height / textureHeight_);
  if (shaded) shader_->end();
  glDisable(GL_TEXTURE_2D);
  if (frame_) graphics->drawTexture(0, 0, frame_, kOpaqueWhite);
}

// The leading :: in the call picks the free function of the same name; without it this method
// would call itself without end.
void CutScene::drawVideoQuad(float x, float y, float width, float height, float u, float v) {
  // Every video is stretched to the render size, whatever its own.
  (void)width;
  (void)height;
  ::drawVideoQuad(x, y, renderWidth_, renderHeight_, u, v);
}

void CutScene::onMouseDown(MouseEvent* event) {
  (void)event;
  // Further clicks during the leave transition are ignored. onLeaveFinished treats a skipped scene
  // like one that ended.
  if (getPhase() != PHASE_LEAVING) leave(kExitSkipped, true);
}

void CutScene::releaseGLResources() {
  AdventureScreenBase::releaseGLResources();
  if (videoTexture_) glDeleteTextures(1, &videoTexture_);
  // The zero keeps the destructor from deleting the texture a second time. The texture size and
  // useShader_ stay set, since reloadGLResources goes by them.
  videoTexture_ = 0;
  if (shaderManager_ && shader_) shaderManager_->free(shader_);
  shader_ = nullptr;
}

void CutScene::reloadGLResources() {
  AdventureScreenBase::reloadGLResources();
  // The size is zero or less until a video has been set up, and then there is no texture to
  // recreate.
  if (textureWidth_ > 0 && textureHeight_ > 0) videoTexture_ = createVideoTexture(textureWidth_, textureHeight_);
  if (useShader_ && shaderManager_) shader_ = shaderManager_->loadFromFile(nullptr, shaderFileName_.c_str());
}

void CutScene::onLeaveFinished(int exitCode) {
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  if (profile) {
    // The scene enters the restore point before save() writes it, or the file would miss this
    // location's latest state.
    if (profile->getRestorePoint()) profile->getRestorePoint()->saveLocation(this);
    profile->save();
  }
  JourneyManager* journey = JourneyManager::getSingleton();
  // The journey must forget this screen before the pop below gives it up for deletion.
  journey->unregisterLiveLocation(this);
  // Any other exit code ends here, with the progress saved but no screen popped or opened.
  if (exitCode != kExitEnded && exitCode != kExitSkipped) return;
  if (!g_gameApp) return;
  // Copied first: the pop below hands this screen over for deletion.
  const int nextId = nextLocationId_;
  g_gameApp->popScreen();
  // The journey is over: the profile goes back to its starting state and the main menu opens
  // instead of a location.
  if (nextId == kJourneyEndId) {
    if (profile) {
      profile->deleteFile();
      profile->resetToSourceSave();
    }
    g_gameApp->pushScreen(new MainMenu(false));
    return;
  }
  // When the next location cannot be shown, the main menu takes its place, as this screen has
  // already been popped.
  if (JourneyLocationLauncher::show(nextId, profile) != JourneyLocationLauncher::SHOWN) {
    g_gameApp->pushScreen(new MainMenu(false));
  }
}

// Stores where the scene comes from and where it leads, not how far it has played; a restored
// scene builds its list again from the XML file.
void CutScene::save(Buffer& buffer) {
  buffer.writeString(getPath());
  buffer.writeString(fileName_);
  buffer.writeInt(nextLocationId_);
}

// Reads the fields in the order save wrote them. The path matters to initFromXML, which puts it
// before the image names.
void CutScene::load(Buffer& buffer) {
  setPath(buffer.readString());
  fileName_ = buffer.readString();
  nextLocationId_ = buffer.readInt();
}
