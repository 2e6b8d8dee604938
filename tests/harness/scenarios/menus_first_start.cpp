// A first start of the game on its own content, from an empty save folder, driven through
// the real event pump: the three logos and the intro play and a click skips each; the main menu asks for a name
// and "Ann" is typed (Shift+1 types nothing); the welcome line shows it (the game's own F8
// screenshot is kept); the options move the music slider to its end; the profiles menu
// creates "Bob", renames him "Cat" and deletes him after confirmation; the quit dialog
// ends the game. The settings and profile files then hold exactly that. The second start
// (menus_second_start) runs on the same save folder.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ApplicationConfig.h"
#include "GenericEntry.h"
#include "GameStart.h"
#include "Harness.h"
#include "Menus/MainMenu.h"
#include "Menus/OptionsMenu.h"
#include "Menus/PlayerNameEntry.h"
#include "Menus/PlayerProfilesMenu.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "SaveGame.h"
#include "Scenario.h"
#include "Screens/KRVVideoPlayer.h"
#include "Screens/QuitDialogScreen.h"
#include "Widgets/Button.h"
#include "Widgets/Dialog.h"
#include "Widgets/Slider.h"
#include "Widgets/TextLabel.h"

namespace {

using GameStart::entered;
using GameStart::top;
using GameStart::waitFor;
using GameStart::widgetOf;

// Returns the first dialog among the screen's widgets. A null screen gives null, so the result of
// a failed top<>() can be passed straight in.
kge::Dialog* dialogOf(ScreenBase* screen) {
  if (!screen) return nullptr;
  for (Widget* widget : screen->getWidgets())
    if (auto* dialog = dynamic_cast<kge::Dialog*>(widget)) return dialog;
  return nullptr;
}

// A click on the middle of a widget, in window coordinates.
bool press(Harness& harness, Widget* widget, uint32_t after = 20) {
  // A null widget sends nothing and returns false, so a lookup that failed shows up in the
  // expectations and not as a crash.
  if (!widget) return false;
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  const Rect& b = widget->getBounds();
  // Widget bounds are in the game area, while the mouse events are in window pixels. With x = 100,
  // width 50 and an offset of 10 the click lands at 100 + 25 + 10 = 135.
  const int x = b.x + b.width / 2 + config->getOffsetX();
  const int y = b.y + b.height / 2 + config->getOffsetY();
  // Time only moves on in runUntil, so the three offsets count from the same moment. With the
  // default of 20 the pointer arrives at +20, the click follows at +60 and the call returns at
  // +140, leaving the widget time to notice the pointer first.
  harness.mouseMove(harness.now() + after, x, y);
  harness.click(harness.now() + after + 40, x, y);
  harness.runUntil(harness.now() + after + 120);
  return true;
}

// The names come in index order, so comparing this list checks the number of players and their
// order too.
std::vector<std::string> names() {
  std::vector<std::string> out;
  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  for (int i = 0; i < profiles->getProfileCount(); ++i) out.push_back(profiles->getProfile(i)->getName());
  return out;
}

// A file that can't be opened gives an empty vector, which then fails the size check.
std::vector<uint8_t> read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Reads four bytes, lowest first: 64 00 00 00 (hex) gives 100. The last byte is made unsigned
// before its shift, because a value of 0x80 or more shifted by 24 would not fit a signed int.
int int32At(const std::vector<uint8_t>& bytes, size_t at) {
  // Too few bytes give -1, which no expected volume equals.
  if (bytes.size() < at + 4) return -1;
  return static_cast<int>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24);
}

// The PLAYER_PROFILES entry as the settings file must hold it.
std::vector<uint8_t> profilesBytes(const std::vector<std::string>& list, int current) {
  std::vector<uint8_t> out;
  auto int32 = [&out](int v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
  };
  // The layout is the count, then for each name its length, a zero byte and its characters, then
  // the current index. For {"Ann"} and 0 that is 01 00 00 00, 03 00, the three letters and 00 00
  // 00 00: 13 bytes.
  int32(static_cast<int>(list.size()));
  for (const std::string& name : list) {
    // Only one byte of the length is kept, so names given here must be shorter than 256
    // characters.
    out.push_back(static_cast<uint8_t>(name.size()));
    out.push_back(0);
    out.insert(out.end(), name.begin(), name.end());
  }
  int32(current);
  return out;
}

}  // namespace

KGE_HARNESS_GAME_SCENARIO(menus_first_start) {
  SDLGameApp& app = harness.app();
  // Names are appended to this directly (folder + "Cat"), so it has to end with a separator.
  const std::string folder = g_gameApp->getSaveDirectory();
  // The studio's picture, the engine's animation and the publisher's clip, a picture of
  // each kept; a click takes each away.
  const std::vector<std::string> logos = GameStart::skipLogos(harness, true);
  harness.expect(logos == std::vector<std::string>{"IMAGE", "ANIMATION", "VIDEO"},
                 "the three logos come first, in their order");
  harness.expect(waitFor(harness, [&] { return entered<KRVVideoPlayer>(harness) != nullptr; }),
                 "without a player the intro video comes first");
  // This only schedules the click 100 ms ahead; the frames run by the next waitFor deliver it.
  harness.click(harness.now() + 100, 400, 300);
  harness.expect(waitFor(harness, [&] { return entered<PlayerNameEntry>(harness) != nullptr; }),
                 "the skipped intro leads to the main menu, which asks for a name");
  harness.runUntil(harness.now() + 300);
  harness.expect(top<PlayerNameEntry>(harness) && !top<PlayerNameEntry>(harness)->getCancelButton(),
                 "without any player there is no cancel");

  GameStart::typeText(harness, "An");
  // Sent in the middle of the name, so that an accepted '!' would give "An!n" and fail the
  // comparison.
  harness.keyPress(harness.now() + 20, SDLK_1, KMOD_LSHIFT, '!');
  harness.runUntil(harness.now() + 80);
  GameStart::typeText(harness, "n");
  GameStart::pressEnter(harness);
  harness.runUntil(harness.now() + 1000);
  // Kept for the whole scenario: later checks compare the top screen with this pointer, to see
  // that the same menu comes back and not a new one.
  MainMenu* menu = top<MainMenu>(harness);
  harness.expect(names() == std::vector<std::string>{"Ann"} && PlayerProfiles::getSingleton()->getCurrentProfileId() == 0,
                 "\"Ann\" (no '!') is the one player, and current");
  harness.expect(menu && menu->getNameLabel()->getText() == "Ann", "the welcome line names her");
  const std::string shot = GameStart::keepScreenshot(harness, "welcome");
  // Only the end of the path is looked for, as the folder before it depends on where the game
  // keeps its files.
  harness.expect(shot.find("ScreenShots/ScrShot4.bmp") != std::string::npos,
                 "F8 keeps the welcome line as a screenshot, after the three logos'");

  // Options: the music slider dragged to its right end, then back.
  harness.expect(press(harness, widgetOf<kge::Button>(menu, MainMenu::BUTTON_OPTIONS)), "the main menu has its options button");
  waitFor(harness, [&] { return entered<OptionsMenu>(harness) != nullptr; });
  harness.runUntil(harness.now() + 600);
  OptionsMenu* options = top<OptionsMenu>(harness);
  harness.expect(options != nullptr, "the options open");
  kge::Slider* music = widgetOf<kge::Slider>(options, OptionsMenu::SLIDER_MUSIC);
  if (music) {
    const ApplicationConfig* config = ApplicationConfig::getSingleton();
    const Rect& b = music->getBounds();
    const int y = b.y + b.height / 2 + config->getOffsetY();
    const int from = b.x + b.width / 2 + config->getOffsetX();
    // The target lies 40 pixels past the slider's right edge, so the drag has to be held at the
    // maximum. With x = 200, width 150 and no offset it runs from 275 to 390, while the edge is at
    // 350.
    const int to = b.x + b.width + 40 + config->getOffsetX();
    harness.mouseMove(harness.now() + 20, from, y);
    harness.mouseButton(harness.now() + 60, true, SDL_BUTTON_LEFT, from, y);
    // The mask says the left button is still held during the move; without it the event would
    // describe a plain move and not a drag.
    harness.mouseMove(harness.now() + 100, (from + to) / 2, y, SDL_BUTTON(1));
    harness.mouseMove(harness.now() + 140, to, y, SDL_BUTTON(1));
    harness.mouseButton(harness.now() + 180, false, SDL_BUTTON_LEFT, to, y);
    harness.runUntil(harness.now() + 260);
  }
  // The cast gives null if the entry is missing or doesn't hold an int. This looks at the value in
  // memory; the file is checked after quitting.
  auto* musicVolume = dynamic_cast<GenericEntry<int>*>(app.getSaveGame()->getEntry("MUSIC_VOLUME"));
  harness.expect(musicVolume && musicVolume->getValue() == 100, "dragged to its end the music volume is 100");
  harness.expect(press(harness, widgetOf<kge::Button>(options, OptionsMenu::BUTTON_BACK)), "the options have a back button");
  harness.runUntil(harness.now() + 600);
  harness.expect(top<MainMenu>(harness) == menu, "back returns to the main menu");

  // Profiles: create "Bob".
  press(harness, widgetOf<kge::Button>(menu, MainMenu::BUTTON_PROFILES));
  harness.runUntil(harness.now() + 600);
  PlayerProfilesMenu* profiles = top<PlayerProfilesMenu>(harness);
  harness.expect(profiles != nullptr, "the profiles menu opens");
  // If the menu didn't open, press() gets null and does nothing, and the expectations after it
  // report the failure.
  press(harness, profiles ? profiles->getButton(PlayerProfilesMenu::BUTTON_CREATE) : nullptr);
  harness.runUntil(harness.now() + 600);
  harness.expect(top<PlayerNameEntry>(harness) != nullptr, "create asks for a name");
  GameStart::typeText(harness, "Bob");
  GameStart::pressEnter(harness);
  harness.runUntil(harness.now() + 1200);
  harness.expect(names() == std::vector<std::string>{"Ann", "Bob"} && PlayerProfiles::getSingleton()->getCurrentProfileId() == 1,
                 "Bob is added and current");
  harness.expect(top<MainMenu>(harness) == menu && menu->getNameLabel()->getText() == "Bob",
                 "the menu closed and the welcome line names Bob");

  // Rename Bob to Cat.
  press(harness, widgetOf<kge::Button>(menu, MainMenu::BUTTON_PROFILES));
  harness.runUntil(harness.now() + 600);
  profiles = top<PlayerProfilesMenu>(harness);
  // No row is clicked first, so the rename falls on Bob, the player made current by his creation.
  press(harness, profiles ? profiles->getButton(PlayerProfilesMenu::BUTTON_RENAME) : nullptr);
  harness.runUntil(harness.now() + 600);
  // The entry starts with the old name, so its three letters are erased first; one backspace too
  // few would leave "BCat". Each press gets its own frames before the next one.
  for (int i = 0; i < 3; ++i) {
    harness.keyPress(harness.now() + 20, SDLK_BACKSPACE, KMOD_NONE, 8);
    harness.runUntil(harness.now() + 80);
  }
  GameStart::typeText(harness, "Cat");
  GameStart::pressEnter(harness);
  harness.runUntil(harness.now() + 1200);
  harness.expect(names() == std::vector<std::string>{"Ann", "Cat"}, "Bob is now Cat");
  harness.expect(std::filesystem::exists(folder + "Cat") && !std::filesystem::exists(folder + "Bob"),
                 "and his file moved with the name");

  // Delete Cat, after confirming.
  press(harness, widgetOf<kge::Button>(menu, MainMenu::BUTTON_PROFILES));
  harness.runUntil(harness.now() + 600);
  profiles = top<PlayerProfilesMenu>(harness);
  press(harness, profiles ? profiles->getButton(PlayerProfilesMenu::BUTTON_DELETE) : nullptr);
  harness.runUntil(harness.now() + 900);
  // The confirmation is a widget on the profiles menu and not a screen of its own, so it is looked
  // up among that menu's widgets.
  kge::Dialog* dialog = dialogOf(profiles);
  harness.expect(dialog && dialog->getId() == PlayerProfilesMenu::kDeleteDialogId, "delete asks for confirmation");
  press(harness, dialog ? dialog->getChild(PlayerProfilesMenu::kDeleteConfirmButton) : nullptr);
  harness.runUntil(harness.now() + 800);
  // Checked before OK is pressed: the confirmation alone must remove both the player and the file.
  harness.expect(names() == std::vector<std::string>{"Ann"} && !std::filesystem::exists(folder + "Cat"),
                 "confirmed, Cat and his file are gone");
  press(harness, profiles ? profiles->getButton(PlayerProfilesMenu::BUTTON_OK) : nullptr);
  harness.runUntil(harness.now() + 800);
  harness.expect(top<MainMenu>(harness) == menu && PlayerProfiles::getSingleton()->getCurrentProfileId() == 0 &&
                     menu->getNameLabel()->getText() == "Ann",
                 "OK makes the remaining row current: Ann again");

  // Quit through the main menu's quit dialog.
  press(harness, widgetOf<kge::Button>(menu, MainMenu::BUTTON_QUIT));
  harness.runUntil(harness.now() + 900);
  QuitDialogScreen* quit = top<QuitDialogScreen>(harness);
  harness.expect(quit != nullptr, "quit asks first");
  press(harness, quit ? dialogOf(quit)->getChild(QuitDialogScreen::kQuitButton) : nullptr);
  // runUntil returns false when the loop has ended, so 2000 ms is only the longest wait for the
  // quit.
  const bool running = harness.runUntil(harness.now() + 2000);
  harness.expect(!running && app.isQuitting(), "the quit button ends the game");
  // Called by hand before the files are read, so that what the game does on quitting is already
  // done.
  app.onQuit();

  const std::vector<uint8_t> settings = read(folder + ApplicationConfig::getSingleton()->getSaveGameFileName());
  const std::string header = app.getSaveGameHeader();
  // Before the profiles come 4 bytes, the header text, one more byte and the 4-byte music volume.
  // With a header of 10 characters the volume starts at 15 and the profiles at 19.
  const size_t profilesAt = 4 + header.size() + 1 + 4;
  const std::vector<uint8_t> want = profilesBytes({"Ann"}, 0);
  // The size is compared first, so std::equal can't read past the end of a short or missing file.
  // In the same example the file must have 19 + 13 + 9 = 41 bytes; the content of the last 9 isn't
  // compared.
  harness.expect(settings.size() == profilesAt + want.size() + 9 &&
                     std::equal(want.begin(), want.end(), settings.begin() + static_cast<long>(profilesAt)),
                 "the settings file lists exactly Ann, current");
  harness.expect(int32At(settings, 4 + header.size() + 1) == 100, "and keeps the music volume 100");
  harness.expect(std::filesystem::exists(folder + "Ann") && !std::filesystem::exists(folder + "Bob") &&
                     !std::filesystem::exists(folder + "Cat"),
                 "only Ann has a profile file");
}
