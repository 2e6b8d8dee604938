/*
 * Tests save files end to end by comparing raw bytes on disk and by loading them into fresh
 * objects. A file holds an optional header, given by the game object as a length and text,
 * followed by the entry values in name order without their names. Loading therefore needs the same
 * entries with the same types registered beforehand, and the header must match. A failed load
 * keeps the registered defaults, and a failed save keeps the file that was there. The helpers
 * build the two-entry save that most cases share.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

#include "AssertCapture.h"
#include "FileSaveGame.h"
#include "FileUtils.h"
#include "FakeGameApp.h"
#include "GenericEntry.h"
#include "StringUtils.h"
#include "TestFiles.h"

namespace {


using Bytes = std::vector<uint8_t>;

std::string outputPath(const std::string& name) { return TestFiles::outputPath(name); }

Bytes fileBytes(const std::string& path) {
  std::ifstream file(path.c_str(), std::ios::binary);
  // The extra brackets around the first iterator keep this from being parsed as a function
  // declaration. A file that cannot be opened gives an empty vector.
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream file(path.c_str(), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class FileSaveGameTest : public ::testing::Test {
 protected:
  // Stored as length 3 plus the letters, these are the seven leading bytes in the tables below.
  FileSaveGameTest() { app_.header = "ABC"; }
  FakeGameApp app_;

  // A save game with an int entry "A" and a char entry "B", registered in reverse order.
  std::unique_ptr<FileSaveGame> makeSave(const std::string& path, int a, char b, GameApp* provider) {
    std::unique_ptr<FileSaveGame> save(new FileSaveGame(path, provider));
    // B is added before A, so a file written in registration order would differ from the expected
    // bytes.
    save->addEntry("B", new GenericEntry<char>(b));
    save->addEntry("A", new GenericEntry<int>(a));
    return save;
  }
  int intOf(SaveGame& save, const char* name) {
    // The cast is unchecked and getEntry returns null for an unknown name, so the name must be
    // registered as an int entry.
    return static_cast<GenericEntry<int>*>(save.getEntry(name))->getValue();
  }
  char charOf(SaveGame& save, const char* name) {
    return static_cast<GenericEntry<char>*>(save.getEntry(name))->getValue();
  }
};

TEST_F(FileSaveGameTest, writesHeaderThenValuesInNameOrder) {
  std::string path = outputPath("layout.sav");
  ASSERT_TRUE(makeSave(path, 5, 1, &app_)->save());
  EXPECT_EQ(fileBytes(path), (Bytes{0x03, 0, 0, 0, 'A', 'B', 'C', 0x05, 0, 0, 0, 0x01}));

  std::string bare = outputPath("bare.sav");
  ASSERT_TRUE(makeSave(bare, 5, 1, nullptr)->save());
  // Without a game object no header is written, and the file starts directly with the value of A.
  EXPECT_EQ(fileBytes(bare), (Bytes{0x05, 0, 0, 0, 0x01}));
}

TEST_F(FileSaveGameTest, roundTripRestoresEveryEntry) {
  std::string path = outputPath("roundtrip.sav");
  ASSERT_TRUE(makeSave(path, -77, 1, &app_)->save());
  // Built with zeros, so the values checked below can come only from the file.
  auto loaded = makeSave(path, 0, 0, &app_);
  EXPECT_TRUE(loaded->load());
  EXPECT_EQ(intOf(*loaded, "A"), -77);
  EXPECT_EQ(charOf(*loaded, "B"), 1);
}

TEST_F(FileSaveGameTest, badFilesReturnFalseAndKeepTheDefaults) {
  // The header cases include a length near the int limit and one of -3, whose size would match the
  // text if the sign were dropped. In the case that stops inside an entry the header is right but
  // two of A's four bytes are missing, and A must still keep its 42.
  struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"header differs by one character", {0x03, 0, 0, 0, 'A', 'B', 'D', 0x05, 0, 0, 0, 0x01}},
      {"header length differs", {0x02, 0, 0, 0, 'A', 'B', 0x05, 0, 0, 0, 0x01}},
      {"header length beyond the file", {0xFF, 0xFF, 0xFF, 0x7F, 'A', 'B', 'C'}},
      {"negative header length", {0xFD, 0xFF, 0xFF, 0xFF, 'A', 'B', 'C'}},
      {"stops after the header", {0x03, 0, 0, 0, 'A', 'B', 'C'}},
      {"stops inside an entry", {0x03, 0, 0, 0, 'A', 'B', 'C', 0x05, 0}},
      {"empty file", {}},
      {"shorter than a length", {0x03, 0}},
  };
  for (const Case& c : cases) {
    std::string path = outputPath("bad.sav");
    writeBytes(path, c.bytes);
    // Defaults of 42 and 1 differ from the 5 in the files, so a partly applied load would show in
    // A.
    auto save = makeSave(path, 42, 1, &app_);
    EXPECT_FALSE(save->load()) << c.what;
    EXPECT_EQ(intOf(*save, "A"), 42) << c.what;
    EXPECT_EQ(charOf(*save, "B"), 1) << c.what;
  }
}

TEST_F(FileSaveGameTest, missingFileOrNameLoadsNothing) {
  auto save = makeSave(outputPath("never-written.sav"), 3, 0, &app_);
  EXPECT_FALSE(save->load());
  EXPECT_EQ(intOf(*save, "A"), 3);
  // A folder where the file should be has no trustworthy size: nothing is read from it.
  std::string folder = outputPath("folder.sav");
  FileUtils::createDirectories(folder);
  auto onFolder = makeSave(folder, 3, 0, &app_);
  EXPECT_FALSE(onFolder->load());
  EXPECT_EQ(intOf(*onFolder, "A"), 3);
  // An empty name makes both directions fail without touching the disk content of other tests.
  auto unnamed = makeSave("", 3, 0, &app_);
  EXPECT_FALSE(unnamed->load());
  EXPECT_FALSE(unnamed->save());
}

TEST_F(FileSaveGameTest, failedSaveLeavesThePreviousFileIntact) {
  std::string folder = outputPath("locked");
  FileUtils::createDirectories(folder);
  std::string path = folder + "/settings.sav";
  ASSERT_TRUE(makeSave(path, 5, 1, &app_)->save());
  Bytes before = fileBytes(path);

  // The temporary file beside the target cannot be made: a folder stands in its place.
  FileUtils::createDirectories(path + ".tmp");
  // Saving goes through the temporary file first, so a failure at that stage never reaches the
  // target.
  EXPECT_FALSE(makeSave(path, 9, 0, &app_)->save());
  EXPECT_EQ(fileBytes(path), before);
  // With the obstacle gone the same save must succeed, which shows that the folder was the reason
  // for the failure.
  rmdir((path + ".tmp").c_str());

  ASSERT_TRUE(makeSave(path, 9, 0, &app_)->save());
  EXPECT_NE(fileBytes(path), before);
}

TEST_F(FileSaveGameTest, duplicateAndUnknownNamesAreReported) {
  AssertCapture reports;
  FileSaveGame save(outputPath("dup.sav"), &app_);
  save.addEntry("X", new GenericEntry<int>(1));
  save.addEntry("X", new GenericEntry<int>(2));
  EXPECT_EQ(reports.count(), 1);
  // The duplicate is reported but still replaces the earlier entry.
  EXPECT_EQ(intOf(save, "X"), 2);
  EXPECT_EQ(save.getEntry("Y"), nullptr);
  // The report is matched by the text of its condition, so renaming a variable in that condition
  // breaks this check.
  EXPECT_TRUE(reports.contains("sgIter != entryMap_.end()"));
}

TEST_F(FileSaveGameTest, entriesAreWrittenInAlphabeticalOrder) {
  std::string path = outputPath("order.sav");
  FileSaveGame save(path, nullptr);
  save.addEntry("VERSION_NUMBER", new GenericEntry<int>(3));
  save.addEntry("FULL_SCREEN", new GenericEntry<char>(1));
  save.addEntry("MUSIC_VOLUME", new GenericEntry<int>(2));
  ASSERT_TRUE(save.save());
  // FULL_SCREEN takes one byte, then MUSIC_VOLUME and VERSION_NUMBER take four each. Renaming an
  // entry can move its value and make existing files unreadable.
  EXPECT_EQ(fileBytes(path), (Bytes{0x01, 0x02, 0, 0, 0, 0x03, 0, 0, 0}));
}

TEST(CopySaveFile, copiesAndAMissingSourceKeepsTheDestination) {
  std::string source = outputPath("source.sav");
  std::string destination = outputPath("player.sav");
  writeBytes(source, Bytes{1, 2, 3});
  // Prefilled with other content to show that a successful copy overwrites it.
  writeBytes(destination, Bytes{9});
  EXPECT_TRUE(copySaveFile(StringUtils::toWideString(source), StringUtils::toWideString(destination)));
  EXPECT_EQ(fileBytes(destination), (Bytes{1, 2, 3}));

  testing::internal::CaptureStdout();
  EXPECT_FALSE(copySaveFile(StringUtils::toWideString(outputPath("no-such.sav")), StringUtils::toWideString(destination)));
  // Compared exactly, including the blank before the line end.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: Problem with copying source save game. \n");
  EXPECT_EQ(fileBytes(destination), (Bytes{1, 2, 3}));
}

}  // namespace
