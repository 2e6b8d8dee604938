// Video playback kit: the Ogg demuxer with its Theora and Vorbis decoders (see TheoraTimer.h).
#ifndef KGE_PLATFORM_THEORA_STREAM_DECODER_H
#define KGE_PLATFORM_THEORA_STREAM_DECODER_H

#include <memory>
#include <string>
#include <vector>

class TheoraVideoFrame;

// Reads one Ogg file front to back. Not locked: one thread at a time.
class TheoraStreamDecoder {
 public:
  // Reads the headers and finds the length of the video. Throws TheoraException.
  explicit TheoraStreamDecoder(const std::string& fileName);
  ~TheoraStreamDecoder();
  TheoraStreamDecoder(const TheoraStreamDecoder&) = delete;
  TheoraStreamDecoder& operator=(const TheoraStreamDecoder&) = delete;

  int getWidth() const;   // picture size in pixels
  int getHeight() const;
  double getFps() const;
  int getNumFrames() const;  // from the last granule position of the video stream
  bool hasAudio() const;
  int getAudioChannels() const;
  int getAudioFrequency() const;

  // Without audio the Vorbis stream is skipped (its pages are not kept).
  void setAudioEnabled(bool enabled);

  // Decodes the next picture into frame (converted for outputMode) and sets its frame
  // number and display time. False at the end of the video stream.
  bool decodeFrame(TheoraVideoFrame& frame, int outputMode);
  // Appends the next decoded sound packet (interleaved) to samples. False at the end
  // of the sound stream.
  bool decodeAudio(std::vector<float>& samples);

  // Back to the first frame and the first sound packet.
  void rewind();

 private:
  struct State;
  void scanLength();

  std::string fileName_;
  int numFrames_ = 0;
  std::unique_ptr<State> state_;
  bool audioEnabled_ = true;
};

#endif
