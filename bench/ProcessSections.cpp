/*
 * Measures whole processes by forking, executing a program in the child and collecting its
 * resource usage with wait4. startUp runs this same program with the write end of a pipe; that
 * child enters runUntilFirstFrame, which sends two numbers back and exits. peakMemory runs the
 * harness once per scenario and takes the peak from the usage record alone.
 */
#include "ProcessSections.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Clock.h"
#include "MyApp.h"
#include "Stats.h"

namespace ProcessSections {

namespace {

std::string makeSaveFolder() {
  char pattern[] = "/tmp/kge-bench-XXXXXX";
  const char* folder = mkdtemp(pattern);
  return folder ? folder : "";
}

// Starts argv (inheriting open pipes) with XDG_DATA_HOME (and a harness's output folder)
// in the folder and its output thrown away; waits for it. False when it did not run.
bool runChild(const std::vector<std::string>& argv, const std::string& saveFolder, int* status, rusage* usage) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    setenv("XDG_DATA_HOME", saveFolder.c_str(), 1);
    setenv("KGE_TEST_OUTPUT", (saveFolder + "/output").c_str(), 1);
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // On success execv does not return. Otherwise 127 is reported, through _exit so that buffered
    // output copied from the parent by fork is not written twice.
    execv(args[0], args.data());
    _exit(127);
  }
  // True means the child was started and reaped, even if it failed, so callers look at its status
  // or output as well.
  return wait4(child, status, 0, usage) == child;
}

}  // namespace

void startUp(const std::string& self, int rounds) {
  Stats ms, cpuMs;
  for (int round = 0; round < rounds; ++round) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string folder = makeSaveFolder();
    const double start = wallMs();
    int status = 0;
    rusage usage;
    const bool ran = runChild({self, "--first-frame", std::to_string(fds[1])}, folder, &status, &usage);
    // The parent's own write end must be closed before reading, or a child that wrote nothing
    // would leave read waiting for ever.
    close(fds[1]);
    char text[64] = {};
    const ssize_t got = read(fds[0], text, sizeof text - 1);
    close(fds[0]);
    std::filesystem::remove_all(folder);
    if (!ran || got <= 0) {
      std::printf("bench: start-up run %d drew no frame (status %d)\n", round, status);
      continue;
    }
    char* rest = nullptr;
    // The child sends its monotonic time and its CPU time. Processes share that clock, so "5300
    // 812" with start 5000 means 300 ms of wall time and 812 ms of CPU.
    ms.add(std::strtod(text, &rest) - start);
    cpuMs.add(std::strtod(rest, nullptr));
  }
  if (ms.empty()) return;
  std::printf("bench: %-34s %s ms (CPU of all its threads: %s ms)\n", "start-up to the first frame",
              ms.format(0).c_str(), cpuMs.format(0).c_str());
}

int runUntilFirstFrame(int fd) {
  // A start that never draws must not hold the benchmark up.
  alarm(60);
  MyApp app;
  app.setFrameObserver([fd](SDLGameApp::FramePoint point) {
    if (point != SDLGameApp::FRAME_DRAWN) return;
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    const std::string now = std::to_string(wallMs()) + " " + std::to_string(cpuMs);
    if (write(fd, now.c_str(), now.size()) < 0) _exit(1);
    // Ends at once without destructors or shutdown, so neither is part of the measurement.
    _exit(0);
  });
  app.init();
  app.run();
  // Reached only if the loop ends before a frame was drawn.
  return 1;
}

void peakMemory(const std::string& harness, const std::vector<std::string>& scenarios) {
  const std::string folder = makeSaveFolder();
  long peakKb = 0;
  std::string peakScenario;
  for (const std::string& scenario : scenarios) {
    int status = 0;
    rusage usage;
    if (!runChild({harness, "--scenario", scenario}, folder, &status, &usage)) continue;
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Linux gives ru_maxrss in KiB, so 204800 prints as 200.0 MB.
    std::printf("bench: peak memory %-22s %.1f MB%s\n", scenario.c_str(), usage.ru_maxrss / 1024.0,
                passed ? "" : " (the scenario failed)");
    if (usage.ru_maxrss > peakKb) {
      peakKb = usage.ru_maxrss;
      peakScenario = scenario;
    }
  }
  std::filesystem::remove_all(folder);
  if (peakKb > 0) {
    std::printf("bench: %-34s %.1f MB (%s)\n", "PEAK memory of the playthrough", peakKb / 1024.0,
                peakScenario.c_str());
  }
}

}  // namespace ProcessSections
