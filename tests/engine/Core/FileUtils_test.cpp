/*
 * Exercises path and folder helpers against the real file system and environment, and the pointer
 * helper safeDelete(). Tests that change environment variables hold an EnvGuard for each, which
 * puts the old state back when the test ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "FileUtils.h"
#include "SafeDelete.h"
#include "TestFiles.h"

namespace {

bool isFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Copies the old value into a string, as the pointer from getenv() may not survive a later
// setenv(). Only the pointer to the name is kept, so the name must outlive the guard.
class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : name_(name) {
    const char* value = std::getenv(name);
    // Tells an unset variable from one set to an empty text, so that the destructor restores the
    // right one.
    had_ = value != nullptr;
    if (had_) old_ = value;
  }
  ~EnvGuard() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  bool had_;
  std::string old_;
};

TEST(FileUtils, extensionRules) {
  EXPECT_EQ(FileUtils::getExtension("a/b.png"), "png");
  // The dot belongs to the folder, so the file has no extension and nothing is removed.
  EXPECT_EQ(FileUtils::getExtension("dir.old/file"), "");
  EXPECT_EQ(FileUtils::removeExtension("dir.old/file"), "dir.old/file");
  EXPECT_EQ(FileUtils::removeExtension("pic.tar.gz"), "pic.tar");
  EXPECT_EQ(FileUtils::getExtension("noext"), "");
}

TEST(FileUtils, appDataFolderFollowsXdgThenHomeAndIsNeverEmpty) {
  EnvGuard xdg("XDG_DATA_HOME");
  EnvGuard home("HOME");
  setenv("XDG_DATA_HOME", "/tmp/xdg-test/", 1);
  EXPECT_EQ(FileUtils::getAppDataFolder(), "/tmp/xdg-test");
  // An empty variable counts as unset, and HOME is used next.
  setenv("XDG_DATA_HOME", "", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(FileUtils::getAppDataFolder(), "/home/player/.local/share");
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  EXPECT_FALSE(FileUtils::getAppDataFolder().empty());
}

TEST(FileUtils, createDirectoriesLevelByLevelAndExistingIsNoError) {
  std::string base = TestFiles::outputPath("dirs");
  FileUtils::createDirectories(base + "/x/y/z");
  EXPECT_TRUE(isFolder(base + "/x"));
  EXPECT_TRUE(isFolder(base + "/x/y"));
  EXPECT_TRUE(isFolder(base + "/x/y/z"));
  FileUtils::createDirectories(base + "/x/y/z");
  EXPECT_TRUE(isFolder(base + "/x/y/z"));
}

// Counts live objects, so the test can see that the destructor really ran.
struct Counted {
  static int alive;
  Counted() { ++alive; }
  virtual ~Counted() { --alive; }
};
int Counted::alive = 0;

TEST(SafeDelete, deletesAndNullsAndIgnoresNull) {
  Counted* owned = new Counted();
  safeDelete(owned);
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(Counted::alive, 0);
  safeDelete(owned);
  EXPECT_EQ(owned, nullptr);
}

}  // namespace
