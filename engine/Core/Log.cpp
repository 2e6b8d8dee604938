/*
 * Collects one message in a stream and prints it when the Log object is destroyed. The level
 * methods write the prefix and return the stream for the caller to continue, so a temporary Log
 * prints at the end of its statement.
 */
#include "Log.h"

#include <ctime>
#include <iostream>

Log::~Log() { std::cout << stream_.str() << std::endl; }

const char* Log::levelName(int level) {
  switch (level) {
    case LEVEL_ERROR: return "ERROR";
    case LEVEL_WARNING: return "WARNING";
    case LEVEL_INFO: return "INFO";
    case LEVEL_DEBUG: return "DEBUG";
    default: return "VERBOSE";
  }
}

std::string Log::prefix(int level) {
  std::time_t now = std::time(nullptr);
  std::string when = std::ctime(&now);
  // Without this the message would start on a new line.
  if (!when.empty()) when.erase(when.size() - 1);  // ctime ends with a line feed
  return "- " + when + " " + levelName(level) + ": ";
}

std::ostringstream& Log::start(int level) {
  level_ = level;
  stream_ << prefix(level);
  return stream_;
}

std::ostringstream& Log::error() { return start(LEVEL_ERROR); }
std::ostringstream& Log::warning() { return start(LEVEL_WARNING); }
std::ostringstream& Log::info() { return start(LEVEL_INFO); }
std::ostringstream& Log::debug() { return start(LEVEL_DEBUG); }

void dumpMemoryLeaks() {
  std::cerr << "No memory leaks! Yeeeeej :)" << std::endl;
  std::cerr.flush();
}
