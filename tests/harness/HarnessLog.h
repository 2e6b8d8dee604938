#ifndef KGE_HARNESS_LOG_H
#define KGE_HARNESS_LOG_H

#include <string>
#include <vector>

// What the screens and the application received, one line per event, in order. Lines
// are echoed to standard output prefixed with "[harness]" so a failed run shows them.
class HarnessLog {
 public:
  void add(const std::string& line);
  void clear() { lines_.clear(); }
  const std::vector<std::string>& lines() const { return lines_; }
  // Lines that contain the text.
  int count(const std::string& text) const;
  bool contains(const std::string& text) const { return count(text) > 0; }
  // Index of the first line from `from` on that contains the text, or -1.
  int find(const std::string& text, int from = 0) const;

 private:
  std::vector<std::string> lines_;
};

#endif
