/*
 * Tests the catalogue of sound groups: reading it from XML, playing groups by name, and freeing
 * samples once no owner needs them. play() looks up a group, picks a member, loads it if necessary
 * and records the owner; release() drops that owner, and the last one to go frees the samples. The
 * checks look at the loaded state and channels of the sounds and ask SDL_mixer directly what is
 * playing. The catalogue is a singleton, so each test loads it afresh and destroys it afterwards.
 */
#include <gtest/gtest.h>

#include <SDL/SDL_mixer.h>

#include <cstdlib>

#include "LazySFXGroup.h"
#include "LazySFXManager.h"
#include "LazySound.h"
#include "RandomGenerator.h"
#include "TestAudio.h"

namespace {

const char* const kCatalogue = "tests/data/sound/Catalogue.xml";

class LazySFXManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mixer_.isOpen());
    catalogue_ = LazySFXManager::getSingleton();
    catalogue_->load(kCatalogue);
  }
  // Runs before the fixture's members are destroyed, so the catalogue goes away while the mixer
  // session still exists.
  void TearDown() override { LazySFXManager::destroySingleton(); }

  LazySFXGroup* group(const std::string& name) const { return catalogue_->getGroup(name); }
  // True as soon as one member is loaded, and false for a group without members.
  static bool anyLoaded(const LazySFXGroup* group) {
    for (const kge::LazySound* sound : group->getSounds()) {
      if (sound->isLoaded()) return true;
    }
    return false;
  }

  testaudio::MixerSession mixer_;
  LazySFXManager* catalogue_ = nullptr;
  // Only the addresses of these two matter, as owner identities. Equal values are fine because
  // distinct members have distinct addresses.
  const int ownerA_ = 0;
  const int ownerB_ = 0;
};

TEST_F(LazySFXManagerTest, readsGroupsInFileOrderWithThePathPrepended) {
  ASSERT_NE(nullptr, group("CLICK"));
  EXPECT_TRUE(group("CLICK")->isGlobal());
  ASSERT_EQ(1u, group("CLICK")->getSounds().size());
  EXPECT_EQ("tests/data/content/Sounds/Click.wav", group("CLICK")->getSounds()[0]->getFilePath());
  EXPECT_FALSE(group("PICK")->isGlobal());  // "global" missing
  EXPECT_FALSE(group("LOOP")->isGlobal());  // "no"

  ASSERT_NE(nullptr, group("ANY"));
  const auto& any = group("ANY")->getSounds();
  ASSERT_EQ(3u, any.size());
  EXPECT_EQ("tests/data/content/Sounds/Click.wav", any[0]->getFilePath());
  EXPECT_EQ("tests/data/content/Sounds/Hover.wav", any[1]->getFilePath());
  EXPECT_EQ("tests/data/content/Sounds/PickUp.wav", any[2]->getFilePath());
  EXPECT_TRUE(group("EMPTY")->getSounds().empty());

  EXPECT_EQ(nullptr, group("IGNORED"));  // not a sound element
  ASSERT_NE(nullptr, group(""));         // a missing name reads as empty
  // The later group of a name replaces the earlier one.
  ASSERT_NE(nullptr, group("TWICE"));
  EXPECT_TRUE(group("TWICE")->isGlobal());
  EXPECT_EQ("tests/data/content/Sounds/Hover.wav", group("TWICE")->getSounds()[0]->getFilePath());
  // TWICE counts once although the file defines it twice, and IGNORED doesn't count at all.
  EXPECT_EQ(7, catalogue_->getGroupCount());
  // Nothing is loaded before the first play.
  EXPECT_FALSE(anyLoaded(group("ANY")));
}

TEST_F(LazySFXManagerTest, unreadableFilesAddNothing) {
  // Drops the catalogue that SetUp loaded, to start from an empty one. catalogue_ dangles from
  // here on, so the test uses its own pointer.
  LazySFXManager::destroySingleton();
  LazySFXManager* empty = LazySFXManager::getSingleton();
  empty->load("tests/data/sound/NoSuchFile.xml");
  empty->load("tests/data/sound/WrongRoot.xml");
  EXPECT_EQ(0, empty->getGroupCount());
}

TEST_F(LazySFXManagerTest, theSampleContentCatalogueLoads) {
  LazySFXManager::destroySingleton();
  LazySFXManager* content = LazySFXManager::getSingleton();
  content->load("tests/data/content/Config/Sfx.xml");
  ASSERT_GT(content->getGroupCount(), 0);
  for (const char* name : {"CLICK", "HOVER", "PICK_UP", "ITEM_FOUND"}) {
    SCOPED_TRACE(name);
    LazySFXGroup* found = content->getGroup(name);
    ASSERT_NE(nullptr, found);
    for (kge::LazySound* sound : found->getSounds()) {
      // Loads without playing, which proves that each file named in the catalogue exists and can
      // be decoded.
      sound->ensureLoaded(sound->getFilePath());
      EXPECT_TRUE(sound->isLoaded()) << sound->getFilePath();
    }
  }
}

TEST_F(LazySFXManagerTest, playOfAnUnknownNameDoesNothingQuietly) {
  // Captures the output to show that an unknown name isn't even logged. Mix_Playing(-1) counts the
  // busy channels of the whole mixer.
  testing::internal::CaptureStdout();
  catalogue_->play(&ownerA_, "NO_SUCH_GROUP", 0, 0);
  catalogue_->fadeOut("NO_SUCH_GROUP", 10);
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  EXPECT_EQ(0, Mix_Playing(-1));
}

TEST_F(LazySFXManagerTest, aGroupFreesItsSamplesWhenTheLastOwnerLetsGo) {
  LazySFXGroup* pick = group("PICK");
  catalogue_->play(&ownerA_, "PICK");
  catalogue_->play(&ownerB_, "PICK");
  catalogue_->play(&ownerA_, "PICK");  // an owner is recorded once
  // Three plays by two owners give 2, since owners form a set and are not counted per play. One
  // release per owner is therefore enough, however often it played.
  EXPECT_EQ(2, pick->getOwnerCount());
  EXPECT_TRUE(anyLoaded(pick));

  catalogue_->release(&ownerA_);
  EXPECT_EQ(1, pick->getOwnerCount());
  EXPECT_TRUE(anyLoaded(pick));
  catalogue_->release(&ownerA_);  // a second release changes nothing
  EXPECT_EQ(1, pick->getOwnerCount());
  EXPECT_TRUE(anyLoaded(pick));

  catalogue_->release(&ownerB_);
  EXPECT_EQ(0, pick->getOwnerCount());
  EXPECT_FALSE(anyLoaded(pick));

  catalogue_->play(&ownerB_, "PICK");  // loads again on the next play
  EXPECT_TRUE(anyLoaded(pick));
}

TEST_F(LazySFXManagerTest, aNullOwnerIsNeverReleased) {
  LazySFXGroup* pick = group("PICK");
  catalogue_->play(&ownerA_, "PICK");
  // Releasing null must not be taken as releasing everyone: ownerA_ stays recorded and the sample
  // stays loaded.
  catalogue_->release(nullptr);
  EXPECT_EQ(1, pick->getOwnerCount());
  EXPECT_TRUE(anyLoaded(pick));
}

// A global group ignores owners in both directions. With a count that is 0 from the start, a
// release must not take it for a group whose last owner has left.
TEST_F(LazySFXManagerTest, aGlobalGroupRecordsNoOwnersAndKeepsItsSamples) {
  LazySFXGroup* click = group("CLICK");
  catalogue_->play(&ownerA_, "CLICK");
  EXPECT_EQ(0, click->getOwnerCount());
  catalogue_->release(&ownerA_);
  catalogue_->release(&ownerB_);
  EXPECT_TRUE(anyLoaded(click));
}

TEST_F(LazySFXManagerTest, aRandomGroupPlaysTheMemberTheSharedGeneratorPicks) {
  // If the generator were first created inside play(), its own seeding would overwrite the seed
  // set below and the prediction would fail.
  RandomGenerator::getSingleton();  // seeds once on first use; reseed below
  LazySFXGroup* any = group("ANY");
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    std::srand(seed);
    // Predicts the choice by drawing the same number first, then reseeds so that play() draws it
    // again. This holds only while play() takes exactly one number, modulo the group's size,
    // before anything else uses rand().
    const int expected = std::rand() % 3;
    std::srand(seed);
    catalogue_->play(&ownerA_, "ANY");
    // Only the chosen member may be loaded; the others stay untouched until they are picked.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(i == expected, any->getSounds()[i]->isLoaded());
    EXPECT_TRUE(any->getSounds()[expected]->isPlaying());
    Mix_HaltChannel(-1);
    // Frees the sample again, or the next seed would find members loaded by this one.
    catalogue_->release(&ownerA_);
    EXPECT_FALSE(anyLoaded(any));
  }
}

TEST_F(LazySFXManagerTest, aGroupWithoutMembersNeverPlays) {
  catalogue_->play(&ownerA_, "EMPTY");
  // No owner is recorded either, so a group that can't play leaves nothing to release.
  EXPECT_EQ(0, group("EMPTY")->getOwnerCount());
  EXPECT_EQ(0, Mix_Playing(-1));
}

TEST_F(LazySFXManagerTest, fadeInLoopOrPlayOnceFollowTheArguments) {
  // The last two arguments are the loop count and the fade-in time in milliseconds. A time of 0,
  // as used below, starts at full volume without a fade.
  catalogue_->play(&ownerA_, "PICK", 0, 500);
  kge::LazySound* pick = group("PICK")->getSounds()[0];
  ASSERT_NE(-1, pick->getChannel());
  EXPECT_EQ(MIX_FADING_IN, Mix_FadingChannel(pick->getChannel()));

  catalogue_->play(&ownerA_, "LOOP", -1, 0);  // the click, endlessly
  kge::LazySound* loop = group("LOOP")->getSounds()[0];
  catalogue_->play(&ownerA_, "TWICE", 0, 0);  // the hover blip, once
  kge::LazySound* once = group("TWICE")->getSounds()[0];
  EXPECT_EQ(MIX_NO_FADING, Mix_FadingChannel(loop->getChannel()));
  ASSERT_TRUE(once->isPlaying());
  // The blip is three times as long as the click: once it has ended the click must have
  // started over.
  EXPECT_TRUE(testaudio::waitFor([&] { return !once->isPlaying(); }));
  EXPECT_TRUE(loop->isPlaying());
}

TEST_F(LazySFXManagerTest, fadeOutLoadsNeverPlayedSoundsAndFindsNothingPlaying) {
  LazySFXGroup* any = group("ANY");
  // Nothing has been played, yet fadeOut loads every member. None of them has a channel, so there
  // is nothing to fade.
  catalogue_->fadeOut("ANY", 100);
  for (const kge::LazySound* sound : any->getSounds()) {
    EXPECT_TRUE(sound->isLoaded());
    EXPECT_EQ(-1, sound->getChannel());
  }
  EXPECT_EQ(0, Mix_Playing(-1));
}

TEST_F(LazySFXManagerTest, fadeOutFadesThePlayingMember) {
  catalogue_->play(&ownerA_, "LOOP", -1, 0);
  kge::LazySound* loop = group("LOOP")->getSounds()[0];
  // Has to be read before the fade-out, because the sound forgets its channel then, although the
  // mixer is still fading it.
  const int channel = loop->getChannel();
  ASSERT_NE(-1, channel);
  catalogue_->fadeOut("LOOP", 100);
  EXPECT_EQ(MIX_FADING_OUT, Mix_FadingChannel(channel));
  EXPECT_EQ(-1, loop->getChannel());
}

}  // namespace
