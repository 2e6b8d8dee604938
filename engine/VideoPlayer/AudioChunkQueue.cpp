#include "VideoPlayer/AudioChunkQueue.h"

#include <algorithm>
#include <cmath>
#include <cstring>

AudioChunkQueue::AudioChunkQueue(int channels, int frequency)
    : stagingCapacity_(channels * frequency * 2),
      staging_(static_cast<size_t>(channels * frequency * 2)),
      chunkSize_(channels << 9),
      channels_(channels) {}

int16_t AudioChunkQueue::convert(float sample, float gain) {
  float s = sample * gain;
  if (std::isnan(s)) s = 0.0f;  // a damaged stream must not reach the float-to-int cast
  if (s > 1.0f) s = 1.0f;
  if (s < -1.0f) s = -1.0f;
  return static_cast<int16_t>(s * 32767.0f);
}

void AudioChunkQueue::insert(const float* samples, int count, float gain) {
  for (int i = 0; i < count; ++i) {
    if (writePosition_ < stagingCapacity_) {
      staging_[static_cast<size_t>(writePosition_)] = convert(samples[i], gain);
      ++writePosition_;
    }
    if (writePosition_ >= chunkSize_) {
      Chunk chunk;
      chunk.frames = writePosition_ / channels_;
      chunk.bytes = writePosition_ * 2;
      chunk.data.assign(staging_.begin(), staging_.begin() + writePosition_);
      chunks_.push_back(std::move(chunk));
      writePosition_ = 0;
    }
  }
}

int AudioChunkQueue::fill(uint8_t* stream, int length) {
  int copied = 0;
  while (copied < length && !chunks_.empty()) {
    Chunk& front = chunks_.front();
    const int take = std::min(length - copied, front.bytes - readOffset_);
    std::memcpy(stream + copied, reinterpret_cast<const uint8_t*>(front.data.data()) + readOffset_,
                static_cast<size_t>(take));
    copied += take;
    readOffset_ += take;
    if (readOffset_ >= front.bytes) {
      chunks_.pop_front();
      readOffset_ = 0;
    }
  }
  if (copied < length) std::memset(stream + copied, 0, static_cast<size_t>(length - copied));
  return copied;
}

void AudioChunkQueue::clear() {
  chunks_.clear();
  readOffset_ = 0;
  writePosition_ = 0;
}
