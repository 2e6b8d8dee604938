/*
 * Keeps the event lines in order of arrival and searches them by plain, case-sensitive substring.
 */
#include "HarnessLog.h"

#include <cstdio>

void HarnessLog::add(const std::string& line) {
  lines_.push_back(line);
  std::printf("[harness] %s\n", line.c_str());
}

int HarnessLog::count(const std::string& text) const {
  int n = 0;
  for (const std::string& line : lines_) {
    if (line.find(text) != std::string::npos) ++n;
  }
  return n;
}

int HarnessLog::find(const std::string& text, int from) const {
  // A negative start counts as 0; one past the end gives -1.
  for (int i = from < 0 ? 0 : from; i < static_cast<int>(lines_.size()); ++i) {
    if (lines_[i].find(text) != std::string::npos) return i;
  }
  return -1;
}
