/*
 * Checks a queue that turns float samples into 16-bit chunks of 512 frames and hands them out as a
 * byte stream. The tests follow the data in that order: convert() alone, then insert() with the
 * staging area that holds what does not yet fill a chunk, then fill() with streams shorter than,
 * equal to and longer than a chunk. No audio device is involved, so the expected counts can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "VideoPlayer/AudioChunkQueue.h"

namespace {

struct ConversionCase {
  float sample;
  float gain;
  int16_t expected;
};

TEST(AudioChunkQueue, convertsScaledClampedSamplesTowardZero) {
  const ConversionCase cases[] = {
      {1.5f, 1.0f, 32767},   {-2.0f, 1.0f, -32767}, {0.5f, 0.5f, 8191},
      {1.0f, 1.0f, 32767},   {-1.0f, 1.0f, -32767}, {0.0f, 1.0f, 0},
      {-0.5f, 0.5f, -8191},  {0.9f, 0.0f, 0},       {0.8f, 2.0f, 32767},
      {NAN, 1.0f, 0},        {INFINITY, 1.0f, 32767}, {-INFINITY, 1.0f, -32767},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sample << " x " << c.gain);
    EXPECT_EQ(c.expected, AudioChunkQueue::convert(c.sample, c.gain));
  }
}

// Samples are counted over all channels, and samplesIn equals chunks * channels * 512 + staged in
// each row: stereo 5000 is 4 * 1024 + 904.
struct ChunkingCase {
  const char* name;
  int channels;
  int samplesIn;
  int chunks;
  int staged;
};

TEST(AudioChunkQueue, queuesWholeChunksOf512Frames) {
  const ChunkingCase cases[] = {
      {"stereo 1500", 2, 1500, 1, 476},
      {"stereo exactly one chunk", 2, 1024, 1, 0},
      {"stereo just short", 2, 1023, 0, 1023},
      {"mono 1500", 1, 1500, 2, 476},
      {"stereo 5000", 2, 5000, 4, 904},
  };
  for (const ChunkingCase& c : cases) {
    SCOPED_TRACE(c.name);
    AudioChunkQueue queue(c.channels, 44100);
    EXPECT_EQ(c.channels * 512, queue.chunkSamples());
    // Two seconds of sound counted in samples, not bytes: 176400 for stereo.
    EXPECT_EQ(c.channels * 44100 * 2, queue.stagingCapacity());
    std::vector<float> samples(static_cast<size_t>(c.samplesIn), 0.25f);
    queue.insert(samples.data(), c.samplesIn, 1.0f);
    EXPECT_EQ(c.chunks, queue.queuedChunks());
    EXPECT_EQ(c.staged, queue.stagedSamples());
    for (int i = 0; i < queue.queuedChunks(); ++i) {
      EXPECT_EQ(512, queue.chunkAt(i).frames);
      EXPECT_EQ(c.channels * 1024, queue.chunkAt(i).bytes);
      ASSERT_EQ(static_cast<size_t>(c.channels * 512), queue.chunkAt(i).data.size());
      // 0.25 * 32767 is 8191.75, cut to 8191.
      EXPECT_EQ(8191, queue.chunkAt(i).data[0]);
    }
  }
}

TEST(AudioChunkQueue, aRemainderWaitsForTheNextCall) {
  AudioChunkQueue queue(2, 44100);
  std::vector<float> samples(1500);
  // Sample i holds i / 32767, so after scaling its value tells which input index it came from.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i) / 32767.0f;
  queue.insert(samples.data(), 1500, 1.0f);
  ASSERT_EQ(1, queue.queuedChunks());
  queue.insert(samples.data(), 548, 1.0f);  // 476 + 548 = 1024
  ASSERT_EQ(2, queue.queuedChunks());
  EXPECT_EQ(0, queue.stagedSamples());
  const AudioChunkQueue::Chunk& second = queue.chunkAt(1);
  EXPECT_EQ(1024, second.data[0]);  // continues where the first call stopped
  // The first call left inputs 1024 to 1499 staged; they fill data[0] to data[475].
  EXPECT_EQ(1499, second.data[475]);
  EXPECT_EQ(0, second.data[476]);  // then the second call's first sample
}

// Queues two full stereo chunks holding 1 to 2048 before each test. Nothing is staged, and sample
// n of the output must read n + 1.
class FillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<float> samples(2048);  // two stereo chunks, values 1, 2, 3, ...
    for (size_t i = 0; i < samples.size(); ++i) {
      // The small addition guards against truncation: a quotient rounded just below n / 32767
      // would convert to n - 1. Scaled, it is worth about 0.003, far too little to reach the next
      // integer.
      samples[i] = static_cast<float>(i + 1) / 32767.0f + 1e-7f;
    }
    queue_.insert(samples.data(), 2048, 1.0f);
    ASSERT_EQ(2, queue_.queuedChunks());
  }

  // A stream with guard bytes after it, so a write past length shows.
  std::vector<uint8_t> stream(int length) { return std::vector<uint8_t>(length + 64, 0xAB); }
  // Joins the low byte first, which is the native sample order on a little-endian machine. The
  // index counts samples, not frames.
  static int16_t sampleAt(const std::vector<uint8_t>& s, int index) {
    return static_cast<int16_t>(s[index * 2] | (s[index * 2 + 1] << 8));
  }
  static bool guardIntact(const std::vector<uint8_t>& s, int length) {
    for (size_t i = static_cast<size_t>(length); i < s.size(); ++i) {
      if (s[i] != 0xAB) return false;
    }
    return true;
  }

  AudioChunkQueue queue_{2, 44100};
};

TEST_F(FillTest, aStreamOfOneChunkTakesExactlyOneChunk) {
  auto s = stream(2048);
  EXPECT_EQ(2048, queue_.fill(s.data(), 2048));
  EXPECT_EQ(1, sampleAt(s, 0));
  EXPECT_EQ(1024, sampleAt(s, 1023));
  EXPECT_TRUE(guardIntact(s, 2048));
  EXPECT_EQ(1, queue_.queuedChunks());
}

TEST_F(FillTest, aShortStreamKeepsAnOffsetIntoTheChunk) {
  auto s = stream(600);
  EXPECT_EQ(600, queue_.fill(s.data(), 600));
  EXPECT_TRUE(guardIntact(s, 600));
  EXPECT_EQ(300, sampleAt(s, 299));
  // 600 bytes are 300 of the chunk's 1024 samples; a partly read chunk still counts as queued.
  EXPECT_EQ(2, queue_.queuedChunks());
  auto t = stream(600);
  queue_.fill(t.data(), 600);
  EXPECT_EQ(301, sampleAt(t, 0));  // no sound lost or repeated
  EXPECT_TRUE(guardIntact(t, 600));
}

TEST_F(FillTest, aLongStreamTakesWhatIsQueuedThenSilence) {
  auto s = stream(8192);
  // The result counts only the bytes of queued sound, 2 * 2048, although all 8192 bytes are
  // written.
  EXPECT_EQ(4096, queue_.fill(s.data(), 8192));
  EXPECT_EQ(2048, sampleAt(s, 2047));
  for (int i = 2048; i < 4096; ++i) ASSERT_EQ(0, sampleAt(s, i)) << i;
  EXPECT_TRUE(guardIntact(s, 8192));
  EXPECT_EQ(0, queue_.queuedChunks());
}

TEST_F(FillTest, anEmptyQueueGivesSilence) {
  queue_.clear();
  EXPECT_EQ(0, queue_.queuedChunks());
  EXPECT_EQ(0, queue_.stagedSamples());
  auto s = stream(2048);
  // The result is 0, yet the stream's 0xAB bytes must still be overwritten, or the device would
  // play them as noise.
  EXPECT_EQ(0, queue_.fill(s.data(), 2048));
  for (int i = 0; i < 1024; ++i) ASSERT_EQ(0, sampleAt(s, i));
  EXPECT_TRUE(guardIntact(s, 2048));
}

TEST(AudioChunkQueue, aFullStagingBufferDropsFurtherSamples) {
  // A chunk of 512 frames at 100 Hz is larger than the two seconds of staging (200
  // samples), so the staging buffer fills and no chunk is ever made.
  AudioChunkQueue queue(1, 100);
  std::vector<float> samples(1000, 0.5f);
  queue.insert(samples.data(), 1000, 1.0f);
  EXPECT_EQ(200, queue.stagedSamples());
  EXPECT_EQ(0, queue.queuedChunks());
}

}  // namespace
