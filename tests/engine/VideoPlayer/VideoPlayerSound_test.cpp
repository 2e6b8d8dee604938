/*
 * Runs video screens and logo clips against a real SDL_mixer session to check what playback does
 * to the audio device and when it lets go of it. Each test writes a small XML config, builds a
 * screen or clip from it and drives frames by hand with an update followed by a render. The tests
 * then look at the global music hook, whose data is non-null while a video's sound is installed,
 * and at the volume calls logged by the sound system lent to the app. The hook is process-wide, so
 * a video that kept it would also affect the tests that follow.
 */
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ApplicationConfig.h"
#include "AssertCapture.h"
#include "GLGraphics.h"
#include "GLTestWindow.h"
#include "GameApp.h"
#include "GenericEntry.h"
#include "SaveGame.h"
#include "SoundSystem.h"
#include "TestAudio.h"
#include "Theora/TheoraVideoClip.h"
#include "VideoClips/LogoSequenceManager.h"
#include "VideoClips/VideoPlayerClip.h"
#include "VideoPlayer/SDLMixerAudioInterface.h"
#include "VideoPlayer/VideoPlayerScreen.h"
#include "FakeGameApp.h"

// Video screens with the real sound bridge on SDL's dummy audio driver.
namespace {

// Turns volume calls into strings in one list, so a single comparison checks values and order
// together.
class RecordingSound : public SoundSystem {
 public:
  void setMusicVolume(int volume) override { calls.push_back("music " + std::to_string(volume)); }
  void setChannelVolume(int channel, int volume) override {
    calls.push_back("channel " + std::to_string(channel) + " " + std::to_string(volume));
  }
  std::vector<std::string> calls;
};

// Reports success without touching storage, and read leaves the caller's buffer as it was. Values
// therefore come only from the entries a test adds.
class MemorySaveGame : public SaveGame {
 public:
  bool save() override { return true; }
  bool load() override { return true; }
  void write(const void* data, int count) override { (void)data, (void)count; }
  void read(void* data, int count) override { (void)data, (void)count; }
};

class FinishCounter : public VideoPlayerScreen {
 public:
  explicit FinishCounter(const std::string& file) : VideoPlayerScreen(file) {}
  void onVideoFinished() override { ++finished; }
  int finished = 0;
};

// The stream is a temporary, so it is flushed and closed at the end of that statement, before a
// caller can open the returned path.
std::string writeConfig(const std::string& name, const std::string& xml) {
  const std::string path = testaudio::outputDir() + "/" + name;
  std::ofstream(path) << xml;
  return path;
}

// Fails loudly instead of letting a deadlock run into the test timeout.
class Watchdog {
 public:
  // Polls every 10 ms rather than sleeping for the whole limit, so a test that finishes early
  // waits about one step for the join. With 120 seconds the loop runs at most 12000 times.
  explicit Watchdog(int seconds) : thread_([this, seconds] {
      for (int i = 0; i < seconds * 100 && !done_; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (!done_) {
        std::fprintf(stderr, "deadlock: the video did not close within %d s\n", seconds);
        std::abort();
      }
    }) {}
  ~Watchdog() {
    done_ = true;
    thread_.join();
  }

 private:
  // Must stay declared before thread_: members are built in declaration order, and the thread
  // reads this flag as soon as it starts.
  std::atomic<bool> done_{false};
  std::thread thread_;
};

class VideoSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.lendSoundSystem(&sound_);
    ASSERT_TRUE(GLTestWindow::open(1024, 768));
    ASSERT_TRUE(mixer_.isOpen());
    ApplicationConfig::destroySingleton();
    ApplicationConfig::getSingleton()->loadFromFile("tests/data/content/Config/ApplicationConfig.xml");
  }

  // Members are destroyed in reverse order, so app_ goes before the sound_ it was lent, and mixer_
  // outlasts both.
  testaudio::MixerSession mixer_;
  RecordingSound sound_;
  FakeGameApp app_;
};

const char* kToneConfig =
    "<VideoPlayer path=\"tests/data/content/Videos/\" fileName=\"Colours.ogv\" renderWidth=\"160\" renderHeight=\"120\"/>";

}  // namespace

TEST_F(VideoSoundTest, destroyingAPlayingVideoWithSoundNeverDeadlocks) {
  const std::string file = writeConfig("tone.xml", kToneConfig);
  Watchdog watchdog(120);
  for (int round = 0; round < 30; ++round) {
    FinishCounter* screen = new FinishCounter(file);
    screen->init();
    ASSERT_NE(screen->getClip(), nullptr);
    ASSERT_NE(dynamic_cast<SDLMixerAudioInterface*>(screen->getClip()->getAudioInterface()), nullptr);
    // Varies the moment of deletion: 0 to 8 frames, with 0, 3, 6 or 9 ms between them. Round 0
    // deletes straight after init, while round 10 runs one frame with a 6 ms delay.
    for (int frame = 0; frame < round % 9; ++frame) {
      screen->onUpdate(16);
      screen->renderUnderWidgets(GLTestWindow::beginFrame());
      SDL_Delay(static_cast<Uint32>(round % 4) * 3);
    }
    delete screen;
    EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
  }
}

TEST_F(VideoSoundTest, aSoundTrackShorterThanThePictureStillEnds) {
  const std::string file = writeConfig(
      "shortSound.xml", "<VideoPlayer path=\"tests/data/content/Videos/\" fileName=\"ShortSound.ogv\"/>");
  FinishCounter screen(file);
  screen.init();
  ASSERT_NE(screen.getClip()->getAudioInterface(), nullptr);
  const bool ended = testaudio::waitFor([&] {
    screen.onUpdate(16);
    screen.renderUnderWidgets(GLTestWindow::beginFrame());
    SDL_Delay(5);
    return screen.finished > 0;
  }, 15000);
  EXPECT_TRUE(ended);
  // The clock has to reach the picture's end at about 2 seconds, not stop where the sound ran out.
  EXPECT_NEAR(screen.getClip()->getTimePosition(), 2.0f, 0.05f);
}

TEST_F(VideoSoundTest, leavingPutsTheSavedVolumesBack) {
  MemorySaveGame* save = new MemorySaveGame();
  save->addEntry("MUSIC_VOLUME", new GenericEntry<int>(35));
  save->addEntry("SOUND_VOLUME", new GenericEntry<int>(60));
  app_.setSaveGame(save);
  FinishCounter* screen = new FinishCounter(writeConfig("volumes.xml", kToneConfig));
  screen->init();
  screen->onUpdate(16);
  // Neither init nor an update may touch the volumes; both calls come from the delete below, music
  // first.
  EXPECT_TRUE(sound_.calls.empty());
  delete screen;
  const std::vector<std::string> expected = {"music 35", "channel -1 60"};
  EXPECT_EQ(sound_.calls, expected);
}

TEST_F(VideoSoundTest, aLogoVideoPlaysAtTheSequenceVolume) {
  kge::LogoSequenceManager sequence(40.0f);
  kge::VideoPlayerClip clip(0, &sequence);
  clip.load(writeConfig("logoTone.xml", kToneConfig));
  auto* bridge = dynamic_cast<SDLMixerAudioInterface*>(clip.getClip()->getAudioInterface());
  ASSERT_NE(bridge, nullptr);
  // The sequence volume is a percentage and the gain a fraction: 40 / 100 = 0.4.
  EXPECT_FLOAT_EQ(bridge->gain, 0.4f);
  clip.stop();
  EXPECT_EQ(clip.getClip(), nullptr);
  EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
}

TEST_F(VideoSoundTest, aLogoVideoThatEndsHandsTheDeviceBackBeforeTheNextScreenStartsItsMusic) {
  // What the next screen does when it takes over at the clip's end: start its music.
  struct NextScreen : public kge::VideoClipListener {
    // The hook is sampled before the music starts, because SDL_mixer lets an installed music hook
    // replace its own music mixing: music started under it would not be heard.
    void onClipEvent(int clipId, int event) override {
      (void)clipId;
      if (event != kge::VideoClipListener::CLIP_ENDED) return;
      ++ended;
      hookFree = Mix_GetMusicHookData() == nullptr;
      music = Mix_LoadMUS("tests/data/content/Music/Theme.ogg");
      if (music) Mix_PlayMusic(music, -1);
    }
    int ended = 0;
    bool hookFree = false;
    Mix_Music* music = nullptr;
  } next;
  kge::VideoPlayerClip* clip = new kge::VideoPlayerClip(0, &next);
  clip->load(writeConfig("logoEnds.xml",
                         "<VideoPlayer path=\"tests/data/content/Videos/\" fileName=\"ShortSound.ogv\"/>"));
  ASSERT_NE(clip->getClip(), nullptr);
  ASSERT_NE(Mix_GetMusicHookData(), nullptr) << "the video's sound goes through the hook";
  const bool ended = testaudio::waitFor([&] {
    clip->update(16);
    clip->renderUnderWidgets(GLTestWindow::beginFrame());
    SDL_Delay(5);
    return next.ended > 0;
  }, 15000);
  ASSERT_TRUE(ended);
  EXPECT_TRUE(next.hookFree);
  ASSERT_NE(next.music, nullptr);
  // The clip outlives its own end event, so its destructor runs while the new music is playing and
  // must not halt it.
  delete clip;  // at the end of the frame, as the sequence's delete-later queue does
  EXPECT_TRUE(Mix_PlayingMusic()) << "the next screen's music goes on";
  Mix_HaltMusic();
  Mix_FreeMusic(next.music);
}
