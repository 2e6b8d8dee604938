/*
 * Drives the profiles menu through creating, renaming, deleting and selecting, and checks the
 * result in three places: the profile list in memory, the profile files in the save folder and the
 * PLAYER_PROFILES bytes of the settings file. Creating and renaming put a name entry on top of the
 * menu, and the menu acts on its result when it is uncovered again. Deleting instead goes through
 * a dialog that is one of the menu's own widgets. Since all of these are animated, the helpers run
 * frames after an input so that the next one meets a screen that is ready.
 */
#include <gtest/gtest.h>

#include <SDL/SDL_keysym.h>

#include <string>
#include <vector>

#include "KeyEvent.h"
#include "Menus/PlayerNameEntry.h"
#include "Menus/PlayerProfilesMenu.h"
#include "MenuTestApp.h"
#include "PlayerProfiles/Profile.h"
#include "Widgets/Button.h"
#include "Widgets/Dialog.h"
#include "Widgets/SimpleTextListWidget.h"

namespace {

// The profiles menu over an empty stack, driven as the player drives it: its buttons, the
// name entry's keys and the delete dialog's buttons. Closing writes the settings file.
class PlayerProfilesMenuTest : public MenuTestApp {
 protected:
  // Profiles get their ids in the order of names, so current is an index into that list. With -1
  // no profile is made current.
  void givenProfiles(const std::vector<std::string>& names, int current) {
    AssertCapture quiet;
    PlayerProfiles* profiles = PlayerProfiles::getSingleton();
    for (const std::string& name : names) profiles->addProfile(name);
    if (current >= 0) profiles->setCurrentProfile(current);
  }
  PlayerProfilesMenu* open() {
    auto* menu = new PlayerProfilesMenu();
    app()->pushScreen(menu);
    step(20);
    return menu;
  }
  // The 20 frames (320 ms) let whatever the button opened finish entering, so top() can be used
  // right after.
  static void click(PlayerProfilesMenu* menu, int button) {
    menu->onButton(button, kge::ButtonListener::RELEASED);
    step(20);
  }
  // Backspaces are sent before the text: over "Bob", typeIntoEntry("Cat", 3) first empties the
  // input and then types "Cat".
  static void typeIntoEntry(const std::string& text, int backspaces = 0) {
    PlayerNameEntry* entry = top<PlayerNameEntry>();
    // A failed ASSERT leaves this helper but not the test that called it, so the test runs on
    // after it.
    ASSERT_NE(entry, nullptr);
    KeyEvent event;
    event.type = KeyEvent::KEY_DOWN;
    for (int i = 0; i < backspaces; ++i) {
      event.key = event.character = 8;
      entry->onKeyEvent(&event);
    }
    for (char c : text) {
      event.key = std::tolower(static_cast<unsigned char>(c));
      event.character = static_cast<unsigned char>(c);
      entry->onKeyEvent(&event);
    }
  }
  static void confirmEntry() {
    KeyEvent event;
    event.type = KeyEvent::KEY_DOWN;
    event.key = event.character = 13;
    // A name entry must be on top; the result of top() is used unchecked.
    top<PlayerNameEntry>()->onKeyEvent(&event);
    step(60);  // the entry's zoom-out, then the menu's
  }
  // Returns the first dialog among the menu's widgets, or null when none is open, which the tests
  // also use to see that it has gone.
  static kge::Dialog* deleteDialog(PlayerProfilesMenu* menu) {
    for (Widget* widget : menu->getWidgets())
      if (auto* dialog = dynamic_cast<kge::Dialog*>(widget)) return dialog;
    return nullptr;
  }
  static std::vector<std::string> names() {
    std::vector<std::string> out;
    PlayerProfiles* profiles = PlayerProfiles::getSingleton();
    // In id order, so the position in the result is the profile's id.
    for (int i = 0; i < profiles->getProfileCount(); ++i) out.push_back(profiles->getProfile(i)->getName());
    return out;
  }
};

TEST_F(PlayerProfilesMenuTest, creatingAddsTheProfileMakesItCurrentAndCloses) {
  givenProfiles({"Ann"}, 0);
  PlayerProfilesMenu* menu = open();
  EXPECT_EQ(menu->getList()->getSelected(), 0) << "the current profile is selected";
  click(menu, PlayerProfilesMenu::BUTTON_CREATE);
  typeIntoEntry("Bob");
  confirmEntry();
  // The single Enter in the name entry closes both screens: first the entry, then the menu without
  // a click on OK.
  EXPECT_EQ(app()->topScreen(), nullptr) << "the menu closes as if OK had been clicked";
  EXPECT_EQ(names(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(PlayerProfiles::getSingleton()->getCurrentProfileId(), 1);
  EXPECT_TRUE(exists("Bob")) << "the new current profile has its file";
  // 18 bytes: the count 2 in four bytes, a two-byte length 3 with "Ann", the same with "Bob", and
  // the current index 1 in four bytes.
  EXPECT_EQ(profilesEntry(), profilesBytes({"Ann", "Bob"}, 1));
}

TEST_F(PlayerProfilesMenuTest, aSecondUncoveringAddsNoSecondProfile) {
  givenProfiles({"Ann"}, 0);
  PlayerProfilesMenu* menu = open();
  click(menu, PlayerProfilesMenu::BUTTON_CREATE);
  typeIntoEntry("Bob");
  KeyEvent enter;
  enter.type = KeyEvent::KEY_DOWN;
  enter.key = enter.character = 13;
  top<PlayerNameEntry>()->onKeyEvent(&enter);
  // 25 frames are 400 ms: long enough for the entry to leave, short enough for the menu to be
  // still there, which the next line asserts.
  step(25);  // the entry has popped; the menu is zooming out
  ASSERT_EQ(app()->topScreen(), menu);
  // The menu was uncovered once when the entry popped and has already added "Bob". A second call
  // must not take the same name again.
  menu->onUncovered(app());  // as when a pause screen pops over the zoom-out
  step(40);
  EXPECT_EQ(names(), (std::vector<std::string>{"Ann", "Bob"}));
}

TEST_F(PlayerProfilesMenuTest, cancellingACreateClosesWithTheSelectionCurrent) {
  givenProfiles({"Ann", "Bob"}, 0);
  PlayerProfilesMenu* menu = open();
  // Moves the selection from row 0 to row 1, so that the row made current at the end differs from
  // the one current at the start.
  click(menu, PlayerProfilesMenu::BUTTON_DOWN);
  click(menu, PlayerProfilesMenu::BUTTON_CREATE);
  PlayerNameEntry* entry = top<PlayerNameEntry>();
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(entry->getCancelButton(), nullptr);
  typeIntoEntry("Cid");
  // "Cid" has been typed but not confirmed, so no profile may come of it.
  entry->onButton(PlayerNameEntry::BUTTON_CANCEL, kge::ButtonListener::RELEASED);
  step(60);
  EXPECT_EQ(app()->topScreen(), nullptr);
  EXPECT_EQ(names(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(profilesEntry(), profilesBytes({"Ann", "Bob"}, 1)) << "the selected row became current";
}

TEST_F(PlayerProfilesMenuTest, renamingMovesTheFileToTheNewName) {
  givenProfiles({"Ann", "Bob"}, 1);
  PlayerProfilesMenu* menu = open();
  // Without this check the later absence of "Bob" would not show that the rename removed the file.
  ASSERT_TRUE(exists("Bob"));
  // Row 1 is selected because profile 1 is current, so the rename applies to "Bob".
  click(menu, PlayerProfilesMenu::BUTTON_RENAME);
  typeIntoEntry("Cat", 3);
  confirmEntry();
  EXPECT_EQ(names(), (std::vector<std::string>{"Ann", "Cat"}));
  EXPECT_TRUE(exists("Cat"));
  EXPECT_FALSE(exists("Bob"));
  EXPECT_EQ(profilesEntry(), profilesBytes({"Ann", "Cat"}, 1));
}

TEST_F(PlayerProfilesMenuTest, deletingAfterConfirmationRemovesTheProfileAndItsFile) {
  givenProfiles({"Ann", "Bob"}, 1);
  PlayerProfilesMenu* menu = open();
  click(menu, PlayerProfilesMenu::BUTTON_DELETE);
  kge::Dialog* dialog = deleteDialog(menu);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), PlayerProfilesMenu::kDeleteDialogId);
  step(30);  // open animation
  // The dialog is sent PRESSED, whereas the buttons of the menu and the name entry are sent
  // RELEASED.
  dialog->onButton(PlayerProfilesMenu::kDeleteConfirmButton, kge::ButtonListener::PRESSED);
  step(30);  // close animation, then the dialog tells the menu
  EXPECT_EQ(names(), (std::vector<std::string>{"Ann"}));
  EXPECT_FALSE(exists("Bob"));
  // The menu stays open after a delete, so for a while there may be profiles but no current one;
  // callers of getCurrentProfile have to expect null.
  EXPECT_EQ(PlayerProfiles::getSingleton()->getCurrentProfile(), nullptr)
      << "deleting the current profile leaves none until OK";
  click(menu, PlayerProfilesMenu::BUTTON_OK);
  step(30);
  EXPECT_EQ(app()->topScreen(), nullptr);
  EXPECT_EQ(profilesEntry(), profilesBytes({"Ann"}, 0)) << "the row left selected became current";
}

TEST_F(PlayerProfilesMenuTest, anyOtherDialogButtonOnlyClosesTheDialog) {
  givenProfiles({"Ann", "Bob"}, 1);
  PlayerProfilesMenu* menu = open();
  click(menu, PlayerProfilesMenu::BUTTON_DELETE);
  step(30);
  // An id other than kDeleteConfirmButton, so the dialog closes and the profile stays.
  deleteDialog(menu)->onButton(103, kge::ButtonListener::PRESSED);
  step(30);
  EXPECT_EQ(names(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_TRUE(exists("Bob"));
  EXPECT_EQ(deleteDialog(menu), nullptr) << "the dialog took itself off the screen";
}

TEST_F(PlayerProfilesMenuTest, deletingTheLastProfileAsksForANewName) {
  givenProfiles({"Ann"}, 0);
  PlayerProfilesMenu* menu = open();
  click(menu, PlayerProfilesMenu::BUTTON_DELETE);
  step(30);
  deleteDialog(menu)->onButton(PlayerProfilesMenu::kDeleteConfirmButton, kge::ButtonListener::PRESSED);
  step(30);
  // With no profile left, the menu opens the name entry by itself; no click on Create is needed.
  EXPECT_EQ(PlayerProfiles::getSingleton()->getProfileCount(), 0);
  EXPECT_FALSE(exists("Ann"));
  PlayerNameEntry* entry = top<PlayerNameEntry>();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->getCancelButton(), nullptr) << "the only way on is a new name";
  typeIntoEntry("Dan");
  confirmEntry();
  // "Dan" is the first profile of an emptied list and so gets id 0, the index in the bytes below.
  EXPECT_EQ(names(), (std::vector<std::string>{"Dan"}));
  EXPECT_EQ(profilesEntry(), profilesBytes({"Dan"}, 0));
}

TEST_F(PlayerProfilesMenuTest, theArrowsMoveTheSelectionWithinTheList) {
  // No profile is made current, so nothing is selected and there is no row to rename or delete.
  givenProfiles({"Ann", "Bob", "Cat"}, -1);
  PlayerProfilesMenu* menu = open();
  EXPECT_EQ(menu->getList()->getSelected(), -1);
  EXPECT_FALSE(menu->getButton(PlayerProfilesMenu::BUTTON_RENAME)->isEnabled());
  struct Step {
    int button;
    int selected;
  };
  // From no selection, Down goes to row 0. Up at row 0 and Down at row 2 stay where they are, so
  // the list does not wrap round.
  const Step steps[] = {{PlayerProfilesMenu::BUTTON_DOWN, 0}, {PlayerProfilesMenu::BUTTON_UP, 0},
                        {PlayerProfilesMenu::BUTTON_DOWN, 1}, {PlayerProfilesMenu::BUTTON_DOWN, 2},
                        {PlayerProfilesMenu::BUTTON_DOWN, 2}, {PlayerProfilesMenu::BUTTON_UP, 1}};
  for (const Step& s : steps) {
    click(menu, s.button);
    EXPECT_EQ(menu->getList()->getSelected(), s.selected);
  }
  EXPECT_TRUE(menu->getButton(PlayerProfilesMenu::BUTTON_RENAME)->isEnabled());
  EXPECT_TRUE(menu->getButton(PlayerProfilesMenu::BUTTON_DELETE)->isEnabled());
}

}  // namespace
