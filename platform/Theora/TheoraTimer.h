// Video playback kit (Linux stand-in for the Theora playback library the engine expects),
// written over libogg, libtheora and libvorbis. It plays one Ogg file with one Theora
// video stream and at most one Vorbis sound stream; no seeking within a file, no chained
// streams, no other codecs.
#ifndef KGE_PLATFORM_THEORA_TIMER_H
#define KGE_PLATFORM_THEORA_TIMER_H

#include <atomic>

// A clip's clock. Each clip has one of its own, advanced by TheoraVideoManager::update;
// an audio interface may replace it (TheoraVideoClip::setTimer) so that the picture
// follows the sound the device has actually played.
class TheoraTimer {
 public:
  TheoraTimer();
  virtual ~TheoraTimer();

  // Seconds since the start of the clip. Main thread.
  virtual float getTime() const;
  // Called by TheoraVideoManager::update with the frame time; advances the time by
  // seconds × speed unless paused.
  virtual void update(float seconds);
  // Pause and play set and clear the paused flag.
  virtual void pause();
  virtual void play();
  // Read on any thread (the mixer callback asks through the clip).
  virtual bool isPaused() const;
  // Paused, back at 0.
  virtual void stop();
  virtual void setSpeed(float speed);
  virtual float getSpeed() const;
  // Called by the kit when it repositions the clip (rewind); sets the time.
  virtual void seek(float time);

 protected:
  float time_ = 0.0f;
  float speed_ = 1.0f;
  std::atomic<bool> paused_{false};
};

#endif
