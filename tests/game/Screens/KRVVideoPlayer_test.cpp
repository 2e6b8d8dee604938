/*
 * Checks which screen replaces the intro or outro video and where the player gets its next
 * location and its size. Where the following screen matters, the tests configure a player through
 * readExtraConfig, push it on the app's screen stack and call onLeaveFinished directly with an
 * exit code, so no video has to run. The screen then on top of the stack shows the choice made.
 * The player has left the stack after that call, so later checks rely on the app and the test
 * case, not on the player.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>

#include "Menus/CreditsScreen.h"
#include "Menus/MainMenu.h"
#include "MouseEvent.h"
#include "../Menus/MenuTestApp.h"
#include "PlayerProfiles/Profile.h"
#include "Screens/KRVVideoPlayer.h"

namespace {

// Where the intro or outro leads once it has ended (0) or been skipped (100). The video
// itself is never set up: it would be only after the fade-in.
class KRVVideoPlayerTest : public MenuTestApp {
 protected:
  KRVVideoPlayer* showWithNext(int nextLocationId) {
    auto* player = new KRVVideoPlayer("Content/Config/IntroVideo.xml");
    TiXmlElement root("VideoPlayer");
    // With -1 the attribute is left out, so the player's own default applies; the table test
    // expects that default to be -1 too.
    if (nextLocationId != -1) root.SetAttribute("nextLocationId", nextLocationId);
    player->readExtraConfig(&root);
    app()->pushScreen(player);
    return player;
  }
};

TEST_F(KRVVideoPlayerTest, theNextScreenFollowsFromTheNextLocationAndHowTheVideoEnded) {
  enum Next { MENU_FIRST_SHOW, MENU, CREDITS, LOCATION };
  struct Case {
    int nextLocationId;
    int exitCode;
    Next next;
  };
  const Case cases[] = {
      {-1, KRVVideoPlayer::EXIT_ENDED, MENU_FIRST_SHOW}, {-1, KRVVideoPlayer::EXIT_SKIPPED, MENU},
      {KRVVideoPlayer::kCreditsLocationId, KRVVideoPlayer::EXIT_ENDED, CREDITS},
      {KRVVideoPlayer::kCreditsLocationId, KRVVideoPlayer::EXIT_SKIPPED, CREDITS},
      {20012, KRVVideoPlayer::EXIT_SKIPPED, LOCATION},   {77, KRVVideoPlayer::EXIT_ENDED, MENU_FIRST_SHOW},
      {4242, KRVVideoPlayer::EXIT_ENDED, MENU},  // made, but no screen
  };
  for (const Case& c : cases) {
    // Each case starts from an empty stack; otherwise the screen left by the case before would
    // break the count of one below.
    clearStack();
    KRVVideoPlayer* player = showWithNext(c.nextLocationId);
    EXPECT_EQ(player->getNextLocationId(), c.nextLocationId);
    AssertCapture quiet;
    player->onLeaveFinished(c.exitCode);
    const std::string what = "next " + std::to_string(c.nextLocationId) + " exit " + std::to_string(c.exitCode);
    ASSERT_EQ(app()->getScreens().size(), 1u) << what << ": the video has gone, one screen follows";
    switch (c.next) {
      case MENU_FIRST_SHOW:
      case MENU:
        ASSERT_NE(top<MainMenu>(), nullptr) << what;
        // Both menu outcomes share this branch and differ in the flag: without a next location, an
        // ended video gives the first show and a skipped one does not.
        EXPECT_EQ(top<MainMenu>()->isFirstShow(), c.next == MENU_FIRST_SHOW) << what;
        break;
      case CREDITS:
        ASSERT_NE(top<CreditsScreen>(), nullptr) << what;
        EXPECT_TRUE(top<CreditsScreen>()->isMainMenuAfter()) << what << ": the main menu comes after the credits";
        break;
      case LOCATION:
        ASSERT_NE(top<StubLocationScreen>(), nullptr) << what;
        EXPECT_EQ(top<StubLocationScreen>()->getId(), c.nextLocationId) << what;
        break;
    }
  }
}

TEST_F(KRVVideoPlayerTest, aJourneyLocationIsFilledFromTheCurrentProfile) {
  {
    // The inner block ends this capture before the next one begins.
    AssertCapture quiet;
    PlayerProfiles::getSingleton()->addProfile("Ann");
    PlayerProfiles::getSingleton()->setCurrentProfile(0);
  }
  KRVVideoPlayer* player = showWithNext(20012);
  AssertCapture quiet;
  player->onLeaveFinished(KRVVideoPlayer::EXIT_ENDED);
  ASSERT_NE(top<StubLocationScreen>(), nullptr);
  EXPECT_EQ(top<StubLocationScreen>()->restored, 1) << "restored from the profile's restore point";
}

TEST_F(KRVVideoPlayerTest, theFileDecidesTheNextLocationAndTheWindowTheSize) {
  KRVVideoPlayer player("Content/Config/OutroVideo.xml");
  TiXmlDocument document;
  ASSERT_TRUE(document.LoadFile("Content/Config/OutroVideo.xml"));
  player.readExtraConfig(document.RootElement());
  EXPECT_EQ(player.getNextLocationId(), KRVVideoPlayer::kCreditsLocationId);
  EXPECT_FLOAT_EQ(player.getRenderWidth(), static_cast<float>(app()->getWidth()));
  EXPECT_FLOAT_EQ(player.getRenderHeight(), static_cast<float>(app()->getHeight()));
}

TEST_F(KRVVideoPlayerTest, afterTheOutroTheCreditsLeadToTheMainMenu) {
  KRVVideoPlayer* player = showWithNext(KRVVideoPlayer::kCreditsLocationId);
  AssertCapture quiet;
  player->onLeaveFinished(KRVVideoPlayer::EXIT_ENDED);
  CreditsScreen* credits = top<CreditsScreen>();
  ASSERT_NE(credits, nullptr);
  step(20);
  MouseEvent click;
  credits->onMouseUp(&click);
  step(20);
  // From here on credits must not be used: the stack holds just the main menu.
  ASSERT_NE(top<MainMenu>(), nullptr);
  EXPECT_FALSE(top<MainMenu>()->isFirstShow());
  EXPECT_EQ(app()->getScreens().size(), 1u);
}

}  // namespace
