/*
 * Tests the list of players as one entry of the settings file, and when each player's own file is
 * read, written or deleted. ProfilesEntry passes the entry's load and save on to the
 * PlayerProfiles singleton, and SettingsFile puts that entry into a real file whose bytes a test
 * can compare or replace. The expected bytes come from entry(), which builds them without the
 * list. The list is shared by the whole process, so tests that run several cases reset it before
 * each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "AssertCapture.h"
#include "Buffer.h"
#include "FileSaveGame.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "ProfileTestTree.h"
#include "SaveGameEntry.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The settings file owns its entries; the singleton must outlive it.
class ProfilesEntry : public SaveGameEntry {
 public:
  bool load(SaveGame* saveGame) override { return PlayerProfiles::getSingleton()->load(saveGame); }
  bool save(SaveGame* saveGame) override { return PlayerProfiles::getSingleton()->save(saveGame); }
};

// A settings file holding only the PLAYER_PROFILES entry (no header).
class SettingsFile {
 public:
  explicit SettingsFile(const std::string& path) : path_(path), saveGame_(path, nullptr) {
    saveGame_.addEntry("PLAYER_PROFILES", new ProfilesEntry());
  }
  bool load() { return saveGame_.load(); }
  bool save() { return saveGame_.save(); }
  Bytes bytes() const { return ProfileTestTree::read(path_); }
  void write(const Bytes& bytes) { ProfileTestTree::write(path_, bytes); }

 private:
  std::string path_;
  FileSaveGame saveGame_;
};

// A four-byte count, the names with a two-byte length each, then the four-byte current index. For
// {"Ann"} and 0 that is 4 + 5 + 4 = 13 bytes.
Bytes entry(const std::vector<std::string>& names, int32_t current) {
  Buffer buffer;
  buffer.writeInt(static_cast<int32_t>(names.size()));
  for (const std::string& name : names) buffer.writeString(name);
  buffer.writeInt(current);
  return Bytes(buffer.getData(), buffer.getData() + buffer.getByteSize());
}

std::vector<std::string> names() {
  std::vector<std::string> out;
  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  for (int i = 0; i < profiles->getProfileCount(); ++i) out.push_back(profiles->getProfile(i)->getName());
  return out;
}

class PlayerProfilesTest : public ::testing::Test {
 protected:
  // Members are constructed in this order, so tree_ exists before settings_ is given a path below
  // it.
  ProfileTestTree tree_;
  PlayerProfiles* profiles_ = PlayerProfiles::getSingleton();
  SettingsFile settings_{TestFiles::outputPath("tree/Settings.sav")};

  // A profile file that load accepts, so that becoming current reads it.
  void writeProfile(const std::string& name, int locationId) {
    Profile profile(name);
    // Giving each profile its own location id lets a test tell whose file was read, and whether it
    // was the old or the new state.
    profile.setCurrentLocationId(locationId);
    ProfileTestTree::giveRestorePoint(profile, 1, {1});
    ProfileTestTree::writeProfileFile(tree_.savePath(name), profile);
  }
  std::vector<std::string> saveFolderFiles() const {
    std::vector<std::string> out;
    for (const auto& file : std::filesystem::directory_iterator(tree_.saveFolder())) {
      out.push_back(file.path().filename().string());
    }
    // directory_iterator promises no order, so the names are sorted to make results comparable.
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(PlayerProfilesTest, anEmptyListIsEightBytes) {
  ASSERT_TRUE(settings_.save());
  // A count of 0 and an index of -1, four bytes each.
  EXPECT_EQ(settings_.bytes(), entry({}, -1));
  EXPECT_EQ(settings_.bytes().size(), 8u);
}

TEST_F(PlayerProfilesTest, readingTheEntryMakesProfilesWithoutTouchingTheirFiles) {
  // "Ann" and "ann" are two players: names are matched by exact case, so looking for "ANN" finds
  // neither.
  settings_.write(entry({"Ann", "ann", "Bob"}, 2));
  ASSERT_TRUE(settings_.load());
  EXPECT_EQ(names(), (std::vector<std::string>{"Ann", "ann", "Bob"}));
  EXPECT_EQ(profiles_->getCurrentProfileId(), 2);
  EXPECT_TRUE(saveFolderFiles().empty()) << "neither read nor written";
  EXPECT_EQ(profiles_->findProfileIndex("ann"), 1);
  EXPECT_EQ(profiles_->findProfileIndex("ANN"), -1);

  ASSERT_TRUE(settings_.save());
  EXPECT_EQ(settings_.bytes(), entry({"Ann", "ann", "Bob"}, 2));
  EXPECT_TRUE(saveFolderFiles().empty()) << "a profile never loaded keeps its file as it was";
}

// Names become file names. Every name that could leave the save folder or name no
// file is dropped on reading, and the current index follows the names that stay.
TEST_F(PlayerProfilesTest, hostileNamesAreDroppedAndNothingOutsideTheFolderIsTouched) {
  // The explicit length 5 keeps the zero byte inside the name; otherwise the string would end at
  // "nul". The control character 0x7f is accepted while the tab is not.
  const std::vector<std::string> stored = {"", ".", "..", "../Outside", "a/b", "a\\b", "c:d",
                                           std::string("nul\0x", 5), "tab\tx", "\x7f" "ok",
                                           "Ann", "Zed"};
  // Index 11 is Zed. Nine names before it are dropped, so it has to become 11 - 9 = 2.
  settings_.write(entry(stored, 11));
  // This is where "../Outside" would lead from the save folder, so the file shows whether a
  // deletion got out.
  ProfileTestTree::write(TestFiles::outputPath("tree/Outside"), {1});
  ProfileTestTree::write(tree_.savePath("Ann"), {1});
  ProfileTestTree::write(tree_.savePath("Zed"), {1});
  ASSERT_TRUE(settings_.load());
  EXPECT_EQ(names(), (std::vector<std::string>{"\x7f" "ok", "Ann", "Zed"}));
  EXPECT_EQ(profiles_->getCurrentProfileId(), 2);
  EXPECT_EQ(profiles_->getCurrentProfile()->getName(), "Zed");

  profiles_->deleteAllProfileFiles();
  EXPECT_TRUE(saveFolderFiles().empty());
  EXPECT_TRUE(ProfileTestTree::exists(TestFiles::outputPath("tree/Outside")));
  // The save folder itself, which the name "." would point to.
  EXPECT_TRUE(ProfileTestTree::exists(TestFiles::outputPath("tree/save")));
  EXPECT_EQ(names().size(), 3u) << "the names stay";
}

TEST_F(PlayerProfilesTest, aCurrentIndexOnADroppedNameMeansNoCurrentProfile) {
  // Index 1 is the dropped name. It must not slide down to Ann, who would then become current
  // without having been chosen.
  settings_.write(entry({"Ann", "../x"}, 1));
  ASSERT_TRUE(settings_.load());
  EXPECT_EQ(profiles_->getCurrentProfileId(), -1);
}

TEST_F(PlayerProfilesTest, storedCountsAndIndicesAreBounded) {
  // Index 2 is one past a list of two and becomes -1. The bytes FF FF FF 7F are a count of
  // 2147483647 with just 13 bytes in the file. 00 00 00 80 is the lowest negative count and reads
  // as an empty list, so loading succeeds. The last record promises three letters and ends after
  // two.
  const struct {
    Bytes bytes;
    bool loads;
    std::vector<std::string> names;
    int current;
  } cases[] = {
      {entry({"Ann", "Bob"}, 2), true, {"Ann", "Bob"}, -1},
      {entry({"Ann", "Bob"}, 99), true, {"Ann", "Bob"}, -1},
      {entry({"Ann", "Bob"}, -7), true, {"Ann", "Bob"}, -1},
      {entry({"Ann"}, 0), true, {"Ann"}, 0},
      // A count far past the bytes: no allocation for it, the file ends early and the
      // settings file keeps the state it had.
      {{0xFF, 0xFF, 0xFF, 0x7F, 3, 0, 'A', 'n', 'n', 0, 0, 0, 0}, false, {}, -1},
      {{0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}, true, {}, -1},
      {{2, 0, 0, 0, 3, 0, 'A', 'n'}, false, {}, -1},
  };
  for (const auto& c : cases) {
    // Clears what the previous case left, since several cases expect an empty list.
    profiles_->reset();
    settings_.write(c.bytes);
    AssertCapture reports;
    EXPECT_EQ(settings_.load(), c.loads);
    EXPECT_EQ(names(), c.names);
    EXPECT_EQ(profiles_->getCurrentProfileId(), c.current);
    EXPECT_EQ(profiles_->getCurrentProfile() != nullptr, c.current >= 0);
    // Bad bytes are handled quietly: the result of load tells of them, not a report.
    EXPECT_EQ(reports.count(), 0);
  }
}

TEST_F(PlayerProfilesTest, anotherKindOfSaveGameIsRefused) {
  // Its own load and save succeed, so a false result can only come from the list refusing this
  // type.
  class MemorySaveGame : public SaveGame {
   public:
    bool save() override { return true; }
    bool load() override { return true; }
    void write(const void*, int) override {}
    void read(void*, int) override {}
  } memory;
  profiles_->addProfile("Ann");
  AssertCapture reports;
  EXPECT_FALSE(profiles_->load(&memory));
  EXPECT_FALSE(profiles_->save(&memory));
  EXPECT_EQ(reports.count(), 2);
  EXPECT_TRUE(reports.contains("File save game pointer is null."));
  EXPECT_EQ(profiles_->getProfileCount(), 0) << "load clears first";
}

TEST_F(PlayerProfilesTest, becomingCurrentLoadsAndTheOldCurrentIsSaved) {
  writeProfile("Ann", 111);
  writeProfile("Bob", 222);
  profiles_->addProfile("Ann");
  profiles_->addProfile("Bob");
  EXPECT_EQ(profiles_->getCurrentProfile(), nullptr);

  profiles_->setCurrentProfile(0);
  EXPECT_EQ(profiles_->getCurrentProfile()->getCurrentLocationId(), 111);
  profiles_->getCurrentProfile()->setCurrentLocationId(333);
  // Choosing the current profile again saves it before reading its file. In the other order the
  // 333 would be lost to the 111 on disk.
  profiles_->setCurrentProfile(0);
  EXPECT_EQ(profiles_->getCurrentProfile()->getCurrentLocationId(), 333) << "saved, then read again";
  profiles_->getCurrentProfile()->setCurrentLocationId(444);
  profiles_->setCurrentProfile(1);
  EXPECT_EQ(profiles_->getCurrentProfile()->getName(), "Bob");
  // A separate object reads Ann's file directly, so 444 must have reached the disk when Bob became
  // current.
  Profile ann("Ann");
  ann.load();
  EXPECT_EQ(ann.getCurrentLocationId(), 444);

  // The nearest indices outside a list of two. A refused call leaves Bob current.
  for (int index : {-1, 2}) {
    AssertCapture reports;
    profiles_->setCurrentProfile(index);
    EXPECT_TRUE(reports.contains("ERROR: index out of bounds!!!"));
    EXPECT_EQ(profiles_->getCurrentProfileId(), 1);
  }
}

TEST_F(PlayerProfilesTest, savingTheListWritesTheCurrentProfileFirst) {
  writeProfile("Ann", 111);
  profiles_->addProfile("Ann");
  profiles_->setCurrentProfile(0);
  // Held in memory until the list is saved. The settings entry stores just name and index, so the
  // location has to go to Ann's own file.
  profiles_->getCurrentProfile()->setCurrentLocationId(555);
  ASSERT_TRUE(settings_.save());
  EXPECT_EQ(settings_.bytes(), entry({"Ann"}, 0));
  Profile ann("Ann");
  ann.load();
  EXPECT_EQ(ann.getCurrentLocationId(), 555);
}

TEST_F(PlayerProfilesTest, removeFollowsTheCurrentProfile) {
  // Removing the current profile leaves none chosen. Removing one before it moves the index down,
  // so Cid goes from 2 to 1, and removing one after it changes nothing.
  const struct {
    int current;
    int removed;
    int expectedCurrent;
    std::vector<std::string> left;
  } cases[] = {
      {1, 1, -1, {"Ann", "Cid"}},
      {2, 0, 1, {"Bob", "Cid"}},
      {0, 2, 0, {"Ann", "Bob"}},
      {-1, 0, -1, {"Bob", "Cid"}},
  };
  for (const auto& c : cases) {
    profiles_->reset();
    for (const char* name : {"Ann", "Bob", "Cid"}) {
      writeProfile(name, 1);
      profiles_->addProfile(name);
    }
    // An index of -1 would be reported as out of bounds, and after the reset no profile is current
    // anyway.
    if (c.current >= 0) profiles_->setCurrentProfile(c.current);
    // Copied before the removal, because the name is still needed to look for the file afterwards.
    const std::string removedName = profiles_->getProfile(c.removed)->getName();
    profiles_->removeProfile(c.removed);
    EXPECT_EQ(names(), c.left);
    EXPECT_EQ(profiles_->getCurrentProfileId(), c.expectedCurrent);
    EXPECT_FALSE(ProfileTestTree::exists(tree_.savePath(removedName)));
  }
  // The last case leaves Bob and Cid, so 2 is one past the end here.
  for (int index : {-1, 2}) {
    AssertCapture reports;
    profiles_->removeProfile(index);
    EXPECT_TRUE(reports.contains("ERROR: index out of bounds!!!"));
    EXPECT_EQ(profiles_->getProfileCount(), 2);
  }
}

// Adding appends in memory and nothing more: it writes no file, makes nobody current and accepts a
// second "Ann". Whoever needs unique names has to check before adding.
TEST_F(PlayerProfilesTest, addingNeitherWritesNorRefusesDuplicates) {
  profiles_->addProfile("Ann");
  profiles_->addProfile("Ann");
  EXPECT_EQ(profiles_->getProfileCount(), 2);
  EXPECT_EQ(profiles_->getCurrentProfileId(), -1);
  EXPECT_TRUE(saveFolderFiles().empty());
}

}  // namespace
