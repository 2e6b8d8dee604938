#ifndef KRV_SYSTEM_MUSIC_CONTAINER_H
#define KRV_SYSTEM_MUSIC_CONTAINER_H

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SingletonContainer.h"

class BaseDataContainer;
class Music;
class ResourceManager;

// Background music by place: places map to groups, each group holds a few tracks. A place
// of another group starts a random track of it; the end of a track starts another random
// track of the same group; place -2 fades the music out. Made on first use.
//
// Threads: the mixer calls onMusicFinished on its audio thread (with the audio lock held)
// or, when music is halted, on the calling thread. The hook only marks the end; the next
// track is started by update on the main thread.
class MusicContainer : public SingletonContainer<MusicContainer> {
 public:
  // Place id that fades the music out (cut-scenes).
  static constexpr int kFadeOutPlace = -2;
  // Place of every scene until the story flag below is set.
  static constexpr int kDefaultScenePlace = 666;

  struct Track {
    Music* music = nullptr;  // null until first needed; owned by the container's registry
    std::string file;        // relative to the path
    std::string name;        // the registry key
  };

  // Makes the music object of a file (MixMusic in the game; tests pass fakes).
  using TrackFactory = std::function<Music*(const std::string& path)>;

  static MusicContainer* getSingleton();
  // Whether getSingleton has made the instance (the per-frame hook only asks then).
  static bool exists();

  // The game goes through getSingleton; tests make their own with a fake factory. Lends a
  // registry from the application when there is one.
  explicit MusicContainer(TrackFactory factory = TrackFactory());
  ~MusicContainer();
  MusicContainer(const MusicContainer&) = delete;
  MusicContainer& operator=(const MusicContainer&) = delete;

  // Reads the place and track tables; loads no music.
  void loadFromXml(const std::string& fileName);
  void playForPlace(const int& placeId);
  void playRandomTrack(int group);
  // The mixer's music-finished hook.
  static void onMusicFinished();
  // Once per frame on the main thread: starts the next track after one has ended.
  void update();

  // 666 until the current profile's "RUSTY_HELMET_CUTSCENE" is true, then the location id.
  static int placeIdForLocation(int locationId);
  // The same rule over a given set of game variables (null: the flag counts as false).
  static int placeIdForLocation(int locationId, const BaseDataContainer* variables);

  int getCurrentGroup() const { return currentGroup_; }
  bool isFadedOut() const { return fadedOut_; }
  Music* getCurrentMusic() const { return current_; }
  bool hasTrackEnded() const { return trackEnded_; }
  const std::string& getPath() const { return path_; }
  const std::map<int, int>& getPlaceGroups() const { return placeGroups_; }
  // The tracks of a group in file order; empty for a group without tracks.
  std::vector<const Track*> getTracks(int group) const;
  ResourceManager* getResources() const { return resources_; }

 private:
  void clearTables();
  // Makes the track's music object the first time it is needed.
  void loadTrack(Track* track);

  std::map<int, std::vector<Track*>> groups_;  // the tracks are owned by tracks_
  std::vector<Track*> tracks_;                 // owned, one per Sound element
  std::map<int, int> placeGroups_;
  std::string path_;
  int currentGroup_ = -1;
  bool fadedOut_ = false;
  Music* current_ = nullptr;            // not owned
  ResourceManager* resources_ = nullptr;  // owned (lent by the application when there is one)
  int resourcesIndex_ = -1;               // the application's index of resources_, or -1
  TrackFactory factory_;
  std::atomic<bool> trackEnded_{false};

  // The container whose tracks the hook reports on.
  static std::atomic<MusicContainer*> hooked_;
};

#endif
