#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AssertCapture.h"
#include "PreparedSaves.h"
#include "TestFiles.h"

namespace {

std::vector<char> readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The committed prepared saves are what the tool writes from today's Content/. A change
// to the journey, a location, the inventory or the variables needs them written again.
TEST(PreparedSaves, theCommittedCopiesMatchWhatTheToolWrites) {
  const std::string folder = TestFiles::outputPath("prepared-saves");
  std::string error;
  testing::internal::CaptureStdout();
  const bool written = PreparedSaves::writeAll(folder, error);
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(written) << error;
  for (const std::string& name : PreparedSaves::fileNames()) {
    const std::string committed = "Content/Config/" + name;
    const std::vector<char> expected = readFile(folder + "/" + name);
    const std::vector<char> actual = readFile(committed);
    ASSERT_FALSE(expected.empty()) << name;
    size_t offset = 0;
    while (offset < expected.size() && offset < actual.size() && expected[offset] == actual[offset]) ++offset;
    EXPECT_TRUE(expected == actual)
        << committed << " no longer matches what tools/savegen writes (" << actual.size()
        << " bytes committed, " << expected.size() << " written, first difference at byte "
        << offset << "). Regenerate them with: " << PreparedSaves::kRegenerateCommand;
  }
}

TEST(PreparedSaves, theToolWritesTheSameBytesTwice) {
  std::string error;
  testing::internal::CaptureStdout();
  ASSERT_TRUE(PreparedSaves::writeAll(TestFiles::outputPath("first"), error)) << error;
  ASSERT_TRUE(PreparedSaves::writeAll(TestFiles::outputPath("second"), error)) << error;
  testing::internal::GetCapturedStdout();
  for (const std::string& name : PreparedSaves::fileNames()) {
    EXPECT_EQ(readFile(TestFiles::outputPath("first/" + name)), readFile(TestFiles::outputPath("second/" + name)))
        << name;
  }
}

}  // namespace
