#ifndef KGE_SOUND_MIXER_DEVICE_H
#define KGE_SOUND_MIXER_DEVICE_H

#include <SDL/SDL_mixer.h>

namespace kge {

// Channel operations of SDL_mixer 1.2 dereference its channel table, which is gone while
// the device is closed (the video sound bridge closes and reopens it; a failed reopen
// leaves it closed). Every such call is guarded by this check.
inline bool isMixerOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

// True while the channel plays exactly this sample: a remembered channel may since have
// been given to another sound, which must not be stopped or reported in its place.
inline bool channelPlays(int channel, const Mix_Chunk* chunk) {
  if (channel < 0 || chunk == nullptr || !isMixerOpen()) return false;
  return Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk;
}

}  // namespace kge

#endif
