#ifndef KGE_TESTS_ASSERT_CAPTURE_H
#define KGE_TESTS_ASSERT_CAPTURE_H

#include <string>
#include <vector>

#include "Assert.h"

// Collects the assertion reports made while it lives, instead of printing them.
//   AssertCapture reports;
//   loader.load("missing.xml");
//   EXPECT_TRUE(reports.contains("ERROR: file not loaded"));
class AssertCapture {
 public:
  AssertCapture();
  ~AssertCapture();
  AssertCapture(const AssertCapture&) = delete;
  AssertCapture& operator=(const AssertCapture&) = delete;

  int count() const { return static_cast<int>(reports_.size()); }
  const std::vector<kge::AssertReport>& reports() const { return reports_; }
  // True when some report's expression contains the text.
  bool contains(const std::string& text) const;
  void clear() { reports_.clear(); }

 private:
  std::vector<kge::AssertReport> reports_;
};

#endif
