#ifndef KGE_SOUND_SYSTEM_H
#define KGE_SOUND_SYSTEM_H

// The volumes of the music stream and the mixing channels (0 to 128). The application
// makes one only when the audio device opened; without it every sound path is skipped.
class SoundSystem {
 public:
  virtual ~SoundSystem() = default;
  virtual void setMusicVolume(int volume) = 0;
  // Channel -1 means every channel.
  virtual void setChannelVolume(int channel, int volume) = 0;
};

#endif
