/*
 * Writes a settings file with a header, two volumes and a screen flag, compares it byte for byte,
 * and loads it into a second object. The same helper registers the volumes on both sides, which
 * keeps names and types in step between writing and reading.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "FileSaveGame.h"
#include "GenericEntry.h"
#include "TestFiles.h"
#include "FakeGameApp.h"

namespace {

int volume(SaveGame& save, const char* name) { return static_cast<GenericEntry<int>*>(save.getEntry(name))->getValue(); }

void registerVolumeEntries(SaveGame* saveGame, int soundVolume, int musicVolume) {
  // Sound is registered first, yet music comes first in the file, because entries are sorted by
  // name.
  saveGame->addEntry("SOUND_VOLUME", new GenericEntry<int>(soundVolume));
  saveGame->addEntry("MUSIC_VOLUME", new GenericEntry<int>(musicVolume));
}

TEST(GameSaveFile, headerAndVolumeEntriesAsTheGameRegistersThem) {
  FakeGameApp app;
  app.header = "MSG_FM001";
  std::string path = TestFiles::outputPath("settings.sav");
  {
    FileSaveGame save(path, &app);
    registerVolumeEntries(&save, 80, 60);
    save.addEntry("FULL_SCREEN", new GenericEntry<char>(1));
    ASSERT_TRUE(save.save());
  }
  std::ifstream file(path.c_str(), std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // "MSG_FM001", then FULL_SCREEN, MUSIC_VOLUME, SOUND_VOLUME by name.
  std::vector<uint8_t> expected = {9, 0, 0, 0, 'M', 'S', 'G', '_', 'F', 'M', '0', '0', '1', 1, 60, 0, 0, 0, 80, 0, 0, 0};
  EXPECT_EQ(bytes, expected);

  FileSaveGame loaded(path, &app);
  // Zeros here prove that 80 and 60 are read from the file.
  registerVolumeEntries(&loaded, 0, 0);
  loaded.addEntry("FULL_SCREEN", new GenericEntry<char>(0));
  EXPECT_TRUE(loaded.load());
  EXPECT_EQ(volume(loaded, "SOUND_VOLUME"), 80);
  EXPECT_EQ(volume(loaded, "MUSIC_VOLUME"), 60);
}

}  // namespace
