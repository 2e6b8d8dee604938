// Video playback kit: makes the audio interface of each clip (see TheoraTimer.h).
#ifndef KGE_PLATFORM_THEORA_AUDIO_INTERFACE_FACTORY_H
#define KGE_PLATFORM_THEORA_AUDIO_INTERFACE_FACTORY_H

class TheoraAudioInterface;
class TheoraVideoClip;

// Installed with TheoraVideoManager::setAudioInterfaceFactory (the manager does not own
// it). Asked once for every clip with a Vorbis stream opened afterwards, on the thread
// that calls createVideoClip, without the clip's audio mutex held.
class TheoraAudioInterfaceFactory {
 public:
  // Returns a new interface owned by the clip, or null for a silent clip.
  virtual TheoraAudioInterface* createInstance(TheoraVideoClip* clip, int numChannels,
                                               int frequency) = 0;
  virtual ~TheoraAudioInterfaceFactory();
};

#endif
