/*
 * Runs the logo sequence through events. playNext loads a clip and sends CLIP_LOADED, onClipEvent
 * answers by pushing the clip's screen and starting it, and CLIP_ENDED or CLIP_SKIPPED pops the
 * screen and leads back to playNext. Clips are cached by type, so later entries of a type load
 * into the same object.
 */
#include "VideoClips/LogoSequenceManager.h"

#include <vector>

#include "ApplicationConfig.h"
#include "GameApp.h"
#include "ScreenBase.h"
#include "VideoClips/VideoClip.h"

namespace kge {

namespace {

// A cast across to the other base of the same object; null when the clip is not a screen.
ScreenBase* screenOf(VideoClip* clip) { return dynamic_cast<ScreenBase*>(clip); }

}  // namespace

LogoSequenceManager::LogoSequenceManager(float volumePercent) : volume_(volumePercent) {}

LogoSequenceManager::~LogoSequenceManager() {
  // The current clip may still be running the call that ended the sequence.
  for (auto& entry : clipCache_) {
    ScreenBase* screen = screenOf(entry.second);
    if (g_app && screen)
      g_app->deleteLater(screen);
    else
      delete entry.second;
  }
  clipCache_.clear();
  creators_.clear();
}

void LogoSequenceManager::registerCreator(const std::string& type, const ClipCreator& creator) {
  creators_.insert(std::make_pair(type, creator));
}

void LogoSequenceManager::playNext() {
  for (;;) {
    ++index_;
    const std::vector<LogoScreenInfo> logos = ApplicationConfig::getSingleton()->getLogoScreens();
    if (index_ >= static_cast<int>(logos.size())) {
      GameApp* app = g_app;
      delete this;
      if (app) app->showFirstScreen();
      return;
    }
    const LogoScreenInfo& entry = logos[static_cast<size_t>(index_)];
    auto creator = creators_.find(entry.type);
    if (creator == creators_.end() || !creator->second) continue;  // unknown type: skipped

    VideoClip*& cached = clipCache_[entry.type];
    if (!cached) {
      // The lookup above has already added the empty slot, so size minus one numbers the clips
      // from 0.
      cached = creator->second(static_cast<int>(clipCache_.size()) - 1, this);
      if (!cached) {
        // Takes the empty slot out again, so it is not counted in the next id.
        clipCache_.erase(entry.type);
        continue;
      }
    }
    currentClip_ = cached;
    currentClip_->load(entry.folder + entry.fileName);
    currentClip_->getListener()->onClipEvent(currentClip_->getId(), CLIP_LOADED);
    return;
  }
}

void LogoSequenceManager::onClipEvent(int clipId, int event) {
  (void)clipId;
  switch (event) {
    case CLIP_LOADED:
      if (!currentClip_) return;
      if (g_app) g_app->pushScreen(screenOf(currentClip_));
      currentClip_->start();
      currentClip_->getListener()->onClipEvent(currentClip_->getId(), CLIP_STARTED);
      break;
    case CLIP_ENDED:
    case CLIP_SKIPPED:
      // Must come before playNext, which points currentClip_ at another clip or deletes the
      // manager.
      if (currentClip_ && g_app) g_app->popScreenIf(screenOf(currentClip_));
      playNext();
      break;
    default:
      break;
  }
}

}  // namespace kge
