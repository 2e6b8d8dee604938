/*
 * Installs a handler that keeps `this`, hence no copying; destruction sets it to null without
 * restoring an earlier one, so captures don't nest.
 */
#include "AssertCapture.h"

AssertCapture::AssertCapture() {
  kge::setAssertHandler([this](const kge::AssertReport& report) { reports_.push_back(report); });
}

AssertCapture::~AssertCapture() { kge::setAssertHandler(nullptr); }

bool AssertCapture::contains(const std::string& text) const {
  for (const kge::AssertReport& report : reports_) {
    if (report.expression.find(text) != std::string::npos) return true;
  }
  return false;
}
