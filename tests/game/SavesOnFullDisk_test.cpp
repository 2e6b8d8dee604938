// A save folder that takes no writes (read-only, or a disk that is full): every save
// says it failed, the files of the last good save stay byte for byte, nothing half
// written is left beside them, and once the folder takes writes again the next save
// writes what the game holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AssertCapture.h"
#include "EmptySaveHome.h"
#include "FileSizeLimit.h"
#include "GenericEntry.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "SaveGame.h"
#include "UnwritableFolder.h"

namespace {

using Files = std::map<std::string, std::vector<uint8_t>>;

Files filesIn(const std::string& folder) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream file(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] =
        std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return files;
}

GenericEntry<int>* intEntry(GameApp& app, const char* name) {
  return dynamic_cast<GenericEntry<int>*>(app.getSaveGame()->getEntry(name));
}

// The game on the sample content with one player, Ann, loaded and saved.
class SavesOnFullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = startWithEmptySaveHome();
    app_.reset(new MyApp());
    profiles()->addProfile("Ann");
    profiles()->setCurrentProfile(0);
    ASSERT_TRUE(app_->getSaveGame()->save());
    folder_ = app_->getSaveDirectory();
    folder_.pop_back();
    before_ = filesIn(folder_);
    ASSERT_EQ(before_.size(), 2u) << "Settings.sav and Ann";
  }
  void TearDown() override {
    app_.reset();
    PlayerProfiles::getSingleton()->reset();
  }

  static PlayerProfiles* profiles() { return PlayerProfiles::getSingleton(); }
  static Profile* ann() { return PlayerProfiles::getSingleton()->getCurrentProfile(); }

  std::string home_;
  std::string folder_;  // without the trailing '/'
  std::unique_ptr<MyApp> app_;
  Files before_;
};

// Each save the game makes, after a change it should carry; true when it said it failed.
struct Save {
  const char* what;
  std::function<bool(MyApp&)> run;
  bool needsRoom;  // false: it only moves a file, which a full disk still allows
};

const std::vector<Save>& everySave() {
  static const std::vector<Save> saves = {
      {"the settings file after the options changed",
       [](MyApp& app) {
         intEntry(app, "SOUND_VOLUME")->setValue(77);
         return !app.getSaveGame()->save();
       },
       true},
      {"the profile list after a new player",
       [](MyApp& app) {
         PlayerProfiles::getSingleton()->addProfile("Bob");
         const bool failed = !app.getSaveGame()->save();
         PlayerProfiles::getSingleton()->removeProfile(1);
         return failed;
       },
       true},
      {"the profile file at a checkpoint",
       [](MyApp&) {
         AssertCapture reports;
         PlayerProfiles::getSingleton()->getCurrentProfile()->setCurrentLocationId(31337);
         PlayerProfiles::getSingleton()->getCurrentProfile()->save();
         return reports.count() > 0;
       },
       true},
      {"a chapter's prepared save over the profile",
       [](MyApp&) {
         AssertCapture reports;
         PlayerProfiles::getSingleton()->getCurrentProfile()->loadChapterSave(7);
         return reports.count() > 0;
       },
       true},
      {"the profile renamed",
       [](MyApp&) { return !PlayerProfiles::getSingleton()->getCurrentProfile()->rename("Cat"); }, false},
      {"the application save file on quitting",
       [](MyApp& app) {
         AssertCapture reports;
         app.onQuit();
         return reports.count() > 0 && !app.getSaveGame()->save();
       },
       true},
  };
  return saves;
}

void expectEverySaveFailsAndKeepsTheFiles(MyApp& app, const std::string& folder, const Files& before,
                                          const char* fault, bool onlyThoseNeedingRoom) {
  for (const Save& save : everySave()) {
    if (onlyThoseNeedingRoom && !save.needsRoom) continue;
    EXPECT_TRUE(save.run(app)) << fault << ": " << save.what << " was not reported";
    EXPECT_EQ(filesIn(folder), before) << fault << ": " << save.what << " changed the folder";
  }
  EXPECT_EQ(PlayerProfiles::getSingleton()->getCurrentProfile()->getName(), "Ann") << fault;
}

TEST_F(SavesOnFullDisk, aReadOnlyFolderRefusesEverySaveAndKeepsTheOldFiles) {
  {
    UnwritableFolder locked(folder_);
    if (!locked.isReadOnly()) GTEST_SKIP() << "the folder could not be made read-only here";
    expectEverySaveFailsAndKeepsTheFiles(*app_, folder_, before_, "read-only", false);
  }
  ann()->setCurrentLocationId(4242);
  // The game went on: the next save writes what it holds now.
  ASSERT_TRUE(app_->getSaveGame()->save());
  const Files after = filesIn(folder_);
  EXPECT_EQ(after.size(), 2u);
  EXPECT_NE(after.at("Settings.sav"), before_.at("Settings.sav"));
  EXPECT_NE(after.at("Ann"), before_.at("Ann"));
}

TEST_F(SavesOnFullDisk, aFullDiskRefusesEverySaveAndLeavesNoPartialFile) {
  // No room at all, and room for a few bytes of each file.
  for (rlim_t room : {rlim_t(0), rlim_t(16)}) {
    {
      FileSizeLimit full(room);
      ASSERT_TRUE(full.isActive());
      expectEverySaveFailsAndKeepsTheFiles(*app_, folder_, before_, room ? "16 bytes free" : "disk full", true);
    }
    EXPECT_EQ(intEntry(*app_, "SOUND_VOLUME")->getValue(), 77) << "the game keeps what could not be written";
  }
  ASSERT_TRUE(app_->getSaveGame()->save());
  PlayerProfiles::getSingleton()->reset();
  app_.reset(new MyApp());
  EXPECT_EQ(intEntry(*app_, "SOUND_VOLUME")->getValue(), 77) << "written once there is room again";
  ASSERT_EQ(profiles()->getProfileCount(), 1);
  profiles()->setCurrentProfile(0);
  EXPECT_EQ(ann()->getName(), "Ann");
}

}  // namespace
