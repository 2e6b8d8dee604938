// Video playback kit: owner of the clips and the decoding threads (see TheoraTimer.h).
#ifndef KGE_PLATFORM_THEORA_VIDEO_MANAGER_H
#define KGE_PLATFORM_THEORA_VIDEO_MANAGER_H

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TheoraAudioInterfaceFactory;
class TheoraVideoClip;

class TheoraVideoManager {
 public:
  explicit TheoraVideoManager(int numWorkerThreads = 1);
  // Stops the worker threads, then destroys every clip still open.
  ~TheoraVideoManager();
  TheoraVideoManager(const TheoraVideoManager&) = delete;
  TheoraVideoManager& operator=(const TheoraVideoManager&) = delete;

  // Opens fileName (output mode 1 or 11, see TheoraOutputMode) and starts decoding it at
  // once. Its duration is known on return. Throws TheoraException when the file cannot
  // be opened or holds no Theora stream. With a factory installed and a Vorbis stream,
  // the factory makes the clip's audio interface before this returns.
  TheoraVideoClip* createVideoClip(const std::string& fileName, int outputMode = 1,
                                   int numPrecachedFrames = 16, bool usePower2Stride = false);
  // Waits until no worker is decoding the clip, then deletes it. Null is ignored.
  void destroyVideoClip(TheoraVideoClip* clip);

  // Advances every clip by the frame time: hands decoded sound to the audio interfaces
  // (under each clip's audio mutex, unless its timer is paused), then advances the clocks.
  void update(float seconds);

  // Not owned; affects clips made afterwards. Null: clips play silently on their own clock.
  void setAudioInterfaceFactory(TheoraAudioInterfaceFactory* factory) { audioFactory_ = factory; }
  TheoraAudioInterfaceFactory* getAudioInterfaceFactory() const { return audioFactory_; }

  int getNumWorkerThreads() const { return static_cast<int>(workers_.size()); }
  int getNumClips() const;

 private:
  friend class TheoraVideoClip;

  void workerLoop();
  TheoraVideoClip* takeWork();
  // Keeps the workers away from the clip until resumeClip (waits for a running step).
  void suspendClip(TheoraVideoClip* clip);
  void resumeClip(TheoraVideoClip* clip);
  void wakeWorkers();

  TheoraAudioInterfaceFactory* audioFactory_ = nullptr;  // not owned
  mutable std::mutex mutex_;
  std::condition_variable workCondition_;  // work may be there
  std::condition_variable idleCondition_;  // a worker finished a step
  std::vector<std::unique_ptr<TheoraVideoClip>> clips_;
  std::vector<std::thread> workers_;
  size_t nextClip_ = 0;
  bool quit_ = false;
};

#endif
