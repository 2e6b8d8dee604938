#ifndef KGE_SDL_SOUND_SYSTEM_H
#define KGE_SDL_SOUND_SYSTEM_H

#include "SoundSystem.h"

// The volumes through SDL_mixer. Does nothing while the audio device is closed (the video
// sound bridge closes and reopens it).
class SDLSoundSystem : public SoundSystem {
 public:
  void setMusicVolume(int volume) override;
  void setChannelVolume(int channel, int volume) override;
};

#endif
