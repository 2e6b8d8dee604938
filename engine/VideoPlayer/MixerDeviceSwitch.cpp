#include "VideoPlayer/MixerDeviceSwitch.h"

#include <SDL/SDL_mixer.h>

#include "Sound/MixerDevice.h"

bool MixerDeviceSwitch::query(MixerFormat* format) {
  int frequency = 0;
  Uint16 sampleFormat = 0;
  int channels = 0;
  if (Mix_QuerySpec(&frequency, &sampleFormat, &channels) == 0) return false;
  format->frequency = frequency;
  format->format = sampleFormat;
  format->channels = channels;
  return true;
}

void MixerDeviceSwitch::saveVolumes() {
  if (!kge::isMixerOpen()) return;
  const int allocated = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < kMixingChannels; ++channel) {
    channelVolumes_[channel] = channel < allocated ? Mix_Volume(channel, -1) : MIX_MAX_VOLUME;
  }
  musicVolume_ = Mix_VolumeMusic(-1);
  haveVolumes_ = true;
}

void MixerDeviceSwitch::restoreVolumes() const {
  if (!haveVolumes_) return;
  for (int channel = 0; channel < kMixingChannels; ++channel) {
    Mix_Volume(channel, channelVolumes_[channel]);
  }
  Mix_VolumeMusic(musicVolume_);
}

bool MixerDeviceSwitch::reopen(const MixerFormat& format, int bufferSamples) {
  saveVolumes();
  // Close every level: SDL_mixer counts opens, and only the last close really closes.
  while (kge::isMixerOpen()) Mix_CloseAudio();
  if (Mix_OpenAudio(format.frequency, format.format, format.channels, bufferSamples) != 0) {
    return false;
  }
  Mix_AllocateChannels(kMixingChannels);
  restoreVolumes();
  return true;
}
