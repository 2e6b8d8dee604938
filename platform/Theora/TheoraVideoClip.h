// Video playback kit: one open video (see TheoraTimer.h).
#ifndef KGE_PLATFORM_THEORA_VIDEO_CLIP_H
#define KGE_PLATFORM_THEORA_VIDEO_CLIP_H

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Theora/TheoraTimer.h"

class TheoraAudioInterface;
class TheoraStreamDecoder;
class TheoraVideoFrame;
class TheoraVideoManager;

// Output modes of TheoraVideoManager::createVideoClip: 3 bytes per pixel each.
enum TheoraOutputMode {
  THEORA_OUTPUT_RGB = 1,    // R, G, B (BT.601 limited range, clamped)
  THEORA_OUTPUT_YCBCR = 11  // Y', Cb, Cr as coded, for conversion by a fragment program
};

// Made and destroyed only by its TheoraVideoManager. The manager's worker thread decodes
// up to the pre-decoded frame count ahead and the sound about a second ahead of the
// clock; everything else is called on the main thread (the thread calling update).
class TheoraVideoClip {
 public:
  ~TheoraVideoClip();
  TheoraVideoClip(const TheoraVideoClip&) = delete;
  TheoraVideoClip& operator=(const TheoraVideoClip&) = delete;

  const std::string& getName() const { return name_; }
  int getOutputMode() const { return outputMode_; }
  // Size of the picture in pixels; the stride of the frame rows in pixels.
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  int getStride() const { return stride_; }
  float getFps() const { return fps_; }
  // Frames in the stream and their running time in seconds, known once the clip is made
  // (from the end of the file; a damaged end that claims fewer frames than the stream
  // holds is corrected as the decoder reaches them).
  int getNumFrames() const { return numFrames_.load(); }
  float getDuration() const { return duration_.load(); }
  // The clock: seconds since the start.
  float getTimePosition() const;

  // The earliest decoded frame whose time has come, or null. Frames whose successor is
  // also due are skipped. The frame stays valid until popFrame.
  TheoraVideoFrame* getNextFrame();
  // Gives the frame returned by getNextFrame back to the decoder.
  void popFrame();
  // Decoded frames waiting, due or not.
  int getNumReadyFrames() const;
  // True once the video stream has ended and no decoded frame is left.
  bool isDone() const;

  // With auto restart the clip rewinds when it is done. Off by default.
  void setAutoRestart(bool autoRestart) { autoRestart_ = autoRestart; }
  bool getAutoRestart() const { return autoRestart_; }

  void play();
  void pause();
  bool isPaused() const;  // any thread
  // Pauses and rewinds to the start.
  void stop();

  // The clock in use: the clip's own, or the one set here (not owned; null goes back to
  // the clip's own). The audio interface sets itself here from its constructor.
  TheoraTimer* getTimer() const { return timer_.load(); }
  void setTimer(TheoraTimer* timer);

  // Null for a clip without sound or made without an audio interface factory.
  TheoraAudioInterface* getAudioInterface() const { return audioInterface_.get(); }
  // Sound format of the Vorbis stream; 0 and 0 without one.
  int getAudioChannels() const { return audioChannels_; }
  int getAudioFrequency() const { return audioFrequency_; }
  // Held by the kit around insertData and by the audio interface's consumer.
  void lockAudioMutex() { audioMutex_.lock(); }
  void unlockAudioMutex() { audioMutex_.unlock(); }

 private:
  friend class TheoraVideoManager;

  // Throws TheoraException for a missing or undecodable file.
  TheoraVideoClip(TheoraVideoManager* manager, const std::string& fileName, int outputMode,
                  int numPrecachedFrames, bool usePower2Stride);

  // Main thread, from TheoraVideoManager::update.
  void update(float seconds);
  void deliverAudio();
  void rewind();
  // Worker thread (and rewind, with the worker kept away): one unit of decoding.
  bool needsWork() const;
  void decodeStep();
  bool needsAudio() const;
  // Sound frames (silence after the Vorbis stream) that take the clock past the duration.
  long long paddedAudioFrames() const;
  void decodeAudioPacket();
  void resetDecodedState();

  TheoraVideoManager* manager_;  // not owned
  std::string name_;
  int outputMode_;
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  float fps_ = 0.0f;
  std::atomic<int> numFrames_{0};     // grown by the worker, read anywhere
  std::atomic<float> duration_{0.0f};
  int audioChannels_ = 0;
  int audioFrequency_ = 0;
  bool autoRestart_ = false;

  std::unique_ptr<TheoraStreamDecoder> decoder_;  // worker side
  TheoraTimer ownTimer_;
  std::atomic<TheoraTimer*> timer_;
  std::unique_ptr<TheoraAudioInterface> audioInterface_;
  std::mutex audioMutex_;

  // Decoded frames: a fixed pool, handed between the threads under frameMutex_.
  mutable std::mutex frameMutex_;
  std::vector<std::unique_ptr<TheoraVideoFrame>> framePool_;
  std::vector<TheoraVideoFrame*> freeFrames_;
  std::deque<TheoraVideoFrame*> readyFrames_;
  bool videoEnded_ = false;

  // Decoded sound not yet handed to the audio interface, one entry per packet.
  std::mutex pcmMutex_;
  std::deque<std::vector<float>> pendingAudio_;
  long long audioFramesDecoded_ = 0;  // worker side, including silence padding
  bool audioSourceEnded_ = false;     // worker side: the Vorbis stream is exhausted
  std::atomic<float> clockTime_{0.0f};  // published for the worker by update

  // Guarded by the manager's mutex: a worker is decoding this clip / must keep away.
  bool busy_ = false;
  bool suspended_ = false;
};

#endif
