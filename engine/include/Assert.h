#ifndef KGE_ASSERT_H
#define KGE_ASSERT_H

#include <functional>
#include <string>

// Checks on loaded data and internal state stay on in every build. A failed check prints
// the tested expression (with its quoted text), the source file and the line, and then
// execution goes on: the caller leaves the rest of its work undone and returns its
// neutral value.
//
//   KGE_ASSERT(doc.LoadFile() && "MainMenu::initFromXml: Xml load failed.");
//   KGE_ASSERT(false && "Filename is empty.");
//   if (!KGE_VERIFY(surface && "no video surface.")) return;

namespace kge {

struct AssertReport {
  std::string expression;
  std::string file;
  int line = 0;
};

// Called by KGE_ASSERT on a failed check: prints the report and counts it.
void reportAssertion(const char* expression, const char* file, int line);

// Number of reports since the program started (tests compare before and after).
int assertionCount();

// The most recent report (empty before the first one).
AssertReport lastAssertion();

// Replaces the printing of reports (tests capture them); an empty function restores it.
// Reports are counted either way.
using AssertHandler = std::function<void(const AssertReport&)>;
void setAssertHandler(AssertHandler handler);

}  // namespace kge

#define KGE_ASSERT(expr) \
  ((expr) ? (void)0 : ::kge::reportAssertion(#expr, __FILE__, __LINE__))

// The same check as a condition: reports a failure exactly like KGE_ASSERT and yields
// whether the check held, so a check and the guard it protects are written once.
//   if (!KGE_VERIFY(frame < frameNum_)) return;
#define KGE_VERIFY(expr) \
  ((expr) ? true : (::kge::reportAssertion(#expr, __FILE__, __LINE__), false))

#endif
