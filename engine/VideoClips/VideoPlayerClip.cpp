#include "VideoClips/VideoPlayerClip.h"

#include "Theora/TheoraVideoClip.h"
#include "Theora/TheoraVideoManager.h"
#include "VideoClips/LogoSequenceManager.h"
#include "VideoClips/VideoClipListener.h"
#include "VideoPlayer/SDLMixerAudioInterface.h"

namespace kge {

VideoPlayerClip::VideoPlayerClip(int clipId, VideoClipListener* listener)
    : VideoClip(clipId, listener), VideoPlayerScreen("") {}

VideoClip* VideoPlayerClip::create(int clipId, VideoClipListener* listener) {
  return new VideoPlayerClip(clipId, listener);
}

void VideoPlayerClip::load(const std::string& path) {
  loadConfig(path);
  skipRequested_ = false;
  // Whatever kept the video from opening (a broken file included), the sequence moves on
  // at the next update instead of staying on a black screen.
  if (!clip_) openFailed_ = true;
  const LogoSequenceManager* sequence = dynamic_cast<LogoSequenceManager*>(listener_);
  SDLMixerAudioInterface* audio =
      clip_ ? dynamic_cast<SDLMixerAudioInterface*>(clip_->getAudioInterface()) : nullptr;
  if (sequence && audio) audio->gain = sequence->getVolume() * 0.01f;
}

void VideoPlayerClip::stop() {
  if (clip_ && manager_) manager_->destroyVideoClip(clip_);
  clip_ = nullptr;
}

void VideoPlayerClip::onUpdate(int dt) {
  if (skipRequested_) {
    skipRequested_ = false;
    stop();
    listener_->onClipEvent(id_, VideoClipListener::CLIP_SKIPPED);
    return;
  }
  VideoPlayerScreen::onUpdate(dt);
}

void VideoPlayerClip::onVideoFinished() {
  // The clip's sound bridge reopens the audio device when it goes: that must happen now,
  // not when the sequence deletes this screen after the next screen has started its music.
  stop();
  listener_->onClipEvent(id_, VideoClipListener::CLIP_ENDED);
}

void VideoPlayerClip::onMouseDown(MouseEvent* event) {
  (void)event;
  skipRequested_ = true;
}

}  // namespace kge
