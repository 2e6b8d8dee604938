/*
 * Writes WAV files for tests, opens SDL_mixer on a chosen audio driver and reads raw 16-bit output
 * back for measuring. writeTone() makes the samples and passes them to writeWav(). A MixerSession
 * must live while sound is played; with a disk file set, its output can afterwards go through
 * readRawSamples() and peak().
 */
#include "TestAudio.h"

#include "TestFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <sys/stat.h>

namespace testaudio {

namespace {

// Low byte first whatever the host's byte order, as WAV requires: 0x1234 becomes 34 12.
void put16(std::string& out, uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string& out, uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

}  // namespace

bool writeWav(const std::string& path, int frequency, int channels, int bits,
              const std::vector<int16_t>& samples) {
  const uint32_t bytesPerSample = static_cast<uint32_t>(bits / 8);
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * bytesPerSample;
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 100 samples of 16 bits are 200 data bytes, so
  // 236 here and 244 in the file.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, static_cast<uint32_t>(channels));
  put32(out, static_cast<uint32_t>(frequency));
  // Bytes per second: 44100 Hz, 2 channels, 16 bits give 176400.
  put32(out, static_cast<uint32_t>(frequency * channels) * bytesPerSample);
  put16(out, static_cast<uint32_t>(channels) * bytesPerSample);
  put16(out, static_cast<uint32_t>(bits));
  out += "data";
  put32(out, dataBytes);
  for (int16_t sample : samples) {
    if (bits == 8) {
      // Maps -32768 to 0, 0 to 128 and 32767 to 255.
      out.push_back(static_cast<char>((sample >> 8) + 128));  // 8-bit WAV is unsigned
    } else {
      put16(out, static_cast<uint16_t>(sample));
    }
  }
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

bool writeTone(const std::string& path, int frequency, int channels, int bits, double seconds,
               double hz, double amplitude) {
  const long frames = std::lround(seconds * frequency);
  std::vector<int16_t> samples;
  samples.reserve(static_cast<size_t>(frames * channels));
  for (long i = 0; i < frames; ++i) {
    const double value = amplitude * std::sin(2.0 * M_PI * hz * static_cast<double>(i) / frequency);
    // Every channel gets the same value. Keep amplitude within 0 to 1, or the product no longer
    // fits 16 bits.
    for (int c = 0; c < channels; ++c) samples.push_back(static_cast<int16_t>(value * 32767.0));
  }
  return writeWav(path, frequency, channels, bits, samples);
}

std::string outputDir() { return TestFiles::outputFolder(); }

MixerSession::MixerSession(const std::string& driver, const std::string& diskFile) {
  // SDL picks its driver during initialisation, so the variables must be set first.
  setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
  if (!diskFile.empty()) {
    setenv("SDL_DISKAUDIOFILE", diskFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "10", 1);
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return;
  Mix_AllocateChannels(16);
  open_ = true;
}

MixerSession::~MixerSession() {
  // Close every open level (a reopen by the code under test counts as one).
  while (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<int16_t> readRawSamples(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<int16_t> samples;
  char bytes[2];
  // A missing file gives an empty result, and an odd last byte is dropped.
  while (file.read(bytes, 2)) {
    // Going through uint8_t stops sign extension: FF 00 is 255, not -1.
    samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[0]) |
                                           (static_cast<uint8_t>(bytes[1]) << 8)));
  }
  return samples;
}

int peak(const std::vector<int16_t>& samples) {
  int best = 0;
  // As an int, -32768 can yield 32768, which int16_t cannot hold.
  for (int16_t sample : samples) best = std::max(best, std::abs(static_cast<int>(sample)));
  return best;
}

}  // namespace testaudio
