/*
 * Tests ambient sounds that repeat after a silence, on a clock the test moves by hand. The
 * container gets a factory that makes ClockedSound objects; these read the fixture's clock_ and
 * write their plays and halts into its log_. Loading starts nothing, so a test calls start on the
 * sounds and then run, which advances the clock and updates the container step by step. The log
 * with its times is what the timing checks compare. Container and sounds point into the fixture,
 * so they must not outlive it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Sound.h"
#include "System/AmbientSound.h"
#include "System/AmbientSoundContainer.h"
#include "TestFiles.h"

namespace {

// A sound of a fixed length that plays for exactly that long on the test's clock.
class ClockedSound : public Sound {
 public:
  ClockedSound(std::string path, int lengthMs, int* clock, std::vector<std::string>* log)
      : path_(std::move(path)), length_(lengthMs), clock_(clock), log_(log) {}
  void play() override {
    startedAt_ = *clock_;
    log_->push_back(std::to_string(*clock_) + " play " + path_);
  }
  void playLooped(int) override {}
  void fadeIn(int, int) override {}
  void fadeOut(int) override {}
  void halt() override {
    log_->push_back(std::to_string(*clock_) + " halt " + path_);
    startedAt_ = -1;
  }
  // The end is exclusive: 100 ms started at 500 play up to 599 and are over at 600. With length 0
  // this is false from the start, and a startedAt_ of -1 stands for not started or halted.
  bool isPlaying() const override { return startedAt_ >= 0 && *clock_ < startedAt_ + length_; }
  int getDurationMs() const override { return length_; }

 private:
  std::string path_;
  int length_;
  int* clock_;
  std::vector<std::string>* log_;
  int startedAt_ = -1;
};

// Location 20012 has two blocks with another location between them. Bell.wav in the second one is
// reached only if the faulty entries before it are skipped rather than ending the reading.
const char* const kSounds =
    "<AmbientSoundContainer path=\"Ambient/\">"
    "  <AmbientSounds locationId=\"20012\">"
    "    <Sound filename=\"Gulls.wav\" repeatDelay=\"4000\"/>"
    "    <Sound filename=\"Waves.wav\" repeatDelay=\"0\"/>"
    "    <Sound filename=\"\" repeatDelay=\"10\"/>"
    "    <Sound filename=\"NoDelay.wav\"/>"
    "    <Sound filename=\"Minus.wav\" repeatDelay=\"-1\"/>"
    "  </AmbientSounds>"
    "  <AmbientSounds locationId=\"20014\"><Sound filename=\"Hammer.wav\" repeatDelay=\"6000\"/></AmbientSounds>"
    "  <AmbientSounds locationId=\"20012\"><Sound filename=\"Bell.wav\" repeatDelay=\"15000\"/></AmbientSounds>"
    "  <AmbientSounds><Sound filename=\"Nowhere.wav\" repeatDelay=\"5\"/></AmbientSounds>"
    "</AmbientSoundContainer>";

class AmbientSoundTest : public ::testing::Test {
 protected:
  // Lengths by file name; unknown files last 100 ms, "Missing.wav" did not load (0 ms).
  std::unique_ptr<AmbientSoundContainer> load(int locationId, const std::string& text = kSounds) {
    std::unique_ptr<AmbientSoundContainer> container(new AmbientSoundContainer([this](const std::string& path) {
      int length = 100;
      if (path.find("Waves") != std::string::npos) length = 1000;
      if (path.find("Missing") != std::string::npos) length = 0;
      return new ClockedSound(path, length, &clock_, &log_);
    }));
    container->loadFromXml(locationId, TestFiles::write("ambient.xml", text));
    return container;
  }
  void run(AmbientSoundContainer& container, int ms, int step = 1) {
    for (int t = 0; t < ms; t += step) {
      // The clock moves before the update, so a sound started by the update is logged with the
      // time at the end of the step; steps of 1 ms give exact times.
      clock_ += step;
      container.update(step, nullptr);
    }
  }
  std::vector<std::string> sounds(const AmbientSoundContainer& container) const {
    std::vector<std::string> names;
    for (AmbientSound* sound : container.getSounds()) {
      // Despite the name of the list, it is the repeat delay that identifies a sound here.
      names.push_back(std::to_string(sound->getRepeatDelay()));
    }
    return names;
  }

  int clock_ = 0;
  std::vector<std::string> log_;
};

}  // namespace

TEST_F(AmbientSoundTest, everyElementOfTheLocationContributesInFileOrder) {
  auto container = load(20012);
  EXPECT_EQ(sounds(*container), (std::vector<std::string>{"4000", "0", "15000"}))
      << "no name, no delay or delay -1 are skipped";
  EXPECT_TRUE(log_.empty()) << "nothing starts while loading";
  EXPECT_EQ(load(20014)->getSounds().size(), 1u);
  EXPECT_TRUE(load(5)->getSounds().empty());
  EXPECT_TRUE(load(20012, "<Other><AmbientSounds locationId=\"20012\"/></Other>")->getSounds().empty());
  EXPECT_TRUE(load(20012, "not xml <")->getSounds().empty());
  const Rect& bounds = container->getBounds();
  EXPECT_EQ(bounds.width, 0);
  EXPECT_EQ(bounds.height, 0);
}

TEST_F(AmbientSoundTest, soundsRepeatAfterTheirLengthPlusTheSilence) {
  auto container = load(1, "<AmbientSoundContainer path=\"A/\"><AmbientSounds locationId=\"1\">"
                        "<Sound filename=\"Gull.wav\" repeatDelay=\"400\"/>"
                        "<Sound filename=\"Waves.wav\" repeatDelay=\"0\"/>"
                        "</AmbientSounds></AmbientSoundContainer>");
  for (AmbientSound* sound : container->getSounds()) sound->start();
  // The gull is due every 100 + 400 = 500 ms, the waves every 1000 + 1 = 1001 ms. Stopping at 2100
  // leaves out the gull's next start at 2500.
  run(*container, 2100);
  EXPECT_EQ(log_, (std::vector<std::string>{"0 play A/Gull.wav", "0 play A/Waves.wav", "500 play A/Gull.wav",
                                            "1000 play A/Gull.wav", "1001 play A/Waves.wav", "1500 play A/Gull.wav",
                                            "2000 play A/Gull.wav", "2002 play A/Waves.wav"}))
      << "100 ms gull + 400 ms; 1000 ms waves + 1 ms for a delay of 0";
}

TEST_F(AmbientSoundTest, stopAllHaltsAndSilencesUntilStartedAgain) {
  auto container = load(1, "<AmbientSoundContainer><AmbientSounds locationId=\"1\">"
                           "<Sound filename=\"Waves.wav\" repeatDelay=\"50\"/>"
                           "<Sound filename=\"Tick.wav\" repeatDelay=\"50\"/>"
                           "</AmbientSounds></AmbientSoundContainer>");
  for (AmbientSound* sound : container->getSounds()) sound->start();
  run(*container, 580);  // ticks at 0, 150, 300, 450 (each 100 ms long); waves since 0
  log_.clear();
  // The tick that began at 450 ended at 550, so at 580 it is in its silence; the waves would run
  // until 1000.
  container->stopAll();
  EXPECT_EQ(log_, std::vector<std::string>{"580 halt Waves.wav"}) << "only a sound still playing is halted";
  EXPECT_EQ(container->getSounds().size(), 2u);
  log_.clear();
  // Long enough to pass the starts that would have been due at 600 and 1050 without stopAll. 250
  // steps of 20 ms take the clock from 580 to 5580.
  run(*container, 5000, 20);
  EXPECT_TRUE(log_.empty());
  container->getSounds()[1]->start();
  EXPECT_EQ(log_, std::vector<std::string>{"5580 play Tick.wav"});
}

TEST_F(AmbientSoundTest, timersStandStillWhileTheSceneIsNotUpdated) {
  auto container = load(1, "<AmbientSoundContainer><AmbientSounds locationId=\"1\">"
                           "<Sound filename=\"Tick.wav\" repeatDelay=\"100\"/></AmbientSounds></AmbientSoundContainer>");
  container->getSounds()[0]->start();
  run(*container, 150);
  clock_ += 10000;  // covered: no updates
  log_.clear();
  // The period is 100 + 100 = 200 ms and 150 of them have passed: 49 more give 199, and the single
  // step after that reaches 200.
  run(*container, 49);
  EXPECT_TRUE(log_.empty());
  run(*container, 1);
  EXPECT_EQ(log_.size(), 1u) << "goes on where it was";
}

TEST_F(AmbientSoundTest, aSoundThatDidNotLoadNeverPlays) {
  auto container = load(1, "<AmbientSoundContainer><AmbientSounds locationId=\"1\">"
                           "<Sound filename=\"Missing.wav\" repeatDelay=\"0\"/></AmbientSounds></AmbientSoundContainer>");
  AmbientSound* sound = container->getSounds()[0];
  sound->start();
  // The sound stays in the list, but with a length of 0 start does not arm its repetition.
  EXPECT_FALSE(sound->isRepeating());
  run(*container, 100);
  EXPECT_TRUE(log_.empty());
}
