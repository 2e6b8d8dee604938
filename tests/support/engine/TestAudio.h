#ifndef KGE_TESTS_TEST_AUDIO_H
#define KGE_TESTS_TEST_AUDIO_H

#include <cstdint>
#include <string>
#include <vector>

#include <SDL/SDL.h>

// Audio helpers for the sound tests.
namespace testaudio {

// Writes a PCM WAV file (8 or 16 bits, interleaved); false when the file can't be written.
bool writeWav(const std::string& path, int frequency, int channels, int bits,
              const std::vector<int16_t>& samples);
// A sine tone of the given length, amplitude 0..1; 8-bit files get the top byte.
bool writeTone(const std::string& path, int frequency, int channels, int bits, double seconds,
               double hz = 440.0, double amplitude = 0.5);

// The folder for test outputs (KGE_TEST_OUTPUT, made on demand; "." when unset).
std::string outputDir();

// Opens SDL audio and the mixer the way the application does (44100 Hz, signed 16-bit,
// stereo, 1024-sample buffer, 16 channels) on the given driver. The driver and disk options
// are set with setenv before SDL starts its audio part.
class MixerSession {
 public:
  explicit MixerSession(const std::string& driver = "dummy", const std::string& diskFile = "");
  ~MixerSession();
  MixerSession(const MixerSession&) = delete;
  MixerSession& operator=(const MixerSession&) = delete;
  bool isOpen() const { return open_; }

 private:
  bool open_ = false;
};

// Polls (1 ms steps) until the predicate is true or the timeout passes; true when it held.
// Only for waiting on the audio device, which runs in real time; the timeout is generous.
template <typename Predicate>
bool waitFor(Predicate predicate, int timeoutMs = 5000) {
  const Uint32 start = SDL_GetTicks();
  while (!predicate()) {
    if (static_cast<int>(SDL_GetTicks() - start) > timeoutMs) return false;
    SDL_Delay(1);
  }
  return true;
}

// Signed 16-bit samples of a raw capture file (the disk audio driver's output).
std::vector<int16_t> readRawSamples(const std::string& path);
// Largest absolute sample value.
int peak(const std::vector<int16_t>& samples);

}  // namespace testaudio

#endif
