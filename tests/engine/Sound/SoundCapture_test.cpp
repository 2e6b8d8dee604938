#include <gtest/gtest.h>

#include <SDL/SDL_mixer.h>

#include "LazySFXGroup.h"
#include "LazySFXManager.h"
#include "LazySound.h"
#include "TestAudio.h"

namespace {

// With the disk audio driver the mixed output lands in a file: a played effect must leave
// sound in it, not just a channel number.
TEST(SoundCapture, aPlayedEffectReachesTheDevice) {
  const std::string capture = testaudio::outputDir() + "/effect.raw";
  {
    testaudio::MixerSession mixer("disk", capture);
    ASSERT_TRUE(mixer.isOpen());
    LazySFXManager* catalogue = LazySFXManager::getSingleton();
    catalogue->load("tests/data/content/Config/Sfx.xml");
    const int owner = 0;
    catalogue->play(&owner, "PICK_UP");
    kge::LazySound* sound = catalogue->getGroup("PICK_UP")->getSounds()[0];
    ASSERT_TRUE(sound->isPlaying());
    EXPECT_TRUE(testaudio::waitFor([&] { return !sound->isPlaying(); }));
    // Let the device write the last buffers out.
    SDL_Delay(60);
    LazySFXManager::destroySingleton();
  }
  const std::vector<int16_t> samples = testaudio::readRawSamples(capture);
  ASSERT_GT(samples.size(), 44100u / 4);  // at least the length of the effect
  EXPECT_GT(testaudio::peak(samples), 8000);  // the pick-up peaks near half scale
}

}  // namespace
