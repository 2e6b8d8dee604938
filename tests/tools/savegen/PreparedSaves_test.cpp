/*
 * Checks the saves committed under Content/Config against what PreparedSaves::writeAll produces.
 * One test regenerates them into the output folder and compares bytes, one reads the committed
 * files back as profiles and checks where each starts, and one runs the writer twice to compare
 * its output. The relative Content/Config paths need the working directory to be the one that
 * holds Content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "AssertCapture.h"
#include "Buffer.h"
#include "DataContainer.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "Logic/RestorePoint.h"
#include "PlayerProfiles/Profile.h"
#include "PreparedSaves.h"
#include "TestFiles.h"

namespace {

// A file that cannot be opened gives an empty vector, just as an empty file does.
std::vector<char> readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Which parts of two profile files differ, for the failure message.
std::string decodedDifferences(const std::vector<char>& committed, const std::vector<char>& written) {
  Profile before("committed");
  Profile after("written");
  Buffer a, b;
  a.assign(committed.data(), static_cast<int>(committed.size()));
  b.assign(written.data(), static_cast<int>(written.size()));
  AssertCapture quiet;
  if (!before.readFrom(a)) return "the committed file does not read as a profile";
  if (!after.readFrom(b)) return "the written file does not read as a profile";
  std::string out;
  if (before.getCurrentLocationId() != after.getCurrentLocationId()) out += " location id;";
  if (before.getInventory()->getItems().size() != after.getInventory()->getItems().size()) out += " item count;";
  if (before.getJournalEntries().size() != after.getJournalEntries().size()) out += " journal;";
  // The restore points are compared in their serialised form; std::equal runs only when the sizes
  // match, which keeps it inside the second buffer.
  Buffer locationsA, locationsB;
  before.getRestorePoint()->save(locationsA);
  after.getRestorePoint()->save(locationsB);
  if (before.getRestorePoint()->getSize() != after.getRestorePoint()->getSize()) {
    out += " number of locations;";
  } else if (locationsA.getByteSize() != locationsB.getByteSize() ||
             !std::equal(locationsA.getData(), locationsA.getData() + locationsA.getByteSize(), locationsB.getData())) {
    out += " location states;";
  }
  // Nothing above told the two apart, so the remaining suspects are named: variables are not
  // compared here, and the item check looks only at the count.
  return out.empty() ? " the variables (or the order of items)" : out;
}

// The committed prepared saves are what the tool writes from today's Content/. A change
// to the journey, a location, the inventory or the variables needs them written again.
TEST(PreparedSaves, theCommittedCopiesMatchWhatTheToolWrites) {
  const std::string folder = TestFiles::outputPath("prepared-saves");
  std::string error;
  // Captured stdout keeps the writer's output out of the test log; the capture ends before the
  // assertion, so a failed write cannot leave it running.
  testing::internal::CaptureStdout();
  const bool written = PreparedSaves::writeAll(folder, error);
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(written) << error;
  for (const std::string& name : PreparedSaves::fileNames()) {
    const std::string committed = "Content/Config/" + name;
    const std::vector<char> expected = readFile(folder + "/" + name);
    const std::vector<char> actual = readFile(committed);
    // Two empty vectors would compare equal, so a file the tool did not write has to fail here.
    ASSERT_FALSE(expected.empty()) << name;
    // Counts the leading bytes that agree: 3 for ABCD against ABCX. When one file is a prefix of
    // the other, the result is the shorter length.
    size_t offset = 0;
    while (offset < expected.size() && offset < actual.size() && expected[offset] == actual[offset]) ++offset;
    // EXPECT lets the loop go on, so one run can report several outdated files.
    EXPECT_TRUE(expected == actual)
        << committed << " no longer matches what tools/savegen writes (" << actual.size()
        << " bytes committed, " << expected.size() << " written, first difference at byte "
        << offset << "; differs in:" << (actual.empty() ? std::string(" everything") : decodedDifferences(actual, expected))
        << "). Regenerate them with: " << PreparedSaves::kRegenerateCommand;
  }
}

// What the main menu and a new game rely on: the start of the game at 20012 with nothing
// done, and each chapter at its own place with the voyage's earlier parts done.
TEST(PreparedSaves, theCommittedSavesStartWhereTheGameExpects) {
  // These values mirror the chapter table in PreparedSaves.cpp: the Egypt chapter adds entries 1,
  // 2, 6 and 3, so its journal holds 4. Change both together.
  const struct {
    const char* file;
    int locationId;
    size_t journal;
    const char* flagSet;  // a variable true at that point (none for the start)
  } cases[] = {
      {"KRV_SourceSaveGame", 20012, 0, nullptr},
      {"KRV_Save_Bimini", 20016, 2, "HO_1201_FINISHED"},
      {"KRV_Save_Island", 20014, 2, "FORGE_REACHED"},
      {"KRV_Save_Mexico", 20017, 3, "RUSTY_HELMET_CUTSCENE"},  // a cut-scene: no state of its own
      {"KRV_Save_Egypt", 20018, 4, "TEMPLE_VISITED"},
  };
  for (const auto& c : cases) {
    const std::vector<char> bytes = readFile(std::string("Content/Config/") + c.file);
    Buffer buffer;
    buffer.assign(bytes.data(), static_cast<int>(bytes.size()));
    Profile profile("reader");
    AssertCapture quiet;
    ASSERT_TRUE(profile.readFrom(buffer)) << c.file;
    EXPECT_EQ(profile.getCurrentLocationId(), c.locationId) << c.file;
    EXPECT_FALSE(profile.isStarted()) << c.file;
    EXPECT_EQ(profile.getLastHelpKey(), "") << c.file;
    EXPECT_EQ(profile.getHelpRepeatCount(), -1) << c.file;
    EXPECT_EQ(profile.getJournalEntries().size(), c.journal) << c.file;
    EXPECT_NE(profile.getRestorePoint()->getBuffer(20012), nullptr) << c.file << " holds the harbour";
    if (c.locationId != 20017) {
      EXPECT_NE(profile.getRestorePoint()->getBuffer(c.locationId), nullptr) << c.file << " holds its place";
    }
    if (c.flagSet) {
      EXPECT_TRUE(profile.getDataContainer()->getBool(c.flagSet, false)) << c.file << " " << c.flagSet;
    } else {
      // The start save must have nothing equipped. The flag checks pass the opposite of the
      // expected value as second argument, so a fallback cannot be taken for a stored flag.
      for (const auto& item : profile.getInventory()->getItems()) EXPECT_FALSE(item.second->equipped) << item.first;
      EXPECT_FALSE(profile.getDataContainer()->getBool("HARBOUR_VISITED", true));
    }
  }
}

// Writes into two sibling folders from one process; a shuffle or clock value that varied between
// the runs would show up as differing bytes.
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
