/*
 * Deletes the folder and sets XDG_DATA_HOME before resetting the profiles; call it inside a
 * running test, since current_test_info() is null elsewhere.
 */
#include "EmptySaveHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "PlayerProfiles/PlayerProfiles.h"
#include "TestFiles.h"

std::string startWithEmptySaveHome() {
  const std::string home = TestFiles::outputPath(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(home);
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  PlayerProfiles::getSingleton()->reset();
  return home;
}
