/*
 * Checks how a Profile goes to disk and back: the exact bytes of its file, loading with and
 * without a source save, chapter saves, resets, renames, deletion, damaged files and failed
 * writes. The fixture's ProfileTestTree supplies the working directory and save folder, so a test
 * seeds files there, drives a Profile, then compares its state and the raw file bytes. Most of the
 * tests that save first give the profile a location buffer, because save writes no file without
 * one. One reference byte array serves both as the expected output and as the raw material for the
 * damaged files.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AssertCapture.h"
#include "Buffer.h"
#include "DataContainer.h"
#include "DataObject.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "PlayerProfiles/Profile.h"
#include "ProfileTestTree.h"

namespace {

using Bytes = std::vector<uint8_t>;

// "Ann": started, at 20012, help "HK" twice, one item with one attribute, one location
// buffer, the tree's four variables, two journal records.
void fillSmallProfile(Profile& profile) {
  // Values set here differ from a new profile's defaults (not started, empty help key, count -1),
  // so a field that load skips shows up in the round trip.
  profile.setStarted(true);
  profile.setLastHelpKey("HK");
  profile.setHelpRepeatCount(2);
  // The inventory is filled through its own load, so the fields must come in file order: path,
  // item count, then for each item its id, equipped flag, attribute count and key/value pairs.
  Buffer items;
  items.writeString("P/");
  items.writeInt(1);
  items.writeInt(7);
  items.writeBool(true);
  items.writeInt(1);
  items.writeString("k");
  items.writeString("v");
  profile.getInventory()->load(items);
  ProfileTestTree::giveRestorePoint(profile, 5, {1, 2, 3});
  // B_COUNT and D_NAME are left alone; their bytes in kSmallProfile are the values the tree's
  // variables file declares.
  BaseDataContainer* variables = profile.getDataContainer();
  variables->setBool("A_FLAG", true);
  variables->setFloat("C_LEVEL", 0.5f);
  // Entries keep the order they were added in, so index 0 is entry 1. One read and one unread
  // entry put both flag values in the file.
  profile.addJournalEntry(1);
  profile.getJournalEntries()[0]->read = true;
  profile.addJournalEntry(3);
}

// Integers are four bytes, low byte first: 0x2C, 0x4E is 0x4E2C = 20012. Strings carry a two-byte
// length. The array is 82 bytes long, and damagedFilesAreReportedAndKept cuts it at fixed offsets,
// so a change to the layout here means working out those cuts again.
const Bytes kSmallProfile = {
    3, 0, 'A', 'n', 'n',                  // name
    1,                                    // started
    0x2C, 0x4E, 0, 0,                     // location 20012
    2, 0, 'H', 'K', 2, 0, 0, 0,           // help key and count
    2, 0, 'P', '/', 1, 0, 0, 0,           // inventory path, one item
    7, 0, 0, 0, 1, 1, 0, 0, 0,            // id 7, equipped, one attribute
    1, 0, 'k', 1, 0, 'v',                 //   k = v
    1, 0, 0, 0, 5, 0, 0, 0, 3, 0, 0, 0,   // one location: id 5, three bytes
    1, 2, 3,                              //
    1,                                    // A_FLAG true
    7, 0, 0, 0,                           // B_COUNT 7 (the later declaration)
    0, 0, 0, 0x3F,                        // C_LEVEL 0.5
    1, 0, 'x',                            // D_NAME "x"
    2, 0, 0, 0, 1, 0, 0, 0, 1, 3, 0, 0, 0, 0,  // journal: 1 read, 3 unread
};

// A prepared save that continues at the location, with that location's buffer.
void writePreparedSave(const char* path, int locationId) {
  // The name inside the file differs from that of the profile that will load it, so a test can
  // tell whether the loader kept its own name. The file is written directly, not through save, so
  // it can lie outside the save folder.
  Profile prepared("Prepared");
  prepared.setCurrentLocationId(locationId);
  ProfileTestTree::giveRestorePoint(prepared, locationId, {9});
  ProfileTestTree::writeProfileFile(path, prepared);
}

// GoogleTest builds a new fixture for each test, so files one test leaves behind are not seen by
// the next.
class ProfileTest : public ::testing::Test {
 protected:
  // Outlives the profiles declared in a test body, so the working directory and the services stay
  // in place until those are gone.
  ProfileTestTree tree_;
};

TEST_F(ProfileTest, aNewProfileHoldsTheDefaults) {
  Profile profile("Ann");
  EXPECT_EQ(profile.getCurrentLocationId(), 20012);
  EXPECT_FALSE(profile.isStarted());
  EXPECT_EQ(profile.getHelpRepeatCount(), -1);
  EXPECT_TRUE(profile.getLastHelpKey().empty());
  EXPECT_EQ(profile.getRestorePoint()->getSize(), 0);
  EXPECT_EQ(profile.getDataContainer()->getObjects().size(), 4u) << "unknown tags are ignored";
  auto* count = dynamic_cast<DataObjectInt*>(profile.getDataContainer()->getObject("B_COUNT"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getValue(), 7) << "a later declaration replaces the earlier one";
}

TEST_F(ProfileTest, savedBeforeEverLoadedWritesNothing) {
  Profile profile("Ann");
  // The restore point is still empty at this point, which is what makes save leave the folder
  // untouched.
  profile.save();
  EXPECT_FALSE(ProfileTestTree::exists(tree_.savePath("Ann")));
}

TEST_F(ProfileTest, smallProfileFileBytesAndRoundTrip) {
  {
    // The inner scope ends this profile before the file is read, so what the second one holds can
    // come from the file alone.
    Profile profile("Ann");
    fillSmallProfile(profile);
    profile.save();
  }
  ASSERT_EQ(ProfileTestTree::read(tree_.savePath("Ann")), kSmallProfile);
  // The data goes through a temporary file beside the real one; a finished save must not leave it
  // there.
  EXPECT_FALSE(ProfileTestTree::exists(tree_.savePath("Ann.tmp")));

  Profile again("Ann");
  again.load();
  EXPECT_TRUE(again.isStarted());
  EXPECT_EQ(again.getLastHelpKey(), "HK");
  EXPECT_EQ(again.getHelpRepeatCount(), 2);
  ASSERT_NE(again.getInventory()->getItem(7), nullptr);
  EXPECT_EQ(again.getInventory()->getItem(7)->attributes.at("k"), "v");
  ASSERT_NE(again.getRestorePoint()->getBuffer(5), nullptr);
  ASSERT_EQ(again.getJournalEntries().size(), 2u);
  EXPECT_TRUE(again.getJournalEntries()[0]->read);
  EXPECT_EQ(again.getJournalEntries()[1]->id, 3);
  // load writes the file again at once: still the same bytes.
  EXPECT_EQ(ProfileTestTree::read(tree_.savePath("Ann")), kSmallProfile);
}

TEST_F(ProfileTest, missingFileIsMadeFromTheSourceSaveUnderTheProfilesOwnName) {
  writePreparedSave(Profile::kSourceSaveFile, 777);

  Profile profile("Bea");
  profile.load();
  EXPECT_EQ(profile.getName(), "Bea");
  EXPECT_EQ(profile.getCurrentLocationId(), 777);
  // The name is the first field of the file. A plain copy of the source save would still begin
  // with "Prepared".
  Buffer written;
  Bytes bytes = ProfileTestTree::read(tree_.savePath("Bea"));
  written.assign(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_EQ(written.readString(), "Bea") << "the copy was written again with the profile's name";
}

TEST_F(ProfileTest, missingFileWithoutSourceSaveBuildsAFreshGame) {
  // With no source save to copy, the starting state is built from the journey, so the journey must
  // be loaded before the profile.
  tree_.loadJourney();
  Profile profile("Cid");
  AssertCapture reports;
  profile.load();
  EXPECT_EQ(profile.getRestorePoint()->getSize(), 1) << "only the location whose file exists";
  EXPECT_NE(profile.getRestorePoint()->getBuffer(20012), nullptr);
  EXPECT_NE(profile.getInventory()->getItem(9001), nullptr) << "the InventoryConfig inventory";
  // Compares pointers: the journey manager must work on this profile's own restore point, not on
  // another one with equal content.
  EXPECT_EQ(JourneyManager::getSingleton()->getRestorePoint(), profile.getRestorePoint());
  EXPECT_TRUE(ProfileTestTree::exists(tree_.savePath("Cid")));
}

TEST_F(ProfileTest, chapterTable) {
  const struct {
    int chapter;
    const char* file;
  } cases[] = {{5, ""},
               {6, "Content/Config/KRV_Save_Bimini"},
               {7, "Content/Config/KRV_Save_Island"},
               {8, "Content/Config/KRV_Save_Mexico"},
               {9, "Content/Config/KRV_Save_Egypt"},
               {10, ""},
               {-1, ""}};
  // Chapters 6 to 9 have a prepared save. The neighbours 5 and 10, and -1, check that anything
  // outside that range gives an empty name.
  for (const auto& c : cases) EXPECT_EQ(Profile::chapterSaveFile(c.chapter), c.file) << c.chapter;
}

TEST_F(ProfileTest, chapterSaveReplacesTheProgressButNotTheName) {
  writePreparedSave("Content/Config/KRV_Save_Island", 20014);

  Profile profile("Dee");
  ProfileTestTree::giveRestorePoint(profile, 20012, {1});
  // Needed for the next step: chapter 5 has no prepared save, so loadChapterSave falls back to the
  // profile's own file, which has to exist.
  profile.save();

  profile.loadChapterSave(5);
  EXPECT_EQ(profile.getCurrentLocationId(), 20012) << "no source: the own file is read again";
  profile.loadChapterSave(7);
  EXPECT_EQ(profile.getCurrentLocationId(), 20014);
  EXPECT_EQ(profile.getName(), "Dee");
  EXPECT_NE(profile.getRestorePoint()->getBuffer(20014), nullptr);

  // The failed copy is announced on standard output rather than through an assert, so
  // AssertCapture would not see it.
  testing::internal::CaptureStdout();
  profile.loadChapterSave(6);  // not shipped in the tree
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Problem with copying source save game"),
            std::string::npos);
  EXPECT_EQ(profile.getCurrentLocationId(), 20014) << "a failed copy leaves the file as it was";
}

TEST_F(ProfileTest, resetWithoutSourceSaveStartsAtTheHarbourKeepingFlagsAndJournal) {
  tree_.loadJourney();
  Profile profile("Eve");
  // Moves away from the default location, so that coming back to 20012 proves the reset did
  // something.
  profile.setCurrentLocationId(20099);
  profile.setStarted(true);
  profile.addJournalEntry(4);
  profile.getDataContainer()->setBool("A_FLAG", true);
  testing::internal::CaptureStdout();
  profile.resetToSourceSave();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(profile.getCurrentLocationId(), 20012);
  EXPECT_TRUE(profile.isStarted());
  EXPECT_EQ(profile.getJournalEntries().size(), 1u);
  EXPECT_TRUE(profile.getDataContainer()->getBool("A_FLAG", false));
  EXPECT_EQ(profile.getRestorePoint()->getSize(), 1);
  EXPECT_TRUE(ProfileTestTree::exists(tree_.savePath("Eve")));
}

TEST_F(ProfileTest, resetReadsTheSourceSave) {
  writePreparedSave(Profile::kSourceSaveFile, 20012);

  Profile profile("Fay");
  profile.setCurrentLocationId(20018);
  profile.addJournalEntry(4);
  // The location alone would not show where the state came from, as a reset without a source save
  // also ends at 20012. The emptied journal does: that other reset keeps it.
  profile.resetToSourceSave();
  EXPECT_EQ(profile.getCurrentLocationId(), 20012);
  EXPECT_TRUE(profile.getJournalEntries().empty());
  EXPECT_EQ(profile.getName(), "Fay");
}

// A file that ends early (or whose counts promise more than it holds) is reported; the
// profile keeps its state and the file is not overwritten with a partial one.
TEST_F(ProfileTest, damagedFilesAreReportedAndKept) {
  // The journal takes the last 14 bytes: a count of 4 and two entries of 5. Dropping them and
  // adding FF FF FF 7F leaves a journal count of 2147483647 with no entries behind it.
  Bytes hugeJournal(kSmallProfile.begin(), kSmallProfile.end() - 14);
  for (uint8_t b : {0xFF, 0xFF, 0xFF, 0x7F}) hugeJournal.push_back(b);
  // The first 22 bytes end just after the inventory path, so the bytes added next are read as the
  // item count.
  Bytes hugeItems(kSmallProfile.begin(), kSmallProfile.begin() + 22);
  for (uint8_t b : {0xFF, 0xFF, 0xFF, 0x7F}) hugeItems.push_back(b);
  // The plain cuts fall inside the name's length (1), between the length and the text of the
  // inventory path (20), inside the location buffer's length (50) and before the last journal
  // entry's read flag (81).
  const std::vector<Bytes> files = {
      Bytes(kSmallProfile.begin(), kSmallProfile.begin() + 1),
      Bytes(kSmallProfile.begin(), kSmallProfile.begin() + 20),
      Bytes(kSmallProfile.begin(), kSmallProfile.begin() + 50),
      Bytes(kSmallProfile.begin(), kSmallProfile.end() - 1),
      hugeJournal,
      hugeItems,
  };
  for (size_t i = 0; i < files.size(); ++i) {
    ProfileTestTree::write(tree_.savePath("Gus"), files[i]);
    Profile profile("Gus");
    // Location buffer 1 and location 42 do not occur in the damaged files, so a partly applied
    // load would show. The buffer also means a save would really write, which gives the check that
    // the file is unchanged its force.
    ProfileTestTree::giveRestorePoint(profile, 1, {8});
    profile.setCurrentLocationId(42);
    AssertCapture reports;
    profile.load();
    EXPECT_TRUE(reports.contains("profile file is damaged")) << i;
    EXPECT_EQ(profile.getCurrentLocationId(), 42) << i;
    EXPECT_NE(profile.getRestorePoint()->getBuffer(1), nullptr) << i;
    EXPECT_TRUE(profile.getJournalEntries().empty()) << i;
    EXPECT_EQ(ProfileTestTree::read(tree_.savePath("Gus")), files[i]) << i;
  }
}

TEST_F(ProfileTest, renameMovesTheFileButNeverReplacesOne) {
  Profile profile("Hal");
  ProfileTestTree::giveRestorePoint(profile, 1, {1});
  profile.save();

  EXPECT_TRUE(profile.rename("Ida"));
  EXPECT_EQ(profile.getName(), "Ida");
  EXPECT_FALSE(ProfileTestTree::exists(tree_.savePath("Hal")));
  EXPECT_TRUE(ProfileTestTree::exists(tree_.savePath("Ida")));

  // The content is no valid profile; the refusal has to come from the file being there, not from
  // what it holds.
  ProfileTestTree::write(tree_.savePath("Jo"), {'k', 'e', 'e', 'p'});
  EXPECT_FALSE(profile.rename("Jo"));
  EXPECT_EQ(profile.getName(), "Ida");
  EXPECT_EQ(ProfileTestTree::read(tree_.savePath("Jo")), (Bytes{'k', 'e', 'e', 'p'}));
  EXPECT_TRUE(ProfileTestTree::exists(tree_.savePath("Ida")));

  // The file still holds the old name inside; loading keeps the new one.
  profile.load();
  EXPECT_EQ(profile.getName(), "Ida");

  Profile unsaved("Kim");
  EXPECT_TRUE(unsaved.rename("Lou")) << "no file yet: only the name changes";
  EXPECT_EQ(unsaved.getName(), "Lou");
}

TEST_F(ProfileTest, deleteFileRemovesOnlyItsOwnFile) {
  Profile profile("Max");
  ProfileTestTree::giveRestorePoint(profile, 1, {1});
  profile.save();
  ProfileTestTree::write(tree_.savePath("Ned"), {1});
  profile.deleteFile();
  profile.deleteFile();  // a second time: nothing to remove, nothing reported
  EXPECT_FALSE(ProfileTestTree::exists(tree_.savePath("Max")));
  EXPECT_TRUE(ProfileTestTree::exists(tree_.savePath("Ned")));
}

TEST_F(ProfileTest, aFailedWriteIsReportedAndKeepsTheOldFile) {
  Profile profile("Oz");
  ProfileTestTree::giveRestorePoint(profile, 1, {1});
  ProfileTestTree::write(tree_.savePath("Oz"), {'o', 'l', 'd'});
  // A directory of that name makes opening the file fail even for a user whom permissions would
  // not stop.
  std::filesystem::create_directory(tree_.savePath("Oz.tmp"));  // the temporary cannot be made
  AssertCapture reports;
  profile.save();
  EXPECT_TRUE(reports.contains("Error opening/creating file for profile savegame."));
  EXPECT_EQ(ProfileTestTree::read(tree_.savePath("Oz")), (Bytes{'o', 'l', 'd'}));
}

TEST_F(ProfileTest, journalEntriesAreUniqueAndStartUnread) {
  Profile profile("Pat");
  EXPECT_TRUE(profile.addJournalEntry(2));
  EXPECT_TRUE(profile.addJournalEntry(1));
  EXPECT_FALSE(profile.addJournalEntry(2));
  ASSERT_EQ(profile.getJournalEntries().size(), 2u);
  // Entry 2 was added before entry 1 and stays first: the journal is kept in order of adding, not
  // sorted by id.
  EXPECT_EQ(profile.getJournalEntries()[0]->id, 2);
  EXPECT_FALSE(profile.getJournalEntries()[1]->read);
}

TEST_F(ProfileTest, variablesFileErrors) {
  // The bad files are reached through sourcePath because they lie outside the copied tree that is
  // now the working directory.
  const struct {
    std::string file;
    const char* report;
    size_t keys;  // after the tree's four
  } cases[] = {
      {"", "Profile::initBaseDataContainer - ERROR: Filename is empty!", 4},
      {tree_.sourcePath("tests/data/game/profiles/bad/None.xml"), "BaseDataContainer configuration xml error.", 4},
      {tree_.sourcePath("tests/data/game/profiles/bad/Broken.xml"), "BaseDataContainer configuration xml error.", 4},
      {tree_.sourcePath("tests/data/game/profiles/bad/WrongRoot.xml"), "BaseDataContainer element error.", 4},
      {tree_.sourcePath("tests/data/game/profiles/bad/NoLabel.xml"), "xml attribute \\\"label\\\" can not be empty string.", 5},
  };
  for (const auto& c : cases) {
    Profile profile("Quin");
    AssertCapture reports;
    // The constructor has already read the tree's four variables, and this call adds to them. A
    // file refused as a whole leaves 4; NoLabel.xml still contributes one, giving 5, but not
    // NEVER_READ.
    profile.initBaseDataContainer(c.file);
    EXPECT_TRUE(reports.contains(c.report)) << c.file;
    EXPECT_EQ(profile.getDataContainer()->getObjects().size(), c.keys) << c.file;
    EXPECT_EQ(profile.getDataContainer()->getObject("NEVER_READ"), nullptr);
  }
}

}  // namespace
