#ifndef KGE_VIDEO_PLAYER_SDL_MIXER_AUDIO_INTERFACE_FACTORY_H
#define KGE_VIDEO_PLAYER_SDL_MIXER_AUDIO_INTERFACE_FACTORY_H

#include "Theora/TheoraAudioInterfaceFactory.h"

// Gives every clip a video manager opens an SDLMixerAudioInterface. Installed by video
// screens only when the application has a sound system; the screen owns it.
class SDLMixerAudioInterfaceFactory : public TheoraAudioInterfaceFactory {
 public:
  TheoraAudioInterface* createInstance(TheoraVideoClip* clip, int numChannels,
                                       int frequency) override;
  ~SDLMixerAudioInterfaceFactory() override = default;
};

#endif
