/*
 * Checks loading a shared library and looking up its three entries, in three situations: no
 * library, a library without the entries, and the game's own one. Each test captures the reports,
 * calls load and compares them in order. It then makes the later calls, which must add no reports
 * even when an entry was not found.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "AssertCapture.h"
#include "System/KeyboardHookLibrary.h"

namespace {

// Reduces the reports to their text, so that one comparison covers number, wording and order.
std::vector<std::string> expressions(const AssertCapture& reports) {
  std::vector<std::string> out;
  for (const auto& report : reports.reports()) out.push_back(report.expression);
  return out;
}

TEST(KeyboardHookLibrary, aMissingLibraryReportsFourTimesInOrderAndSkipsEveryCall) {
  KeyboardHookLibrary library("/nonexistent/libkrvinput.so");
  AssertCapture reports;
  library.load();
  // A failed load does not stop the lookups: each of the three entries is still reported as
  // missing, which gives 1 + 3 = 4 reports.
  EXPECT_EQ(expressions(reports), (std::vector<std::string>{
                                      "false && \"ERROR: Can't load KeyboardHook.dll\"",
                                      "false && \"ERROR: Can't get InstallKbdProc!\"",
                                      "false && \"ERROR: Can't get UninstallKbdProc!\"",
                                      "false && \"ERROR: Can't get EnableKbdProc!\""}));
  EXPECT_FALSE(library.isLoaded());
  EXPECT_FALSE(library.hasEnableEntry());
  library.setEnable(1);
  library.uninstall();
  EXPECT_EQ(reports.count(), 4) << "later calls are skipped silently";
}

TEST(KeyboardHookLibrary, aLibraryWithoutTheEntriesReportsEachMissingOne) {
  // The math library can be opened by its bare name but has none of the entries. The load message
  // is therefore absent and only the three lookup messages remain.
  KeyboardHookLibrary library("libm.so.6");
  AssertCapture reports;
  library.load();
  EXPECT_TRUE(library.isLoaded());
  EXPECT_EQ(expressions(reports), (std::vector<std::string>{
                                      "false && \"ERROR: Can't get InstallKbdProc!\"",
                                      "false && \"ERROR: Can't get UninstallKbdProc!\"",
                                      "false && \"ERROR: Can't get EnableKbdProc!\""}));
  library.setEnable(1);
}

TEST(KeyboardHookLibrary, theGamesLibraryLoadsWithAllThreeEntries) {
  // The path comes from a macro that has to be defined when the tests are built.
  KeyboardHookLibrary library(KRV_KEYBOARD_HOOK_LIBRARY);
  AssertCapture reports;
  library.load();
  EXPECT_EQ(reports.count(), 0);
  EXPECT_TRUE(library.isLoaded());
  EXPECT_TRUE(library.hasEnableEntry());
  library.setEnable(1);
  library.setEnable(0);
  library.uninstall();
  EXPECT_EQ(reports.count(), 0);
}

TEST(KeyboardHookLibrary, itIsLookedForBesideTheExecutable) {
  const std::string path = KeyboardHookLibrary::besideExecutable();
  // "/libkrvinput.so" has 15 characters. Without this check, a shorter path would make size() - 15
  // wrap around to a huge unsigned number and substr would throw.
  ASSERT_GE(path.size(), 15u);
  EXPECT_EQ(path.front(), '/');
  EXPECT_EQ(path.substr(path.size() - 15), "/libkrvinput.so");
}

}  // namespace
