#ifndef KGE_VIDEO_PLAYER_AUDIO_CHUNK_QUEUE_H
#define KGE_VIDEO_PLAYER_AUDIO_CHUNK_QUEUE_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

// A video's decoded sound on its way to the mixer: float samples are converted to signed
// 16-bit and queued in whole chunks of 512 frames; the mixer callback takes them out.
// Not locked itself: both sides run under the clip's audio mutex.
class AudioChunkQueue {
 public:
  static const int kChunkFrames = 512;

  struct Chunk {
    int frames = 0;  // samples per channel
    int bytes = 0;
    std::vector<int16_t> data;  // channels interleaved
  };

  // channels and frequency must be positive; staging holds two seconds.
  AudioChunkQueue(int channels, int frequency);

  // Main thread: scales by gain, clamps to [-1, 1], converts and stages; each full chunk
  // is queued. A full staging buffer drops further samples.
  void insert(const float* samples, int count, float gain);

  // Audio thread: copies at most length bytes of queued sound into stream, continuing
  // inside a partly taken chunk, and fills the rest with silence. Returns the bytes copied.
  int fill(uint8_t* stream, int length);

  // Drops everything queued and staged.
  void clear();

  int queuedChunks() const { return static_cast<int>(chunks_.size()); }
  const Chunk& chunkAt(int index) const { return chunks_[static_cast<std::size_t>(index)]; }
  int stagedSamples() const { return writePosition_; }
  int chunkSamples() const { return chunkSize_; }
  int stagingCapacity() const { return stagingCapacity_; }

  // One sample as the mixer gets it: sample × gain, clamped, × 32767 toward zero.
  static int16_t convert(float sample, float gain);

 private:
  int stagingCapacity_;
  int writePosition_ = 0;
  std::vector<int16_t> staging_;
  int chunkSize_;
  int channels_;
  std::deque<Chunk> chunks_;
  int readOffset_ = 0;  // bytes of the front chunk already given to the mixer
};

#endif
