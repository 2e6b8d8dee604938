/*
 * Counts failed assertions, remembers the latest and passes it to the installed handler, or prints
 * it to stderr when there is none. Printing does not stop the program.
 */
#include "Assert.h"

#include <cstdio>

namespace kge {
namespace {

int g_assertionCount = 0;
AssertReport g_lastAssertion;
AssertHandler g_assertHandler;

}  // namespace

void reportAssertion(const char* expression, const char* file, int line) {
  AssertReport report;
  report.expression = expression ? expression : "";
  report.file = file ? file : "";
  report.line = line;
  // Count and record are updated first, so a handler can already query them.
  ++g_assertionCount;
  g_lastAssertion = report;
  if (g_assertHandler) {
    g_assertHandler(report);
    return;
  }
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", report.expression.c_str(),
               report.file.c_str(), report.line);
  std::fflush(stderr);
}

int assertionCount() { return g_assertionCount; }

AssertReport lastAssertion() { return g_lastAssertion; }

void setAssertHandler(AssertHandler handler) { g_assertHandler = std::move(handler); }

}  // namespace kge
