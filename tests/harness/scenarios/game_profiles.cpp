// Player profiles on the real application: a new player's file is made from the source
// save under the player's own name in the game's save folder, switching players writes
// the old one's file, and quitting writes the current player's file and the list.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Buffer.h"
#include "GameStart.h"
#include "Harness.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "Scenario.h"

namespace {

std::vector<char> readFile(const std::string& path) {
  std::ifstream file(path.c_str(), std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The name and location id a profile file holds; empty name when there is no file.
std::pair<std::string, int> nameAndLocation(const std::string& path) {
  std::vector<char> bytes = readFile(path);
  if (bytes.empty()) return {std::string(), -1};
  Buffer buffer;
  buffer.assign(bytes.data(), static_cast<int>(bytes.size()));
  std::string name = buffer.readString();
  buffer.readBool();
  return {name, buffer.readInt()};
}

}  // namespace

KGE_HARNESS_GAME_SCENARIO(game_profiles) {
  SDLGameApp& app = harness.app();
  GameStart::skipLogos(harness);
  const std::string folder = g_gameApp->getSaveDirectory();
  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  // The save folder outlives a run: start from no players at all.
  profiles->deleteAllProfileFiles();
  profiles->reset();
  std::remove((folder + "Ann").c_str());
  std::remove((folder + "Bob").c_str());

  profiles->addProfile("Ann");
  profiles->addProfile("Bob");
  harness.expect(readFile(folder + "Ann").empty(), "adding a player writes no file");
  profiles->setCurrentProfile(0);
  const std::vector<char> source = readFile(Profile::kSourceSaveFile);
  const std::vector<char> ann = readFile(folder + "Ann");
  harness.expect(!source.empty(), "the game ships its source save");
  harness.expect(nameAndLocation(folder + "Ann") == std::make_pair(std::string("Ann"), 20012),
                 "the new player's file is the source save under the player's name");
  harness.expect(ann.size() == source.size() + 3 - std::string("KRV_SourceSaveGame").size(),
                 "and holds everything else of it");

  profiles->getCurrentProfile()->setCurrentLocationId(20016);
  profiles->setCurrentProfile(1);
  harness.expect(nameAndLocation(folder + "Ann").second == 20016, "switching players writes the old one's file");
  profiles->getCurrentProfile()->setCurrentLocationId(20014);

  app.setQuit(true);
  harness.expect(!harness.runUntil(harness.now() + 100), "the loop ends");
  app.onQuit();
  harness.expect(nameAndLocation(folder + "Bob").second == 20014, "quitting writes the current player's file");

  // The settings file: header, FULL_SCREEN (1 byte), MUSIC_VOLUME (4), then the list.
  std::vector<char> settings = readFile(folder + "Settings.sav");
  Buffer buffer;
  buffer.assign(settings.data(), static_cast<int>(settings.size()));
  const int headerLength = buffer.readInt();
  std::vector<char> skipped(static_cast<size_t>(headerLength > 0 && headerLength < 64 ? headerLength : 0) + 5);
  buffer.readRaw(skipped.data(), static_cast<int>(skipped.size()));
  const int count = buffer.readInt();
  const std::string first = buffer.readString();
  const std::string second = buffer.readString();
  const int current = buffer.readInt();
  harness.expect(count == 2 && first == "Ann" && second == "Bob" && current == 1 && !buffer.hasUnderrun(),
                 "the settings file lists both players with the second current");
}
