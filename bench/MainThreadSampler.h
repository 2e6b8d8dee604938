#ifndef KGE_BENCH_MAIN_THREAD_SAMPLER_H
#define KGE_BENCH_MAIN_THREAD_SAMPLER_H

#include <string>

// Samples the calling thread's call stack every `intervalUs` of its own CPU time (a
// per-thread CPU clock, so the rasteriser's threads and the machine's load do not count).
// Only samples taken while counting is on are kept. Function names come from the
// program's exported symbols (the benchmark is linked with them exported).
class MainThreadSampler {
 public:
  explicit MainThreadSampler(int intervalUs);
  ~MainThreadSampler();
  MainThreadSampler(const MainThreadSampler&) = delete;
  MainThreadSampler& operator=(const MainThreadSampler&) = delete;

  bool isRunning() const { return running_; }
  void setCounting(bool counting);
  void reset();
  int sampleCount() const;
  // Share (0..1) of the kept samples with a frame in a function whose mangled name holds
  // `needle`.
  double shareInside(const std::string& needle) const;

 private:
  bool running_ = false;
  void* timer_ = nullptr;
};

#endif
