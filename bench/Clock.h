#ifndef KGE_BENCH_CLOCK_H
#define KGE_BENCH_CLOCK_H

#include <time.h>

// Milliseconds of the monotonic wall clock and of the calling thread's CPU time.
inline double wallMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double threadCpuMs() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

#endif
