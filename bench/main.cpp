// The benchmark: figures of the engine and the game on this machine, measured side by side
// in one run (see README.md). Run it from the repository root under an X server of
// 1366 x 768 (scripts/bench.sh does both on a release build).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FrameBench.h"
#include "GameSections.h"
#include "MainThreadSampler.h"
#include "MyApp.h"
#include "ProcessSections.h"
#include "VideoSection.h"

namespace {

std::vector<std::string> splitList(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream stream(text);
  std::string item;
  while (std::getline(stream, item, ',')) {
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

std::string selfPath(const char* argv0) {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return argv0;
  path[length] = '\0';
  return path;
}

void usage() {
  std::fprintf(stderr,
               "usage: bench [--only scenes,text,widgets,video,startup,memory] [--rounds N]\n"
               "             [--harness PATH] [--playthrough scenario,...] [--clip FILE]\n");
}

}  // namespace

int main(int argc, char** argv) {
  // The figures interleave with the game's log lines in one file.
  setvbuf(stdout, nullptr, _IOLBF, 0);
  std::set<std::string> sections = {"scenes", "text", "widgets", "video", "startup", "memory"};
  int rounds = 7;
  std::string harness;
  std::string clip = "Content/Videos/Intro.ogv";
  std::vector<std::string> playthrough = {"voyage_playthrough"};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--first-frame" && hasValue) return ProcessSections::runUntilFirstFrame(std::atoi(argv[i + 1]));
    if (arg == "--only" && hasValue) {
      const std::vector<std::string> chosen = splitList(argv[++i]);
      sections = std::set<std::string>(chosen.begin(), chosen.end());
    } else if (arg == "--rounds" && hasValue) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--harness" && hasValue) {
      harness = argv[++i];
    } else if (arg == "--playthrough" && hasValue) {
      playthrough = splitList(argv[++i]);
    } else if (arg == "--clip" && hasValue) {
      clip = argv[++i];
    } else {
      usage();
      return 2;
    }
  }

  auto processSections = [&]() {
    if (sections.count("startup")) ProcessSections::startUp(selfPath(argv[0]), rounds);
    if (sections.count("memory") && !harness.empty()) ProcessSections::peakMemory(harness, playthrough);
    std::fflush(stdout);
  };
  if (sections.count("video")) benchVideo(clip, rounds, 8);
  // Before this process opens its own window: a full-screen game window holds the pointer,
  // and another one would wait for it forever.
  processSections();
  if (!sections.count("scenes") && !sections.count("text") && !sections.count("widgets")) return 0;
  MyApp app;
  app.init();
  app.beginLoop();
  MainThreadSampler sampler(250);
  FrameBench bench(app, &sampler, rounds, 40);
  GameSections::startPlayer(app, bench);
  if (sections.count("text")) GameSections::text(bench, 100, 27);
  if (sections.count("widgets")) GameSections::widgets(bench, 2000);
  if (sections.count("scenes")) GameSections::scenes(bench, {20012, 1201, 20015, 20016, 20014, 20018, 1202, 3005, 3006});
  std::fflush(stdout);
  // The engine's shutdown is not run: nothing of the benchmark's player is worth keeping.
  _exit(0);
}
