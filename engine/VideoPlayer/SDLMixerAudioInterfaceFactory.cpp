#include "VideoPlayer/SDLMixerAudioInterfaceFactory.h"

#include "VideoPlayer/SDLMixerAudioInterface.h"

TheoraAudioInterface* SDLMixerAudioInterfaceFactory::createInstance(TheoraVideoClip* clip,
                                                                     int numChannels,
                                                                     int frequency) {
  return new SDLMixerAudioInterface(clip, numChannels, frequency);
}
