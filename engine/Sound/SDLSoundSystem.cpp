/*
 * Passes volume settings on to SDL_mixer; the channel volume is dropped while the device is
 * closed.
 */
#include "SDLSoundSystem.h"

#include <SDL/SDL_mixer.h>

#include "Sound/MixerDevice.h"

void SDLSoundSystem::setMusicVolume(int volume) { Mix_VolumeMusic(volume); }

void SDLSoundSystem::setChannelVolume(int channel, int volume) {
  if (kge::isMixerOpen()) Mix_Volume(channel, volume);
}
