#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "AssertCapture.h"
#include "LazySFXGroup.h"
#include "LazySFXManager.h"
#include "LazySound.h"
#include "Music.h"
#include "Sound.h"
#include "System/AmbientSoundContainer.h"
#include "System/MusicContainer.h"

// The sample game's sound data: every name the code plays resolves, every file is there.

namespace {

// S_ISREG rejects directories, so a config path that resolves to a bare folder counts as missing,
// although stat succeeds on it.
bool fileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

class SilentTrack : public Music {
 public:
  void play(int) override {}
};

class SilentSound : public Sound {
 public:
  void play() override {}
  void playLooped(int) override {}
  void fadeIn(int, int) override {}
  void fadeOut(int) override {}
  void halt() override {}
  bool isPlaying() const override { return false; }
};

}  // namespace

TEST(SoundContent, everySoundNameTheGameAndItsDataPlayHasAGroupWithFiles) {
  LazySFXManager* catalogue = LazySFXManager::getSingleton();
  catalogue->load("Content/Config/Sfx.xml");
  // The list works in both directions: a name without a group fails in the loop, and a group
  // without a name here breaks the count at the end. There are 21 names, so a new group in Sfx.xml
  // needs its name added here.
  const std::vector<std::string> names = {
      "SFX_BTN_OVER",     "SFX_BTN_CLICK",           "SFX_MAIN_MENU_VO", "SFX_PLANE_ENGINE_MAIN",
      "SFX_CHECKBOX",     "SFX_ITEM_PICK_UP",        "SFX_VIDEO_POPUP",  "SFX_JOURNAL_ENTRY_ADDED",
      "SFX_PAGE_FLIP",    "SFX_SLIDE_TILE",          "SFX_PIN_SELECTED", "SFX_SWITCH_PIN",
      "SFX_MG_FINISHED",  "SFX_BELL",                "SFX_MAP_OPEN",     "SFX_ANVIL",
      "SFX_WINCH",        "SFX_FOGHORN",             "SFX_CHIME",        "SFX_JOURNAL_OPEN",
      "SFX_JOURNAL_CLOSE"};
  for (const std::string& name : names) {
    LazySFXGroup* group = catalogue->getGroup(name);
    // This must stop the test, because the next lines dereference the group.
    ASSERT_NE(group, nullptr) << name;
    EXPECT_FALSE(group->getSounds().empty()) << name;
    for (kge::LazySound* sound : group->getSounds()) EXPECT_TRUE(fileExists(sound->getFilePath())) << name;
  }
  EXPECT_TRUE(catalogue->getGroup("SFX_BTN_OVER")->isGlobal());
  EXPECT_EQ(catalogue->getGroup("SFX_BTN_CLICK")->getSounds().size(), 2u);
  EXPECT_EQ(catalogue->getGroupCount(), static_cast<int>(names.size())) << "no group nobody plays";
}

TEST(SoundContent, musicOfEveryPlaceLoadsAndExists) {
  AssertCapture reports;
  std::vector<std::string> opened;
  MusicContainer music([&opened](const std::string& path) {
    opened.push_back(path);
    return new SilentTrack();
  });
  music.loadFromXml("Content/Config/AmbientMusic.xml");
  // Checked before the loop so that a problem in loading is told apart from one raised while
  // starting a place, which the same counter catches at the end.
  EXPECT_EQ(reports.count(), 0);
  for (const auto& place : music.getPlaceGroups()) {
    opened.clear();
    // Each place is entered from the fade-out place and not from the place before it in the map,
    // so the result does not depend on the map's order.
    music.playForPlace(MusicContainer::kFadeOutPlace);
    music.playForPlace(place.first);
    EXPECT_NE(music.getCurrentMusic(), nullptr) << "place " << place.first;
    for (const MusicContainer::Track* track : music.getTracks(place.second)) {
      // The folder and the file name are joined without a separator, so a folder returned by
      // getPath has to end with its own slash.
      EXPECT_TRUE(fileExists(music.getPath() + track->file)) << track->file;
    }
  }
  // The loop above passes trivially on an empty map; these ids make sure the places were really
  // read.
  for (int place : {1111, 666, 3005, 3006}) EXPECT_EQ(music.getPlaceGroups().count(place), 1u) << place;
  EXPECT_EQ(reports.count(), 0) << "every listed place has music";
}

TEST(SoundContent, ambientSoundsOfEveryLocationExist) {
  TiXmlDocument document("Content/Config/AmbientSounds.xml");
  ASSERT_TRUE(document.LoadFile());
  std::set<int> locations;
  for (const TiXmlElement* group = document.RootElement()->FirstChildElement("AmbientSounds"); group != nullptr;
       group = group->NextSiblingElement("AmbientSounds")) {
    // TinyXML leaves the variable alone when the attribute is missing, so -1 would enter the set
    // and fail the comparison below.
    int id = -1;
    group->QueryIntAttribute("locationId", &id);
    locations.insert(id);
  }
  EXPECT_EQ(locations, (std::set<int>{20012, 20014, 20015, 20016, 20018}));
  size_t total = 0;
  for (int location : locations) {
    std::vector<std::string> files;
    // A fresh container per location keeps the lists apart. The factory runs during loadFromXml,
    // so files is complete as soon as that call returns.
    AmbientSoundContainer container([&files](const std::string& path) {
      files.push_back(path);
      return new SilentSound();
    });
    container.loadFromXml(location);
    EXPECT_FALSE(files.empty()) << location;
    for (const std::string& file : files) EXPECT_TRUE(fileExists(file)) << file;
    total += files.size();
  }
  // Counts factory calls, not distinct files: an element that is skipped in loading lowers the
  // total even if its location still has other sounds.
  EXPECT_EQ(total, 8u) << "every Sound element is valid";
}

TEST(SoundContent, everyPlaceOfTheJourneyWithMusicHasATrackAndAmbienceNamesRealPlaces) {
  // Scenes play their own id's music once the story flag is set; mini-games always do.
  TiXmlDocument journey("Content/Config/Journey.xml");
  ASSERT_TRUE(journey.LoadFile());
  MusicContainer music([](const std::string&) { return new SilentTrack(); });
  music.loadFromXml("Content/Config/AmbientMusic.xml");
  std::set<int> journeyIds;
  for (const TiXmlElement* location = journey.RootElement()->FirstChildElement("Location"); location != nullptr;
       location = location->NextSiblingElement("Location")) {
    int id = -1;
    location->QueryIntAttribute("id", &id);
    journeyIds.insert(id);
    // Attribute returns null when the type is missing, and a std::string must not be built from
    // null. Such a location gets an empty type, is not skipped below and so must have music.
    const std::string type = location->Attribute("type") ? location->Attribute("type") : "";
    if (type == "PopUpLocation" || type == "CutScene") continue;  // no music place of their own
    auto place = music.getPlaceGroups().find(id);
    // Stops here because the next line dereferences the iterator, which must not be end().
    ASSERT_NE(place, music.getPlaceGroups().end()) << "location " << id << " (" << type << ") has no music";
    EXPECT_FALSE(music.getTracks(place->second).empty()) << id;
  }
  TiXmlDocument ambient("Content/Config/AmbientSounds.xml");
  ASSERT_TRUE(ambient.LoadFile());
  for (const TiXmlElement* group = ambient.RootElement()->FirstChildElement("AmbientSounds"); group != nullptr;
       group = group->NextSiblingElement("AmbientSounds")) {
    int id = -1;
    group->QueryIntAttribute("locationId", &id);
    EXPECT_EQ(journeyIds.count(id), 1u) << "ambient sounds for location " << id << ", which the journey lacks";
  }
}
