// Video playback kit: the receiver of a clip's decoded sound (see TheoraTimer.h).
#ifndef KGE_PLATFORM_THEORA_AUDIO_INTERFACE_H
#define KGE_PLATFORM_THEORA_AUDIO_INTERFACE_H

class TheoraVideoClip;

// Made by the manager's TheoraAudioInterfaceFactory when a clip with a Vorbis stream is
// opened, owned and deleted by the clip. The clip's audio mutex is NOT held while the
// interface is constructed or destroyed, so either may wait for a thread that takes it.
class TheoraAudioInterface {
 public:
  TheoraAudioInterface(TheoraVideoClip* clip, int numChannels, int frequency);
  virtual ~TheoraAudioInterface();

  // Called from TheoraVideoManager::update on the thread that calls update, with the
  // clip's audio mutex held, once per decoded sound packet, unless the clip's timer is
  // paused. samples holds count floats in [-1, 1] (may exceed it slightly), channels
  // interleaved; count is a multiple of the channel count.
  virtual void insertData(float* samples, int count) = 0;

  // Called (without the audio mutex) just before the clip rewinds, before the timer's
  // seek: sound still queued from the old position may be dropped. Default: nothing.
  virtual void flush();

  TheoraVideoClip* getClip() const { return clip_; }
  int getNumChannels() const { return numChannels_; }
  int getFrequency() const { return frequency_; }

 protected:
  int frequency_;
  int numChannels_;
  TheoraVideoClip* clip_;  // not owned; the clip owns this interface
};

#endif
