/*
 * Chooses and plays background music for the place the player is in. loadFromXml fills two tables,
 * place to group and group to tracks; playForPlace looks a place up in both and starts a random
 * track. When the track ends, the mixer's hook raises an atomic flag, and the next update on the
 * main thread reads it and starts another track of the current group. Music objects are made late,
 * by loadTrack, and belong to the resource registry, while the Track records belong to this
 * container.
 */
#include "System/MusicContainer.h"

#include <SDL/SDL_mixer.h>

#include <cstdlib>
#include <tinyxml.h>

#include "Assert.h"
#include "DataContainer.h"
#include "GameApp.h"
#include "MixMusic.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "RandomGenerator.h"
#include "ResourceManager.h"
#include "StringUtils.h"
#include "XmlUtils.h"

std::atomic<MusicContainer*> MusicContainer::hooked_{nullptr};

namespace {

MusicContainer* g_musicContainer = nullptr;

// One piece of an index list: a decimal number after leading blanks, 0 when there is none.
int parseGroup(const std::string& piece) { return static_cast<int>(std::strtol(piece.c_str(), nullptr, 10)); }

}  // namespace

MusicContainer* MusicContainer::getSingleton() {
  if (g_musicContainer == nullptr) g_musicContainer = new MusicContainer();
  return g_musicContainer;
}

bool MusicContainer::exists() { return g_musicContainer != nullptr; }

MusicContainer::MusicContainer(TrackFactory factory) : factory_(std::move(factory)) {
  // The application releases and reloads lent registries with its own.
  if (g_app != nullptr) {
    // The index received here tells the destructor to give the registry back to the application;
    // it stays -1 for a registry made below, which is deleted instead.
    resources_ = g_app->createResourceManager(resourcesIndex_);
  } else {
    resources_ = new ResourceManager();
  }
}

MusicContainer::~MusicContainer() {
  MusicContainer* self = this;
  // The hook is removed only if it still reports to this container, so destroying one container
  // does not silence another. It goes first, before the music and the flag disappear.
  if (hooked_.compare_exchange_strong(self, nullptr)) Mix_HookMusicFinished(nullptr);
  if (resourcesIndex_ >= 0 && g_app != nullptr) {
    g_app->destroyResourceManager(resourcesIndex_);
  } else {
    delete resources_;
  }
  // Deletes the Track records only; their music objects went with the registry above.
  clearTables();
  if (g_musicContainer == this) g_musicContainer = nullptr;
}

void MusicContainer::clearTables() {
  for (Track* track : tracks_) delete track;
  tracks_.clear();
  groups_.clear();
  placeGroups_.clear();
}

void MusicContainer::loadTrack(Track* track) {
  if (track->music != nullptr) return;
  // A track shared by several groups is one object, registered once under its name.
  track->music = factory_ ? factory_(path_ + track->file) : new MixMusic(path_ + track->file);
  resources_->addMusic(track->name, track->music);
}

void MusicContainer::loadFromXml(const std::string& fileName) {
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, fileName)) {
    KGE_ASSERT(false && "ERROR: Can't load definition file!!!");
    return;
  }
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr || root->ValueStr() != "PlaceAmbientMusic") {
    KGE_ASSERT(false && "ERROR: Ambient sound definition file malformed!!!");
    return;
  }
  if (const char* path = root->Attribute("path")) path_ = path;

  for (const TiXmlElement* place = root->FirstChildElement("Location"); place != nullptr;
       place = place->NextSiblingElement("Location")) {
    // A missing attribute leaves its -1 in place, and the entry is then skipped. If an id occurs
    // twice, the later entry wins.
    int id = -1;
    int group = -1;
    place->QueryIntAttribute("id", &id);
    place->QueryIntAttribute("musicIndex", &group);
    if (id == -1 || group == -1) continue;
    placeGroups_[id] = group;
  }

  int musicNumber = 0;
  for (const TiXmlElement* music = root->FirstChildElement("Music"); music != nullptr;
       music = music->NextSiblingElement("Music")) {
    const char* index = music->Attribute("index");
    if (index == nullptr || *index == '\0') {
      KGE_ASSERT(false && "WARNING: Missing index list. Node will be ignored.");
      continue;
    }
    std::vector<std::string> pieces;
    StringUtils::split(index, pieces, ',');
    std::vector<int> groups;
    for (const std::string& piece : pieces) groups.push_back(parseGroup(piece));

    int soundNumber = 0;
    for (const TiXmlElement* sound = music->FirstChildElement("Sound"); sound != nullptr;
         sound = sound->NextSiblingElement("Sound")) {
      const char* file = sound->Attribute("file");
      if (file == nullptr) {
        KGE_ASSERT(false && "WARNING: File name attribute missing. Node will be ignored.");
        continue;
      }
      Track* track = new Track();
      track->file = file;
      // The numbers count only accepted nodes, so skipped ones leave no gaps. The second usable
      // Sound of the first usable Music becomes "AMBIENTSOUND_0_1".
      track->name = "AMBIENTSOUND_" + StringUtils::toString(musicNumber) + "_" + StringUtils::toString(soundNumber);
      tracks_.push_back(track);
      // With index="1,2" both groups point to the same Track, so it is loaded once. Repeating a
      // number, as in "1,1", lists the track twice and doubles its chance of being picked.
      for (int group : groups) groups_[group].push_back(track);
      ++soundNumber;
    }
    ++musicNumber;
  }
}

std::vector<const MusicContainer::Track*> MusicContainer::getTracks(int group) const {
  auto found = groups_.find(group);
  if (found == groups_.end()) return {};
  return std::vector<const Track*>(found->second.begin(), found->second.end());
}

void MusicContainer::playForPlace(const int& placeId) {
  if (placeId == kFadeOutPlace) {
    if (current_ != nullptr) {
      current_->fadeOut(2000);
      current_ = nullptr;
      // The end of the fade also raises the flag; this tells update not to answer it with a new
      // track.
      fadedOut_ = true;
    }
    // Forgetting the group lets a return to the same place start its music again.
    currentGroup_ = -1;
    return;
  }
  auto place = placeGroups_.find(placeId);
  const int group = place == placeGroups_.end() ? -1 : place->second;
  // Moving between places of one group leaves the playing track alone.
  if (group == currentGroup_) return;
  currentGroup_ = group;
  auto tracks = groups_.find(group);
  if (tracks == groups_.end() || tracks->second.empty()) {
    KGE_ASSERT(false && "WARNING: No music file for given place.");
    return;
  }
  // The whole group is loaded now, so that a follow-up track started by update needs no loading in
  // the middle of play.
  for (Track* track : tracks->second) loadTrack(track);
  playRandomTrack(currentGroup_);
}

void MusicContainer::playRandomTrack(int group) {
  auto tracks = groups_.find(group);
  if (tracks == groups_.end() || tracks->second.empty()) {
    KGE_ASSERT(false && "WARNING: No music file for given place.");
    return;
  }
  const int count = static_cast<int>(tracks->second.size());
  // The random number is used directly as an index, so it must lie between 0 and count - 1. The
  // same track may come up twice running.
  Track* track = tracks->second[RandomGenerator::getSingleton()->getRandom(count)];
  loadTrack(track);
  track->music->play(1);
  // The target is set before the hook is installed, so the callback finds a container to report
  // to.
  hooked_ = this;
  Mix_HookMusicFinished(&MusicContainer::onMusicFinished);
  current_ = track->music;
  fadedOut_ = false;
  // Halting the previous track raised the flag; that end is not one to follow.
  trackEnded_ = false;
}

void MusicContainer::onMusicFinished() {
  // Audio thread, audio lock held: touch nothing but the flag.
  MusicContainer* target = hooked_.load();
  if (target != nullptr) target->trackEnded_ = true;
}

void MusicContainer::update() {
  // exchange reads and clears the flag in one step, so an end marked by the audio thread is
  // neither lost nor handled twice.
  if (!trackEnded_.exchange(false)) return;
  if (!fadedOut_) playRandomTrack(currentGroup_);
}

int MusicContainer::placeIdForLocation(int locationId, const BaseDataContainer* variables) {
  const bool afterStorm = variables != nullptr && variables->getBool("RUSTY_HELMET_CUTSCENE", false);
  return afterStorm ? locationId : kDefaultScenePlace;
}

int MusicContainer::placeIdForLocation(int locationId) {
  const Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  // Without a current profile the variables are null and the result is the default place.
  return placeIdForLocation(locationId, profile != nullptr ? profile->getDataContainer() : nullptr);
}
