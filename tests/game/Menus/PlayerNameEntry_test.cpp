/*
 * Tests the screen on which a player types a profile name, from the character and key filters up
 * to the finished entry. Key events are handed straight to the entry, and the result is read from
 * its text input, its OK button, the notice for taken names and the string it was given to fill.
 * That string receives the name on a confirmed Enter, while a cancel leaves it alone. Whether a
 * Cancel button exists depends on the profiles present when the entry opens, so tests add profiles
 * first.
 */
#include <gtest/gtest.h>

#include <SDL/SDL_keysym.h>

#include <string>

#include "ConfigFile.h"
#include "KeyEvent.h"
#include "LabelManager.h"
#include "Menus/PlayerNameEntry.h"
#include "MenuTestApp.h"
#include "Widgets/Button.h"
#include "Widgets/TextInputWidget.h"
#include "Widgets/TextLabelEx.h"

namespace {

class PlayerNameEntryTest : public MenuTestApp {
 protected:
  // Shows a name entry on the container and lets it enter.
  PlayerNameEntry* open(bool newProfile) {
    // The entry writes into name_, so name_ has to outlive it. TearDown empties the screen stack
    // before the fixture's members are destroyed, which keeps that order even when a test leaves
    // the entry open.
    auto* entry = new PlayerNameEntry(&name_, newProfile);
    app()->pushScreen(entry);
    step(20);
    return entry;
  }
  // Key and character are passed separately because the entry filters on both: Shift with the 7
  // key is key '7' but may carry the character '/'.
  static void press(PlayerNameEntry* entry, int key, unsigned char character, int modifiers = KMOD_NONE) {
    KeyEvent event;
    event.key = key;
    event.modifiers = modifiers;
    event.unicode = character;
    event.character = character;
    event.type = KeyEvent::KEY_DOWN;
    entry->onKeyEvent(&event);
  }
  static void type(PlayerNameEntry* entry, const std::string& text) {
    // SDL names letter keys by their lower-case code, so 'A' is sent as key 'a' with character
    // 'A'. The casts to unsigned char keep characters above 127 from turning negative, which
    // std::tolower does not accept.
    for (char c : text) press(entry, std::tolower(static_cast<unsigned char>(c)), static_cast<unsigned char>(c));
  }
  std::string name_;
};

TEST(PlayerNameCharacters, onlyAsciiLettersAndDigitsMayBeInAName) {
  struct Case {
    unsigned char character;
    bool accepted;
  };
  // 0xE9 and 0xC4 are letters in Latin-1, so a check that followed the locale could let them
  // through; the name must refuse them.
  const Case cases[] = {{'a', true}, {'Z', true}, {'0', true}, {'9', true}, {' ', false}, {'!', false},
                        {'/', false}, {'"', false}, {'\\', false}, {':', false}, {'.', false}, {'@', false},
                        {'-', false}, {0xE9, false}, {0xC4, false}, {0, false}, {13, false}};
  for (const Case& c : cases)
    EXPECT_EQ(PlayerNameEntry::isNameCharacter(c.character), c.accepted) << "character " << int(c.character);
}

TEST(PlayerNameKeys, onlyEditingKeysAndLetterOrDigitKeysAreHandled) {
  // 8, 13 and 127 are Backspace, Return and Delete.
  const int handled[] = {8, 13, 127, 'a', 'z', '0', '9'};
  const int dropped[] = {' ', '-', '/', 27, SDLK_LEFT, SDLK_HOME, SDLK_F8, 300, -1};
  for (int key : handled) EXPECT_TRUE(PlayerNameEntry::isHandledKey(key)) << key;
  for (int key : dropped) EXPECT_FALSE(PlayerNameEntry::isHandledKey(key)) << key;
}

// What a key types depends on the layout and the modifiers: the filter looks at the
// character, so a letter or digit key never smuggles punctuation into a file name.
TEST_F(PlayerNameEntryTest, shiftAndAltGrCharactersNeverReachTheName) {
  struct Case {
    int key;
    int modifiers;
    unsigned char character;
    const char* text;
  };
  // The 7 key appears twice: plain it types "7", with Shift it carries '/' and must leave the text
  // empty. The key is a handled one in both, so the character has to decide.
  const Case cases[] = {
      {SDLK_a, KMOD_LSHIFT, 'A', "A"},     {SDLK_b, KMOD_NONE, 'b', "b"},     {SDLK_7, KMOD_NONE, '7', "7"},
      {SDLK_1, KMOD_LSHIFT, '!', ""},      {SDLK_7, KMOD_LSHIFT, '/', ""},    {SDLK_2, KMOD_LSHIFT, '"', ""},
      {SDLK_q, KMOD_MODE, '@', ""},        {SDLK_e, KMOD_MODE, 0xE9, ""},     {SDLK_SPACE, KMOD_NONE, ' ', ""},
      {SDLK_MINUS, KMOD_NONE, '-', ""},    {SDLK_PERIOD, KMOD_NONE, '.', ""},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh entry over an empty container, otherwise text from the case before
    // could show up in this one.
    clearStack();
    name_.clear();
    PlayerNameEntry* entry = open(true);
    press(entry, c.key, c.character, c.modifiers);
    EXPECT_EQ(entry->getTextInput()->getText(), c.text) << "key " << c.key << " character " << int(c.character);
  }
}

TEST_F(PlayerNameEntryTest, theNameIsCheckedAgainstThePlaceholderAndTakenNames) {
  PlayerProfiles::getSingleton()->addProfile("Ann");
  // Taken from the game's own labels, so the test follows the text when it is reworded.
  const std::string placeholder = app()->getGameMessages()->getLabel("ENTER_YOUR_NAME");
  struct Case {
    std::string text;
    bool newProfile;
    int result;
  };
  // Names are compared without regard to case, so "aNN" clashes with "Ann". A clash is NAME_TAKEN
  // for a new profile but NAME_REFUSED when renaming, and "Anna" is free because the whole name
  // has to match.
  const Case cases[] = {
      {"", true, PlayerNameEntry::NAME_REFUSED},         {placeholder, true, PlayerNameEntry::NAME_REFUSED},
      {"Bob", true, PlayerNameEntry::NAME_VALID},        {"Ann", true, PlayerNameEntry::NAME_TAKEN},
      {"aNN", true, PlayerNameEntry::NAME_TAKEN},        {"Ann", false, PlayerNameEntry::NAME_REFUSED},
      {"ANN", false, PlayerNameEntry::NAME_REFUSED},     {"Anna", false, PlayerNameEntry::NAME_VALID},
  };
  for (const Case& c : cases) {
    // validateName needs no shown screen, so the entry is not pushed here.
    PlayerNameEntry entry(&name_, c.newProfile);
    EXPECT_EQ(entry.validateName(c.text), c.result) << '"' << c.text << "\" new=" << c.newProfile;
  }
}

TEST_F(PlayerNameEntryTest, withoutProfilesThereIsNoCancelAndOkWaitsForAValidName) {
  PlayerNameEntry* entry = open(true);
  EXPECT_EQ(entry->getCancelButton(), nullptr);
  ASSERT_NE(entry->getOkButton(), nullptr);
  EXPECT_FALSE(entry->getOkButton()->isEnabled());
  // The text is still empty and OK disabled, so Enter must not close the entry.
  press(entry, SDLK_RETURN, 13);
  EXPECT_EQ(top<PlayerNameEntry>(), entry) << "Enter with OK disabled only reaches the text input";
  type(entry, "Ann");
  EXPECT_TRUE(entry->getOkButton()->isEnabled());
  press(entry, SDLK_RETURN, 13);
  // The name is in the container as soon as Enter is handled, before the zoom-out has run.
  EXPECT_EQ(name_, "Ann");
  step(30);
  EXPECT_EQ(app()->topScreen(), nullptr) << "the entry pops itself after its zoom-out";
}

TEST_F(PlayerNameEntryTest, aTakenNameShowsTheNoticeUntilTheNextEdit) {
  PlayerProfiles::getSingleton()->addProfile("Ann");
  PlayerNameEntry* entry = open(true);
  ASSERT_NE(entry->getCancelButton(), nullptr) << "with a profile the entry can be cancelled";
  type(entry, "ann");
  EXPECT_FALSE(entry->getOkButton()->isEnabled());
  // The notice is shown and hidden through its text alpha: 255 is visible, 0 is not.
  EXPECT_EQ(entry->getNameTakenNotice()->getTextColor().a, 255);
  press(entry, SDLK_BACKSPACE, 8);
  EXPECT_EQ(entry->getNameTakenNotice()->getTextColor().a, 0);
  EXPECT_TRUE(entry->getOkButton()->isEnabled()) << "\"an\" is free";
}

TEST_F(PlayerNameEntryTest, renamingStartsWithTheNameAndCancelKeepsTheContainer) {
  PlayerProfiles::getSingleton()->addProfile("Ann");
  name_ = "Ann";
  PlayerNameEntry* entry = open(false);
  EXPECT_EQ(entry->getTextInput()->getText(), "Ann");
  // validateName would refuse "Ann" for a rename while that profile exists, so OK is enabled here
  // just because no edit has triggered the check.
  EXPECT_TRUE(entry->getOkButton()->isEnabled()) << "no check before the first edit";
  // The text is now "Annx"; cancelling must leave that in the input and not in name_.
  type(entry, "x");
  entry->onButton(PlayerNameEntry::BUTTON_CANCEL, kge::ButtonListener::RELEASED);
  EXPECT_EQ(name_, "Ann");
}

TEST_F(PlayerNameEntryTest, theNameStopsAtItsConfiguredLength) {
  PlayerNameEntry* entry = open(true);
  // 26 letters, so the configured length has to be below 26 for the cut to show. A missing
  // parameter gives -1, which as size_t is huge and fails the comparison.
  type(entry, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(entry->getTextInput()->getText().size(),
            static_cast<size_t>(app()->getGameParameters()->getValueInt("PlayerName.Length", -1)));
}

}  // namespace
