/*
 * Profiles one thread: a timer on its CPU clock raises SIGPROF, and the handler stores a raw call
 * stack in fixed arrays shared by the whole process. setCounting opens and closes the window in
 * which stacks are kept, and shareInside turns addresses into symbol names afterwards, outside the
 * handler. Since the arrays and counters are global, two samplers at once would mix their samples.
 */
#include "MainThreadSampler.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <map>

namespace {

const int kMaxSamples = 20000;
const int kMaxDepth = 40;

// Filled by the signal handler only: fixed storage, no allocation.
void* g_stacks[kMaxSamples][kMaxDepth];
int g_depths[kMaxSamples];
std::atomic<int> g_sampleCount{0};
std::atomic<bool> g_counting{false};

void onSample(int) {
  if (!g_counting.load(std::memory_order_relaxed)) return;
  const int index = g_sampleCount.load(std::memory_order_relaxed);
  // Once the storage is full, further samples are dropped until reset.
  if (index >= kMaxSamples) return;
  g_depths[index] = backtrace(g_stacks[index], kMaxDepth);
  // The count moves on after the stack is written, so an index below it refers to a filled entry.
  g_sampleCount.store(index + 1, std::memory_order_relaxed);
}

}  // namespace

MainThreadSampler::MainThreadSampler(int intervalUs) {
  // The unwinder loads itself on first use, which must not happen inside the handler.
  void* warmUp[4];
  backtrace(warmUp, 4);

  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = onSample;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  if (sigaction(SIGPROF, &action, nullptr) != 0) return;

  sigevent event;
  std::memset(&event, 0, sizeof event);
  event.sigev_notify = SIGEV_THREAD_ID;
  event.sigev_signo = SIGPROF;
  // Signals go to the constructing thread, so build the sampler on the thread to be measured.
  event._sigev_un._tid = static_cast<pid_t>(syscall(SYS_gettid));
  timer_t* timer = new timer_t;
  if (timer_create(CLOCK_THREAD_CPUTIME_ID, &event, timer) != 0) {
    delete timer;
    return;
  }
  itimerspec period;
  period.it_interval.tv_sec = 0;
  // 250 us becomes 250,000 ns; tv_nsec must stay below one second, so intervalUs must be under
  // 1,000,000.
  period.it_interval.tv_nsec = static_cast<long>(intervalUs) * 1000;
  period.it_value = period.it_interval;
  timer_settime(*timer, 0, &period, nullptr);
  timer_ = timer;
  running_ = true;
}

MainThreadSampler::~MainThreadSampler() {
  g_counting = false;
  if (timer_) {
    timer_t* timer = static_cast<timer_t*>(timer_);
    timer_delete(*timer);
    delete timer;
  }
  // Ignored rather than reset to the default, because a late SIGPROF would then end the process.
  signal(SIGPROF, SIG_IGN);
}

void MainThreadSampler::setCounting(bool counting) { g_counting = counting; }

void MainThreadSampler::reset() { g_sampleCount = 0; }

int MainThreadSampler::sampleCount() const { return g_sampleCount.load(); }

double MainThreadSampler::shareInside(const std::string& needle) const {
  const int count = g_sampleCount.load();
  if (count == 0) return 0.0;
  std::map<void*, bool> matches;  // per return address
  int inside = 0;
  for (int i = 0; i < count; ++i) {
    bool found = false;
    // Stops at the first match, so recursion counts a sample once.
    for (int depth = 0; depth < g_depths[i] && !found; ++depth) {
      void* address = g_stacks[i][depth];
      auto known = matches.find(address);
      if (known == matches.end()) {
        Dl_info info;
        // A return address may be one past its call's function: look up the byte before.
        const bool named = dladdr(static_cast<char*>(address) - 1, &info) != 0 && info.dli_sname;
        known = matches.emplace(address, named && std::strstr(info.dli_sname, needle.c_str()) != nullptr).first;
      }
      found = known->second;
    }
    if (found) ++inside;
  }
  return static_cast<double>(inside) / count;
}
