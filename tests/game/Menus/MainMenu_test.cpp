/*
 * Checks the main menu against the profile list and the screen stack. MenuTestApp supplies the
 * application, the save folder and stub location screens; a test prepares PlayerProfiles, shows
 * the menu until its fade-in has ended, then triggers a button, the end of leaving or an
 * uncovering, and looks at which screen is on top. PlayerProfiles and JourneyManager are
 * singletons shared by the tests, so their state has to be reset wherever one test runs several
 * cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "ApplicationConfig.h"
#include "Font.h"
#include "LabelManager.h"
#include "Menus/MainMenu.h"
#include "Menus/PlayerNameEntry.h"
#include "Menus/PlayerProfilesMenu.h"
#include "MenuTestApp.h"
#include "PlayerProfiles/Profile.h"
#include "ResourceManager.h"
#include "Widgets/TextLabel.h"

namespace {

class MainMenuTest : public MenuTestApp {
 protected:
  // A current profile, loaded (from the source save, or built fresh from the stub journey).
  Profile* makeCurrentProfile(const std::string& name) {
    // Catches reports raised while the profile is built; they are not checked here.
    AssertCapture quiet;
    PlayerProfiles* profiles = PlayerProfiles::getSingleton();
    profiles->addProfile(name);
    // A new profile is appended to the list, so the last index is the one just added.
    profiles->setCurrentProfile(profiles->getProfileCount() - 1);
    return profiles->getCurrentProfile();
  }
  MainMenu* showMenu() {
    auto* menu = new MainMenu(false);
    AssertCapture quiet;
    app()->pushScreen(menu);
    // Long enough for the fade-in to end; without a profile this is also the moment the name entry
    // opens on top.
    step(25);
    return menu;
  }
};

TEST(WelcomeLine, theWholeLineIsCentredWithTenPixelsBeforeTheName) {
  struct Case {
    int screen, welcome, name, x;
  };
  // The x is half of what the screen width leaves after welcome, gap and name: (1366 - 100 - 10 -
  // 40) / 2 = 608. The second case has an odd remainder, 873, and is cut to 436; the last line is
  // wider than the screen and starts at -30.
  const Case cases[] = {{1366, 100, 40, 608}, {1024, 101, 40, 436}, {800, 0, 0, 395}, {200, 150, 100, -30}};
  for (const Case& c : cases)
    EXPECT_EQ(MainMenu::welcomeLineX(c.screen, c.welcome, c.name), c.x)
        << c.screen << " " << c.welcome << " " << c.name;
}

TEST_F(MainMenuTest, theWelcomeLineShowsTheCurrentPlayer) {
  makeCurrentProfile("Ann");
  MainMenu* menu = showMenu();
  Font* font = app()->getResourceManager()->getFont("FONT_CENT_SCHOOL_26");
  ASSERT_NE(font, nullptr);
  const std::string welcome = app()->getGameMessages()->getLabel("WELCOME");
  EXPECT_EQ(menu->getWelcomeLabel()->getText(), welcome);
  EXPECT_EQ(menu->getNameLabel()->getText(), "Ann");
  const Rect& w = menu->getWelcomeLabel()->getBounds();
  const Rect& n = menu->getNameLabel()->getBounds();
  const int width = ApplicationConfig::getSingleton()->getWidth();
  EXPECT_EQ(w.x, MainMenu::welcomeLineX(width, font->getTextWidth(welcome), font->getTextWidth("Ann")));
  EXPECT_EQ(n.x, w.x + font->getTextWidth(welcome) + MainMenu::kWelcomeGap);
  EXPECT_EQ(n.y, w.y);
  EXPECT_EQ(w.y, ApplicationConfig::getSingleton()->getOffsetY() + menu->getWelcomeLineY());
}

TEST_F(MainMenuTest, playAndTheChaptersEnterTheProfilesLocation) {
  struct Case {
    int exitCode;
    bool startedAfter;
  };
  // Of these codes just 5 marks the profile as started; 6 to 9 enter the location and leave that
  // flag alone.
  const Case cases[] = {{5, true}, {6, false}, {7, false}, {8, false}, {9, false}};
  for (const Case& c : cases) {
    clearStack();
    PlayerProfiles::getSingleton()->reset();
    // Each case uses the name Ann again, so a save from the case before could be loaded as an
    // already started profile. The files go as well as the list in memory.
    std::filesystem::remove_all(saveFolder());
    std::filesystem::create_directories(saveFolder());
    Profile* profile = makeCurrentProfile("Ann");
    ASSERT_NE(profile, nullptr);
    ASSERT_FALSE(profile->isStarted());
    MainMenu* menu = showMenu();
    AssertCapture quiet;
    // Called directly, which skips the leave transition; the step after it lets the change of
    // screens take effect.
    menu->onLeaveFinished(c.exitCode);
    step(1);
    auto* location = top<StubLocationScreen>();
    ASSERT_NE(location, nullptr) << "exit code " << c.exitCode;
    EXPECT_EQ(location->getId(), profile->getCurrentLocationId()) << "exit code " << c.exitCode;
    EXPECT_EQ(profile->isStarted(), c.startedAfter) << "exit code " << c.exitCode;
    EXPECT_EQ(JourneyManager::getSingleton()->getRestorePoint(), profile->getRestorePoint());
    EXPECT_EQ(app()->getScreens().size(), 1u) << "the menu has gone";
  }
}

TEST_F(MainMenuTest, aLocationThatCannotBeShownBringsTheMenuBack) {
  const int locations[] = {99999, 4242};  // not in the journey; made, but no screen
  for (int id : locations) {
    clearStack();
    PlayerProfiles::getSingleton()->reset();
    Profile* profile = makeCurrentProfile("Ann");
    MainMenu* menu = showMenu();
    profile->setCurrentLocationId(id);
    AssertCapture quiet;
    // Play reads the profile's file again: give it the location to enter.
    profile->save();
    menu->onLeaveFinished(MainMenu::BUTTON_PLAY);
    MainMenu* again = top<MainMenu>();
    ASSERT_NE(again, nullptr) << "location " << id;
    EXPECT_NE(again, menu);
    EXPECT_FALSE(again->isFirstShow());
  }
}

TEST_F(MainMenuTest, playWithoutACurrentProfileOpensTheProfilesMenu) {
  PlayerProfiles::getSingleton()->addProfile("Ann");  // listed, but none current
  MainMenu* menu = showMenu();
  // The missing profile is noticed at the press itself, before leaving begins, so the menu stays
  // on the stack beneath the profiles menu.
  menu->onButton(MainMenu::BUTTON_PLAY, kge::ButtonListener::RELEASED);
  EXPECT_NE(top<PlayerProfilesMenu>(), nullptr);
  EXPECT_NE(menu->getPhase(), ScreenBase::PHASE_LEAVING);
}

TEST_F(MainMenuTest, quitRequestsTheApplicationToQuit) {
  makeCurrentProfile("Ann");
  MainMenu* menu = showMenu();
  // Set beforehand so that the check below shows that leaving turns it off again and leaves just
  // the request standing.
  app()->setQuit(true);
  menu->onLeaveFinished(MainMenu::BUTTON_QUIT);
  EXPECT_TRUE(app()->isQuitRequested());
  EXPECT_FALSE(app()->isQuitting());
  // Withdraws the request so that it does not reach the rest of the fixture's work.
  app()->setQuitRequested(false);
}

TEST_F(MainMenuTest, withoutProfilesTheMenuAsksForANameAndAddsItOnce) {
  MainMenu* menu = showMenu();
  EXPECT_NE(top<PlayerNameEntry>(), nullptr) << "the name entry opens when the fade-in ends";
  menu->pendingPlayerName() = "Ann";  // what the entry's OK leaves
  app()->popScreenNow();               // the entry goes: the menu is uncovered
  // The pending name must be used up by the first uncovering; otherwise this second one would add
  // Ann again and the count below would be 2.
  menu->onUncovered(app());            // and again, as when a pause screen pops
  EXPECT_EQ(app()->topScreen(), menu);
  ASSERT_EQ(PlayerProfiles::getSingleton()->getProfileCount(), 1);
  ASSERT_NE(PlayerProfiles::getSingleton()->getCurrentProfile(), nullptr);
  EXPECT_EQ(PlayerProfiles::getSingleton()->getCurrentProfile()->getName(), "Ann");
  EXPECT_EQ(menu->getNameLabel()->getText(), "Ann");
}

TEST_F(MainMenuTest, uncoveredWithNoProfileAtAllTheProfilesMenuOpens) {
  MainMenu* menu = showMenu();
  app()->popScreenNow();  // the name entry goes without a name
  const std::vector<GameState*>& screens = app()->getScreens();
  // From bottom to top: the menu, the profiles menu it opened on being uncovered, and the name
  // entry which that one opened in turn.
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_NE(dynamic_cast<PlayerProfilesMenu*>(screens[1]), nullptr);
  EXPECT_NE(dynamic_cast<PlayerNameEntry*>(screens[2]), nullptr) << "which asks for a name at once";
}

}  // namespace
