#ifndef KGE_LOG_H
#define KGE_LOG_H

#include <sstream>

// One log line, built as a temporary and written to standard output when it dies:
//   Log().error() << "cannot open " << path;
// gives "- <ctime without its line end> ERROR: cannot open ...".
class Log {
 public:
  enum Level { LEVEL_ERROR = 0, LEVEL_WARNING = 1, LEVEL_INFO = 2, LEVEL_DEBUG = 3, LEVEL_VERBOSE = 4 };

  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  std::ostringstream& error();
  std::ostringstream& warning();
  std::ostringstream& info();
  std::ostringstream& debug();

  static const char* levelName(int level);
  // "- " + local time + " " + level name + ": ".
  static std::string prefix(int level);

 private:
  std::ostringstream& start(int level);

  int level_ = LEVEL_VERBOSE;
  std::ostringstream stream_;
};

// The screen base's memory report, written to standard error.
void dumpMemoryLeaks();

#endif
