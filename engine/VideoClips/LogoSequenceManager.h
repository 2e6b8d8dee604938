#ifndef KGE_VIDEO_CLIPS_LOGO_SEQUENCE_MANAGER_H
#define KGE_VIDEO_CLIPS_LOGO_SEQUENCE_MANAGER_H

#include <functional>
#include <map>
#include <string>

#include "VideoClips/VideoClipListener.h"

namespace kge {

class VideoClip;

// Plays the application configuration's logo screens one after another, each as a clip
// made by the creator registered for its type, then deletes itself and asks the
// application for its first screen. Made with new by the game, which keeps no pointer.
class LogoSequenceManager : public VideoClipListener {
 public:
  using ClipCreator = std::function<VideoClip*(int clipId, VideoClipListener* listener)>;

  explicit LogoSequenceManager(float volumePercent);
  // Hands every cached clip's screen to the application's delete-later queue.
  ~LogoSequenceManager() override;
  LogoSequenceManager(const LogoSequenceManager&) = delete;
  LogoSequenceManager& operator=(const LogoSequenceManager&) = delete;

  // The first registration of a type stays.
  void registerCreator(const std::string& type, const ClipCreator& creator);
  // Plays the next entry; after the last one (or with none) the manager deletes itself
  // and calls GameApp::showFirstScreen: nothing may touch it after such a call.
  void playNext();
  // Acts on the current clip; the id is not consulted.
  void onClipEvent(int clipId, int event) override;

  float getVolume() const { return volume_; }
  int getIndex() const { return index_; }
  VideoClip* getCurrentClip() const { return currentClip_; }
  int getCachedClipCount() const { return static_cast<int>(clipCache_.size()); }

 private:
  int index_ = -1;
  float volume_;  // percent; the video clip's sound gain is volume_ × 0.01
  VideoClip* currentClip_ = nullptr;                // one of clipCache_
  std::map<std::string, VideoClip*> clipCache_;     // owned (deleted later as screens)
  std::map<std::string, ClipCreator> creators_;
};

}  // namespace kge

#endif
