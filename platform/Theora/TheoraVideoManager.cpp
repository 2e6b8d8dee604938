#include "Theora/TheoraVideoManager.h"

#include <chrono>

#include "Theora/TheoraAudioInterface.h"
#include "Theora/TheoraAudioInterfaceFactory.h"
#include "Theora/TheoraStreamDecoder.h"
#include "Theora/TheoraVideoClip.h"

namespace {

// Workers also look for work this often, in case a wake-up came between their check
// and their wait.
const std::chrono::milliseconds kWorkerPoll(10);

}  // namespace

TheoraVideoManager::TheoraVideoManager(int numWorkerThreads) {
  const int count = numWorkerThreads > 0 ? numWorkerThreads : 1;
  for (int i = 0; i < count; ++i) workers_.emplace_back(&TheoraVideoManager::workerLoop, this);
}

TheoraVideoManager::~TheoraVideoManager() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  workCondition_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  // No worker runs any more; each clip's audio interface goes with it.
  std::vector<std::unique_ptr<TheoraVideoClip>> clips;
  clips.swap(clips_);
  clips.clear();
}

TheoraVideoClip* TheoraVideoManager::createVideoClip(const std::string& fileName, int outputMode,
                                                     int numPrecachedFrames, bool usePower2Stride) {
  std::unique_ptr<TheoraVideoClip> clip(
      new TheoraVideoClip(this, fileName, outputMode, numPrecachedFrames, usePower2Stride));
  // No worker knows the clip yet and no lock is held: the factory may reopen the sound
  // device and the interface may install itself as the clip's clock.
  if (audioFactory_ && clip->getAudioChannels() > 0) {
    clip->audioInterface_.reset(audioFactory_->createInstance(
        clip.get(), clip->getAudioChannels(), clip->getAudioFrequency()));
    clip->decoder_->setAudioEnabled(clip->audioInterface_ != nullptr);
  }
  TheoraVideoClip* result = clip.get();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    clips_.push_back(std::move(clip));
  }
  workCondition_.notify_all();
  return result;
}

void TheoraVideoManager::destroyVideoClip(TheoraVideoClip* clip) {
  if (!clip) return;
  std::unique_ptr<TheoraVideoClip> doomed;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    for (auto it = clips_.begin(); it != clips_.end(); ++it) {
      if (it->get() != clip) continue;
      idleCondition_.wait(lock, [clip] { return !clip->busy_; });
      doomed = std::move(*it);
      clips_.erase(it);
      nextClip_ = 0;
      break;
    }
  }
  // Deleted outside the lock: its audio interface may wait for the mixer thread.
  doomed.reset();
}

void TheoraVideoManager::update(float seconds) {
  // Only this thread adds or removes clips, so the list is stable here.
  for (const std::unique_ptr<TheoraVideoClip>& clip : clips_) clip->update(seconds);
  wakeWorkers();
}

int TheoraVideoManager::getNumClips() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(clips_.size());
}

void TheoraVideoManager::wakeWorkers() { workCondition_.notify_all(); }

void TheoraVideoManager::suspendClip(TheoraVideoClip* clip) {
  std::unique_lock<std::mutex> lock(mutex_);
  clip->suspended_ = true;
  idleCondition_.wait(lock, [clip] { return !clip->busy_; });
}

void TheoraVideoManager::resumeClip(TheoraVideoClip* clip) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    clip->suspended_ = false;
  }
  workCondition_.notify_all();
}

TheoraVideoClip* TheoraVideoManager::takeWork() {
  const size_t count = clips_.size();
  for (size_t i = 0; i < count; ++i) {
    const size_t index = (nextClip_ + i) % count;
    TheoraVideoClip* clip = clips_[index].get();
    if (clip->busy_ || clip->suspended_ || !clip->needsWork()) continue;
    clip->busy_ = true;
    nextClip_ = index + 1;
    return clip;
  }
  return nullptr;
}

void TheoraVideoManager::workerLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!quit_) {
    TheoraVideoClip* clip = takeWork();
    if (!clip) {
      workCondition_.wait_for(lock, kWorkerPoll);
      continue;
    }
    lock.unlock();
    clip->decodeStep();
    lock.lock();
    clip->busy_ = false;
    idleCondition_.notify_all();
  }
}
