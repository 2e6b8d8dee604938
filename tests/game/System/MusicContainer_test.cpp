/*
 * Checks how MusicContainer maps places to groups of tracks and decides when to start, keep or
 * fade the music. Fake tracks replace the mixer and log play, fade and delete into one global
 * list, which the tests clear before each step they want to observe. A place leads to a group, and
 * a track of that group is then started. The music-finished hook only marks the end of a track,
 * and the next update acts on the mark. Music objects are made when a group is first played, not
 * when the file is read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AssertCapture.h"
#include "DataContainer.h"
#include "Music.h"
#include "RandomGenerator.h"
#include "ResourceManager.h"
#include "System/MusicContainer.h"
#include "TestFiles.h"

namespace {

// Global because tracks are created and deleted inside the container, and a deletion must still be
// logged after the container is gone.
std::vector<std::string> g_events;

// Stands in for a mixer music piece. Like the mixer, starting a piece first halts the one
// that plays, and halting calls the music-finished hook on the calling thread.
class FakeTrack : public Music {
 public:
  explicit FakeTrack(std::string path) : path_(std::move(path)) {}
  ~FakeTrack() override { g_events.push_back("delete " + path_); }
  void play(int loops) override {
    // The hook is called before s_playing changes, so the container hears of an end while it is
    // still inside its own call to play. It must not take that for a natural track end.
    if (s_playing != nullptr) MusicContainer::onMusicFinished();
    s_playing = this;
    g_events.push_back("play " + path_ + " x" + std::to_string(loops));
  }
  void fadeOut(int ms) override { g_events.push_back("fade " + std::to_string(ms)); }
  const std::string& path() const { return path_; }

  static FakeTrack* s_playing;

 private:
  std::string path_;
};

FakeTrack* FakeTrack::s_playing = nullptr;

// Location elements give places a group, and Music elements put their sounds into one or more
// groups. "1, 2" places Shared.ogg in both, so groups 1 and 2 have two tracks each. Place 3005
// points to group 5, which has no tracks. Two Location elements lack an attribute on purpose.
const char* const kMusicFile =
    "<PlaceAmbientMusic path=\"Music/\">"
    "  <Location id=\"1111\" musicIndex=\"0\"/>"
    "  <Location id=\"666\" musicIndex=\"1\"/>"
    "  <Location id=\"20012\" musicIndex=\"1\"/>"
    "  <Location id=\"1202\" musicIndex=\"2\"/>"
    "  <Location id=\"3005\" musicIndex=\"5\"/>"
    "  <Location id=\"77\"/>"
    "  <Location musicIndex=\"3\"/>"
    "  <Music index=\"0\"><Sound file=\"Menu.ogg\"/></Music>"
    "  <Music index=\"1\"><Sound file=\"VoyageA.ogg\"/></Music>"
    "  <Music index=\"1, 2\"><Sound file=\"Shared.ogg\"/></Music>"
    "  <Music index=\"2\"><Sound/><Sound file=\"Temple.ogg\"/></Music>"
    "</PlaceAmbientMusic>";

class MusicContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    FakeTrack::s_playing = nullptr;
    // The generator is created before srand, so that any seeding done at its creation cannot
    // replace the fixed seed 7.
    RandomGenerator::getSingleton();
    std::srand(7);
  }
  void load(const std::string& text) {
    // The container receives a function that makes the tracks, which is how the fakes get in. On a
    // second load the old container is deleted here and its tracks log their deletion, so the
    // events are cleared at the end.
    music_.reset(new MusicContainer([](const std::string& path) { return new FakeTrack(path); }));
    music_->loadFromXml(TestFiles::write("music.xml", text));
    g_events.clear();
  }
  std::string playing() const { return FakeTrack::s_playing ? FakeTrack::s_playing->path() : ""; }
  std::vector<std::string> trackNames(int group) const {
    std::vector<std::string> names;
    for (const MusicContainer::Track* track : music_->getTracks(group)) names.push_back(track->name);
    return names;
  }

  AssertCapture reports_;
  std::unique_ptr<MusicContainer> music_;
};

}  // namespace

TEST_F(MusicContainerTest, readsPlacesAndTracksWithoutLoadingMusic) {
  load(kMusicFile);
  EXPECT_EQ(music_->getPath(), "Music/");
  EXPECT_EQ(music_->getPlaceGroups(), (std::map<int, int>{{1111, 0}, {666, 1}, {20012, 1}, {1202, 2}, {3005, 5}}))
      << "incomplete Location elements are skipped";
  EXPECT_EQ(trackNames(0), std::vector<std::string>{"AMBIENTSOUND_0_0"});
  // The first number in a name counts the Music elements and the second the sounds inside one.
  // Shared.ogg is in the third element, so it is AMBIENTSOUND_2_0 in both groups.
  EXPECT_EQ(trackNames(1), (std::vector<std::string>{"AMBIENTSOUND_1_0", "AMBIENTSOUND_2_0"}));
  EXPECT_EQ(trackNames(2), (std::vector<std::string>{"AMBIENTSOUND_2_0", "AMBIENTSOUND_3_0"}))
      << "a Sound without file is not counted";
  // Compares pointers, not names: both groups hold the same track object.
  EXPECT_EQ(music_->getTracks(1)[1], music_->getTracks(2)[0]) << "one track in both groups";
  EXPECT_TRUE(reports_.contains("WARNING: File name attribute missing. Node will be ignored."));
  EXPECT_EQ(music_->getResources()->getMusic("AMBIENTSOUND_0_0"), nullptr);
  EXPECT_TRUE(g_events.empty());
}

TEST_F(MusicContainerTest, indexListsAndBadFiles) {
  struct Case {
    const char* what;
    std::string text;
    std::map<int, std::vector<std::string>> groups;
    const char* report;
  };
  // In the first case "3,,x" splits into "3", an empty piece and "x". These give groups 3, 0 and
  // 0, so the one track stands in group 0 twice. In the second case the skipped Music does not use
  // up a number, and the track of the next one is still AMBIENTSOUND_0_0.
  const std::vector<Case> cases = {
      {"empty and non-numeric pieces give group 0", "<PlaceAmbientMusic><Music index=\"3,,x\"><Sound file=\"a\"/>"
                                                    "</Music></PlaceAmbientMusic>",
       {{3, {"AMBIENTSOUND_0_0"}}, {0, {"AMBIENTSOUND_0_0", "AMBIENTSOUND_0_0"}}}, nullptr},
      {"a Music without index is skipped and not counted",
       "<PlaceAmbientMusic><Music><Sound file=\"a\"/></Music><Music index=\"4\"><Sound file=\"b\"/></Music>"
       "</PlaceAmbientMusic>",
       {{4, {"AMBIENTSOUND_0_0"}}}, "WARNING: Missing index list. Node will be ignored."},
      {"wrong root", "<Music index=\"1\"/>", {}, "ERROR: Ambient sound definition file malformed!!!"},
      {"not XML", "<PlaceAmbientMusic>", {}, "ERROR: Can't load definition file!!!"},
  };
  for (const Case& c : cases) {
    reports_.clear();
    load(c.text);
    // Groups 0 to 5 include all that the cases use, and those a case does not name must be empty.
    for (int group = 0; group < 6; ++group) {
      auto want = c.groups.count(group) ? c.groups.at(group) : std::vector<std::string>();
      EXPECT_EQ(trackNames(group), want) << c.what << ", group " << group;
    }
    if (c.report) {
      EXPECT_TRUE(reports_.contains(c.report)) << c.what;
    }
  }
}

TEST_F(MusicContainerTest, placesOfOneGroupKeepTheTrackRunning) {
  load(kMusicFile);
  music_->playForPlace(1111);
  EXPECT_EQ(g_events, std::vector<std::string>{"play Music/Menu.ogg x1"});
  EXPECT_EQ(music_->getCurrentGroup(), 0);
  EXPECT_FALSE(music_->hasTrackEnded());

  g_events.clear();
  music_->playForPlace(666);
  const std::string first = playing();
  // The track is picked at random within group 1, so either of its two is right.
  EXPECT_TRUE(first == "Music/VoyageA.ogg" || first == "Music/Shared.ogg") << first;
  // Starting this track halted the menu track and so called the hook. If the mark were left set,
  // the update below would replace the track that has just begun.
  EXPECT_FALSE(music_->hasTrackEnded()) << "the halt of the menu track is not a track end";
  music_->update();
  g_events.clear();
  // Places 666 and 20012 both belong to group 1. The group is compared, not the place, so moving
  // between them leaves the track alone.
  music_->playForPlace(20012);
  music_->update();
  EXPECT_TRUE(g_events.empty()) << "same group: no restart";
  EXPECT_EQ(playing(), first);
}

TEST_F(MusicContainerTest, theEndOfATrackStartsAnotherOfTheGroupOnTheNextUpdate) {
  load(kMusicFile);
  music_->playForPlace(1202);
  g_events.clear();
  MusicContainer::onMusicFinished();  // as from the audio thread
  EXPECT_TRUE(g_events.empty()) << "the hook starts nothing itself";
  EXPECT_TRUE(music_->hasTrackEnded());
  music_->update();
  ASSERT_EQ(g_events.size(), 1u);
  EXPECT_TRUE(playing() == "Music/Shared.ogg" || playing() == "Music/Temple.ogg") << playing();
  EXPECT_FALSE(music_->hasTrackEnded());
  g_events.clear();
  music_->update();
  EXPECT_TRUE(g_events.empty()) << "one end, one new track";
}

TEST_F(MusicContainerTest, fadeOutAndBack) {
  load(kMusicFile);
  music_->playForPlace(1111);
  g_events.clear();
  music_->playForPlace(MusicContainer::kFadeOutPlace);
  EXPECT_EQ(g_events, std::vector<std::string>{"fade 2000"});
  EXPECT_TRUE(music_->isFadedOut());
  // Fading out sets the group to -1. Without that, coming back to the same place would look like
  // no change and stay silent.
  EXPECT_EQ(music_->getCurrentGroup(), -1);
  EXPECT_EQ(music_->getCurrentMusic(), nullptr);

  g_events.clear();
  music_->playForPlace(MusicContainer::kFadeOutPlace);
  EXPECT_TRUE(g_events.empty()) << "second fade-out only resets the group";
  MusicContainer::onMusicFinished();  // the fade has ended
  // The hook has marked an end here as well, but update starts nothing while the music is faded
  // out.
  music_->update();
  EXPECT_TRUE(g_events.empty()) << "the end of a fade starts nothing";

  music_->playForPlace(1111);
  EXPECT_EQ(g_events, std::vector<std::string>{"play Music/Menu.ogg x1"}) << "same group as before the fade";
  EXPECT_FALSE(music_->isFadedOut());
}

TEST_F(MusicContainerTest, placesWithoutMusic) {
  load(kMusicFile);
  music_->playForPlace(1111);
  g_events.clear();
  reports_.clear();
  music_->playForPlace(3005);  // listed, but group 5 has no tracks
  EXPECT_TRUE(reports_.contains("WARNING: No music file for given place."));
  // The group changes to 5 even though it has nothing to play, and the running track is not
  // stopped.
  EXPECT_EQ(music_->getCurrentGroup(), 5);
  EXPECT_TRUE(g_events.empty()) << "the menu track plays on";

  music_->playForPlace(MusicContainer::kFadeOutPlace);
  reports_.clear();
  g_events.clear();
  // An unlisted place has group -1, which is already the current group after the fade. It counts
  // as no change, so not even the missing-music warning appears.
  music_->playForPlace(424242);  // unlisted after a fade-out: group -1 again
  EXPECT_EQ(reports_.count(), 0);
  EXPECT_TRUE(g_events.empty());
}

TEST_F(MusicContainerTest, sharedTrackIsLoadedAndRegisteredOnce) {
  load(kMusicFile);
  music_->playForPlace(666);
  music_->playForPlace(1202);
  ResourceManager* resources = music_->getResources();
  ASSERT_NE(resources->getMusic("AMBIENTSOUND_2_0"), nullptr);
  EXPECT_EQ(resources->getMusic("AMBIENTSOUND_2_0"), music_->getTracks(1)[1]->music);
  EXPECT_EQ(music_->getTracks(1)[1]->music, music_->getTracks(2)[0]->music);
  int made = 0;
  for (const MusicContainer::Track* track : music_->getTracks(1)) made += track->music != nullptr;
  // Only one track of group 1 was played, yet both have music: playing a place loads its whole
  // group.
  EXPECT_EQ(made, 2);
  g_events.clear();
  music_.reset();
  // Groups 1 and 2 have four entries but three different tracks, because Shared.ogg is in both.
  // Four deletions would mean that it had been loaded or deleted twice.
  EXPECT_EQ(g_events.size(), 3u) << "the registry deletes each loaded track once";
}

TEST_F(MusicContainerTest, everyTrackOfAGroupComesUp) {
  load(kMusicFile);
  music_->playForPlace(666);
  std::map<std::string, int> seen;
  // Each round ends the current track and lets update choose again. With 60 rounds over two
  // tracks, a choice that never reaches one of them would show.
  for (int i = 0; i < 60; ++i) {
    seen[playing()]++;
    MusicContainer::onMusicFinished();
    music_->update();
  }
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_GT(seen["Music/VoyageA.ogg"], 0);
  EXPECT_GT(seen["Music/Shared.ogg"], 0);
}

TEST(MusicPlace, scenesShareOnePlaceUntilTheStoryFlagIsSet) {
  // This form takes no variables and looks at the current profile, and there is none in this test.
  EXPECT_EQ(MusicContainer::placeIdForLocation(20012), 666) << "no current profile";
  BaseDataContainer variables;
  EXPECT_EQ(MusicContainer::placeIdForLocation(20012, nullptr), 666);
  EXPECT_EQ(MusicContainer::placeIdForLocation(20012, &variables), 666);
  variables.setInt("RUSTY_HELMET_CUTSCENE", 1);
  // The flag counts only when stored as a bool, so an int of 1 leaves the scenes on the shared
  // place 666.
  EXPECT_EQ(MusicContainer::placeIdForLocation(20012, &variables), 666) << "not a bool";
  BaseDataContainer flagged;
  flagged.setBool("RUSTY_HELMET_CUTSCENE", false);
  EXPECT_EQ(MusicContainer::placeIdForLocation(1202, &flagged), 666);
  flagged.setBool("RUSTY_HELMET_CUTSCENE", true);
  // Once the flag is true, the location's own id is its music place: 1202 stays 1202.
  EXPECT_EQ(MusicContainer::placeIdForLocation(1202, &flagged), 1202);
}
