/*
 * Pins down the assertion macros: a failed check is recorded with its source text, file and line,
 * and the program carries on. AssertCapture collects the reports made during its lifetime, while
 * kge::assertionCount() keeps a running total for the whole program.
 */
#include <gtest/gtest.h>

#include "Assert.h"
#include "AssertCapture.h"

namespace {

bool checkedLoad(bool ok) {
  // A string literal is never null, so the condition equals ok, and the message reaches the report
  // as part of the expression text.
  KGE_ASSERT(ok && "ERROR: file not loaded.");
  return ok;
}

}  // namespace

TEST(Assert, failedCheckIsReportedWithTextFileAndLineAndExecutionGoesOn) {
  AssertCapture reports;
  EXPECT_FALSE(checkedLoad(false));
  ASSERT_EQ(reports.count(), 1);
  EXPECT_EQ(reports.reports()[0].expression, "ok && \"ERROR: file not loaded.\"");
  EXPECT_NE(reports.reports()[0].file.find("Assert_test.cpp"), std::string::npos);
  EXPECT_GT(reports.reports()[0].line, 0);
  EXPECT_TRUE(reports.contains("file not loaded"));
}

TEST(Assert, passingCheckReportsNothing) {
  AssertCapture reports;
  // Earlier tests may already have raised the total, so only the difference counts.
  int before = kge::assertionCount();
  EXPECT_TRUE(checkedLoad(true));
  EXPECT_EQ(reports.count(), 0);
  EXPECT_EQ(kge::assertionCount(), before);
}

TEST(Assert, verifyReportsLikeAssertAndYieldsTheCondition) {
  AssertCapture reports;
  const int missing = 0;
  EXPECT_TRUE(KGE_VERIFY(missing == 0 && "never reported"));
  EXPECT_EQ(reports.count(), 0);
  int guarded = 0;
  if (KGE_VERIFY(missing != 0 && "ERROR: nothing to read.")) guarded = 1;
  EXPECT_EQ(guarded, 0) << "the guarded branch is skipped";
  ASSERT_EQ(reports.count(), 1);
  EXPECT_EQ(reports.reports()[0].expression, "missing != 0 && \"ERROR: nothing to read.\"");
  EXPECT_NE(reports.reports()[0].file.find("Assert_test.cpp"), std::string::npos);
}

TEST(Assert, countGrowsEvenWhenCaptured) {
  int before = kge::assertionCount();
  {
    // The inner scope ends the capture before the total is read again.
    AssertCapture reports;
    checkedLoad(false);
  }
  EXPECT_EQ(kge::assertionCount(), before + 1);
}
