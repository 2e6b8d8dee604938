#include "Theora/TheoraVideoClip.h"

#include <climits>
#include <cmath>

#include "Theora/TheoraAudioInterface.h"
#include "Theora/TheoraException.h"
#include "Theora/TheoraStreamDecoder.h"
#include "Theora/TheoraVideoFrame.h"
#include "Theora/TheoraVideoManager.h"

namespace {

// Sound is decoded this far ahead of the clock, so that a clock driven by the sound
// device never waits for the decoder.
const float kAudioLeadSeconds = 1.0f;
// Silence added after the end of the sound track, beyond the clip's duration, so that
// a clock that counts only whole chunks still reaches the duration.
const float kAudioPadSeconds = 0.1f;
const int kSilencePacketFrames = 2048;
int nextPowerOfTwo(int value) {
  int result = 1;
  while (result < value) result <<= 1;
  return result;
}

}  // namespace

TheoraVideoClip::TheoraVideoClip(TheoraVideoManager* manager, const std::string& fileName,
                                 int outputMode, int numPrecachedFrames, bool usePower2Stride)
    : manager_(manager), name_(fileName), outputMode_(outputMode), timer_(&ownTimer_) {
  if (outputMode != THEORA_OUTPUT_RGB && outputMode != THEORA_OUTPUT_YCBCR)
    throw TheoraException("Unsupported output mode " + std::to_string(outputMode) +
                          " for video file '" + fileName + "'");
  decoder_.reset(new TheoraStreamDecoder(fileName));
  width_ = decoder_->getWidth();
  height_ = decoder_->getHeight();
  stride_ = usePower2Stride ? nextPowerOfTwo(width_) : width_;
  fps_ = static_cast<float>(decoder_->getFps());
  numFrames_ = decoder_->getNumFrames();
  duration_ = static_cast<float>(numFrames_.load() / decoder_->getFps());
  audioChannels_ = decoder_->getAudioChannels();
  audioFrequency_ = decoder_->getAudioFrequency();
  decoder_->setAudioEnabled(false);  // until an audio interface is attached

  const int poolSize = numPrecachedFrames > 0 ? numPrecachedFrames : 1;
  for (int i = 0; i < poolSize; ++i) {
    framePool_.emplace_back(new TheoraVideoFrame(width_, height_, stride_));
    freeFrames_.push_back(framePool_.back().get());
  }
}

TheoraVideoClip::~TheoraVideoClip() {
  // The manager keeps the workers away by now. The interface's destructor may wait for
  // the mixer thread, which takes the audio mutex: it must not be held here.
  timer_ = &ownTimer_;
  audioInterface_.reset();
}

float TheoraVideoClip::getTimePosition() const { return timer_.load()->getTime(); }

TheoraVideoFrame* TheoraVideoClip::getNextFrame() {
  const float now = timer_.load()->getTime();
  std::lock_guard<std::mutex> lock(frameMutex_);
  // A frame whose successor is already due is never shown: the picture keeps up.
  while (readyFrames_.size() > 1 && readyFrames_[1]->getTimeToDisplay() <= now) {
    freeFrames_.push_back(readyFrames_.front());
    readyFrames_.pop_front();
  }
  if (readyFrames_.empty() || readyFrames_.front()->getTimeToDisplay() > now) return nullptr;
  return readyFrames_.front();
}

void TheoraVideoClip::popFrame() {
  {
    std::lock_guard<std::mutex> lock(frameMutex_);
    if (readyFrames_.empty()) return;
    freeFrames_.push_back(readyFrames_.front());
    readyFrames_.pop_front();
  }
  manager_->wakeWorkers();
}

int TheoraVideoClip::getNumReadyFrames() const {
  std::lock_guard<std::mutex> lock(frameMutex_);
  return static_cast<int>(readyFrames_.size());
}

bool TheoraVideoClip::isDone() const {
  std::lock_guard<std::mutex> lock(frameMutex_);
  return videoEnded_ && readyFrames_.empty();
}

void TheoraVideoClip::play() { timer_.load()->play(); }

void TheoraVideoClip::pause() { timer_.load()->pause(); }

bool TheoraVideoClip::isPaused() const { return timer_.load()->isPaused(); }

void TheoraVideoClip::stop() {
  rewind();
  pause();
}

void TheoraVideoClip::setTimer(TheoraTimer* timer) { timer_ = timer ? timer : &ownTimer_; }

void TheoraVideoClip::update(float seconds) {
  if (audioInterface_) deliverAudio();
  TheoraTimer* timer = timer_.load();
  timer->update(seconds);
  clockTime_ = timer->getTime();
  if (autoRestart_ && isDone()) rewind();
}

void TheoraVideoClip::deliverAudio() {
  if (timer_.load()->isPaused()) return;
  std::deque<std::vector<float>> packets;
  {
    std::lock_guard<std::mutex> lock(pcmMutex_);
    packets.swap(pendingAudio_);
  }
  if (packets.empty()) return;
  lockAudioMutex();
  for (std::vector<float>& packet : packets)
    audioInterface_->insertData(packet.data(), static_cast<int>(packet.size()));
  unlockAudioMutex();
}

void TheoraVideoClip::rewind() {
  manager_->suspendClip(this);
  if (audioInterface_) audioInterface_->flush();
  bool reopened = true;
  try {
    decoder_->rewind();
    decoder_->setAudioEnabled(audioInterface_ != nullptr);
  } catch (const TheoraException&) {
    reopened = false;  // the file went away: the clip stays ended
  }
  resetDecodedState();
  if (!reopened) videoEnded_ = true;
  // An audio clock may wait in seek until its queued sound is played: let it play.
  TheoraTimer* timer = timer_.load();
  const bool wasPaused = timer->isPaused();
  if (wasPaused) timer->play();
  timer->seek(0.0f);
  if (wasPaused) timer->pause();
  clockTime_ = 0.0f;
  manager_->resumeClip(this);
}

void TheoraVideoClip::resetDecodedState() {
  {
    std::lock_guard<std::mutex> lock(frameMutex_);
    while (!readyFrames_.empty()) {
      freeFrames_.push_back(readyFrames_.front());
      readyFrames_.pop_front();
    }
    videoEnded_ = false;
  }
  {
    std::lock_guard<std::mutex> lock(pcmMutex_);
    pendingAudio_.clear();
  }
  audioFramesDecoded_ = 0;
  audioSourceEnded_ = false;
}

long long TheoraVideoClip::paddedAudioFrames() const {
  // Follows the duration, which may still grow while the video is decoded.
  return static_cast<long long>(std::ceil((duration_.load() + kAudioPadSeconds) * audioFrequency_));
}

bool TheoraVideoClip::needsAudio() const {
  if (!audioInterface_ || audioFrequency_ <= 0) return false;
  if (audioSourceEnded_ && audioFramesDecoded_ >= paddedAudioFrames()) return false;
  const double aheadUntil = (static_cast<double>(clockTime_.load()) + kAudioLeadSeconds) * audioFrequency_;
  return static_cast<double>(audioFramesDecoded_) < aheadUntil;
}

bool TheoraVideoClip::needsWork() const {
  if (needsAudio()) return true;
  std::lock_guard<std::mutex> lock(frameMutex_);
  return !videoEnded_ && !freeFrames_.empty();
}

void TheoraVideoClip::decodeStep() {
  if (needsAudio()) {
    decodeAudioPacket();
    return;
  }
  TheoraVideoFrame* frame = nullptr;
  {
    std::lock_guard<std::mutex> lock(frameMutex_);
    if (videoEnded_ || freeFrames_.empty()) return;
    frame = freeFrames_.back();
    freeFrames_.pop_back();
  }
  // The frame belongs to neither list while it is written: no lock needed.
  const bool decoded = decoder_->decodeFrame(*frame, outputMode_);
  const int number = frame->getFrameNumber();
  if (decoded && number >= numFrames_.load() && number < INT_MAX) {
    // A clock capped at a too short duration would never reach this frame.
    numFrames_ = number + 1;
    duration_ = static_cast<float>((number + 1) / decoder_->getFps());
  }
  std::lock_guard<std::mutex> lock(frameMutex_);
  if (decoded) {
    readyFrames_.push_back(frame);
  } else {
    freeFrames_.push_back(frame);
    videoEnded_ = true;
  }
}

void TheoraVideoClip::decodeAudioPacket() {
  std::vector<float> samples;
  if (!audioSourceEnded_ && !decoder_->decodeAudio(samples)) audioSourceEnded_ = true;
  if (audioSourceEnded_) {
    // A sound track shorter than the video: silence keeps the clock going to the end.
    const long long missing = paddedAudioFrames() - audioFramesDecoded_;
    if (missing <= 0) return;
    const long long frames = missing < kSilencePacketFrames ? missing : kSilencePacketFrames;
    samples.assign(static_cast<size_t>(frames * audioChannels_), 0.0f);
  }
  if (samples.empty()) return;
  audioFramesDecoded_ += static_cast<long long>(samples.size()) / audioChannels_;
  std::lock_guard<std::mutex> lock(pcmMutex_);
  pendingAudio_.push_back(std::move(samples));
}
