#ifndef KRV_TESTS_PROFILE_TEST_TREE_H
#define KRV_TESTS_PROFILE_TEST_TREE_H

// A private working tree for profile tests: a copy of tests/data/game/profiles/tree (the
// game's fixed Content/Config paths, a two-entry journey, one location) as the working
// directory, and a save folder of its own. The profiles singleton uses its services.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AssertCapture.h"
#include "BaseClases/AdventureLocation.h"
#include "Buffer.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "PlayerProfiles/ProfileServices.h"
#include "StringUtils.h"
#include "TestFiles.h"

class ProfileTestTree : public ProfileServices {
 public:
  ProfileTestTree() {
    namespace fs = std::filesystem;
    sourceFolder_ = fs::current_path().string();
    root_ = TestFiles::outputPath("tree");
    fs::remove_all(root_);
    fs::copy(sourceFolder_ + "/tests/data/game/profiles/tree", root_, fs::copy_options::recursive);
    saveFolder_ = root_ + "/save/";
    fs::create_directories(saveFolder_);
    if (chdir(root_.c_str()) != 0) throw std::runtime_error("cannot enter " + root_);
    PlayerProfiles::getSingleton()->setServices(this);
    JourneyManager::getSingleton()->reset();
  }
  ~ProfileTestTree() override {
    PlayerProfiles::getSingleton()->reset();
    PlayerProfiles::getSingleton()->setServices(nullptr);
    JourneyManager::getSingleton()->reset();
    if (chdir(sourceFolder_.c_str()) != 0) std::abort();
  }

  std::string getSaveDirectory() const override { return saveFolder_; }
  std::string getConfigValue(const std::string& role) const override {
    return role == "InventoryConfig" ? "Content/Config/Inventory.xml" : std::string();
  }

  // The journey of the tree, its one type making plain locations that read their file.
  void loadJourney() {
    AssertCapture quiet;
    JourneyManager* journey = JourneyManager::getSingleton();
    journey->loadFromXml("Content/Config/Journey.xml");
    journey->registerLocationGenerator("TestWorld", &makeLocation);
  }

  const std::string& saveFolder() const { return saveFolder_; }
  std::string savePath(const std::string& name) const { return saveFolder_ + name; }
  std::string sourcePath(const std::string& relative) const { return sourceFolder_ + "/" + relative; }

  static bool exists(const std::string& path) { return std::filesystem::exists(path); }
  static std::vector<uint8_t> read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  static void write(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A profile file as the game writes it, for a profile whose fields the caller set.
  static void writeProfileFile(const std::string& path, const Profile& profile) {
    Buffer buffer;
    profile.writeTo(buffer);
    write(path, std::vector<uint8_t>(buffer.getData(), buffer.getData() + buffer.getByteSize()));
  }
  // Gives the profile one location buffer, so that save writes its file.
  static void giveRestorePoint(Profile& profile, int locationId, const std::vector<uint8_t>& bytes) {
    Buffer saved;
    saved.writeInt(1);
    saved.writeInt(locationId);
    saved.writeBytes(bytes);
    profile.getRestorePoint()->load(saved);
  }

 private:
  class PlainLocation : public AdventureLocation {
   public:
    explicit PlainLocation(int id) : AdventureLocation(id) {}
    void loadFromXml(const std::string& fileName) override { loadLocationXml(fileName); }
  };
  static AdventureLocation* makeLocation(const LocationDescriptor::Attributes& attributes) {
    auto id = attributes.find("id");
    return new PlainLocation(id == attributes.end() ? -1 : StringUtils::toInt(id->second.c_str(), -1));
  }

  std::string sourceFolder_;
  std::string root_;
  std::string saveFolder_;
};

#endif
