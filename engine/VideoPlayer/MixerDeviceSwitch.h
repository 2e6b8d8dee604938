#ifndef KGE_VIDEO_PLAYER_MIXER_DEVICE_SWITCH_H
#define KGE_VIDEO_PLAYER_MIXER_DEVICE_SWITCH_H

#include <cstdint>

// The audio device's format as SDL_mixer reports it.
struct MixerFormat {
  int frequency = 0;
  int channels = 0;
  uint16_t format = 0;
};

// Closes and reopens SDL_mixer's audio device in another format. SDL_mixer 1.2 comes back
// from a reopen with 8 channels at full volume and the music at full volume; this puts the
// application's 16 channels and the volumes it had set back in place.
class MixerDeviceSwitch {
 public:
  static const int kMixingChannels = 16;

  // False (and the record untouched) while the device is closed.
  static bool query(MixerFormat* format);

  // Takes the volumes of the open device (or keeps the ones taken last while it is
  // closed), reopens, and on success restores them. False when the device didn't open;
  // it is then closed.
  bool reopen(const MixerFormat& format, int bufferSamples);

 private:
  void saveVolumes();
  void restoreVolumes() const;

  bool haveVolumes_ = false;
  int channelVolumes_[kMixingChannels] = {};
  int musicVolume_ = 0;
};

#endif
