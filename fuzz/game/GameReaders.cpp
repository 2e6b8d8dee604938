// The game's readers: the settings file, profile files and the variables they hold, the
// locations with their records, and every XML file of the game's menus, scenes, widgets,
// mini-games, cut-scenes and sound and pointer tables. They run against the game's own
// application object on the sample Content/, without a window.

#include <string>

#include "Adventure/Elements/ElementAsset.h"
#include "Adventure/Locations/KRVWorldLoc.h"
#include "Adventure/Locations/MapPopUp.h"
#include "Animation.h"
#include "Buffer.h"
#include "FileSaveGame.h"
#include "FuzzReaders.h"
#include "GLTexture.h"
#include "GenericEntry.h"
#include "Journal/JournalScreen.h"
#include "Menus/CreditsScreen.h"
#include "Menus/MainMenu.h"
#include "Menus/OptionsMenu.h"
#include "MiniGames/MgSliderPuzzle.h"
#include "MiniGames/MgSwapElements.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "PlayerProfiles/ProfileServices.h"
#include "RecordingGraphics.h"
#include "ResourceManager.h"
#include "Screens/CutScene.h"
#include "System/AmbientSoundContainer.h"
#include "System/CursorBackend.h"
#include "System/CursorChanger.h"
#include "System/GeneratorRegistration.h"
#include "System/MusicContainer.h"
#include "System/ResourceLists.h"
#include "Widgets/DialogWidget.h"
#include "Widgets/DialogWidgetListener.h"
#include "Widgets/HelpWidget.h"
#include "Widgets/JournalPopUp.h"
#include "Widgets/JournalPopUpListener.h"
#include "Widgets/RewardItemWidget.h"
#include "Widgets/RewardItemWidgetLisener.h"
#include "Widgets/VideoPopUp.h"
#include "Widgets/VideoPopUpListener.h"

namespace {

const char* const kSampleLocation = "Content/Locations/Harbour/Harbour.xml";

// The roles a reader takes from the game parameters are answered with the input file.
class FuzzServices : public ProfileServices {
 public:
  std::string getSaveDirectory() const override { return g_gameApp->getSaveDirectory(); }
  std::string getConfigValue(const std::string& role) const override {
    if (role == fuzzedRole) return FuzzInput::folder() + "/" + role + ".xml";
    try {
      return g_gameApp->getConfigValue(role);
    } catch (...) {
      return std::string();
    }
  }
  std::string fuzzedRole;
};

FuzzServices* g_services = nullptr;

// The game's application object (its construction reads the sample Content/ and opens
// the settings file below XDG_DATA_HOME; init never runs), its global art and generators.
void setUpGame() {
  if (g_gameApp) return;
  new MyApp();  // never deleted, as in the game
  registerGlobalResources(g_gameApp->getResourceManager());
  g_services = new FuzzServices();
  PlayerProfiles::getSingleton()->setServices(g_services);
}

// The input as the file of a role (as the game would find it through the parameters).
std::string asRole(const FuzzInput& input, const char* role) {
  g_services->fuzzedRole = role;
  return input.file(std::string(role) + ".xml");
}

Buffer bufferOf(const FuzzInput& input) {
  Buffer buffer;
  buffer.assign(input.data(), static_cast<int>(input.size()));
  return buffer;
}

// A scene read from its file, then its record (the input) read back into it and written out.
template <typename Scene>
void readRecords(Scene& scene, const std::string& file, const FuzzInput& input) {
  scene.loadFromXml(file);
  Buffer buffer = bufferOf(input);
  scene.load(buffer);
  Buffer saved;
  scene.save(saved);
}

class Listeners : public DialogWidgetListener,
                  public RewardItemWidgetLisener,
                  public VideoPopUpListener,
                  public JournalPopUpListener {
 public:
  void onDialogFinished(const int&, const std::string&) override {}
  void onRewardWidgetClosed(int) override {}
  void onVideoPopUpClosed(int) override {}
  void onJournalPopUpOpened(int, int) override {}
  void onJournalPopUpClosed(int) override {}
};
Listeners g_listeners;

// Pointers made and shown nowhere.
class NullCursorBackend : public CursorBackend {
 public:
  SDL_Cursor* createCursor(const uint8_t*, const uint8_t*, int, int, int, int) override { return nullptr; }
  void freeCursor(SDL_Cursor*) override {}
  void showCursor(SDL_Cursor*) override {}
  SDL_Cursor* currentCursor() override { return nullptr; }
  bool isCustomMode() override { return false; }
  void selectCursorPicture(int) override {}
  void removeCursorPicture() override {}
};

}  // namespace

// The application save file with the game's entries, the players' list among them.
KGE_FUZZ_READER(settings, setUpGame) {
  FileSaveGame save(input.file("KRV.sav"), g_gameApp);
  save.addEntry("VERSION_NUMBER", new GenericEntry<int>(1));
  save.addEntry("SOUND_VOLUME", new GenericEntry<int>(50));
  save.addEntry("MUSIC_VOLUME", new GenericEntry<int>(50));
  save.addEntry("FULL_SCREEN", new GenericEntry<char>(1));
  save.addEntry("USE_CUSTOM_CURSOR", new GenericEntry<char>(0));
  save.addEntry("PLAYER_PROFILES", PlayerProfiles::getSingleton());
  save.load();
  save.takeEntry("PLAYER_PROFILES");
  PlayerProfiles::getSingleton()->reset();
}

KGE_FUZZ_READER(profile, setUpGame) {
  Buffer buffer = bufferOf(input);
  Profile profile("Fuzz");
  profile.readFrom(buffer);
  Buffer saved;
  profile.writeTo(saved);
}

KGE_FUZZ_READER(variables, setUpGame) {
  Profile profile("Fuzz");
  profile.initBaseDataContainer(input.file("BaseDataContainer.xml"));
}

KGE_FUZZ_READER(location, setUpGame) {
  KRVWorldLoc location(20012);
  location.loadFromXml(input.file("Location.xml"));
  Buffer saved;
  location.save(saved);
}

// A sample location's record as the restore point keeps it, read back into the location.
KGE_FUZZ_READER(locationrecords, setUpGame) {
  KRVWorldLoc location(20012);
  readRecords(location, kSampleLocation, input);
}

// The mini-games' records name their game file and hold the board.
KGE_FUZZ_READER(sliderrecords, setUpGame) {
  MgSliderPuzzle puzzle(3005, "Content/MiniGames/Slider/Slider.xml");
  readRecords(puzzle, "Content/MiniGames/Slider/Slider.xml", input);
}

KGE_FUZZ_READER(swaprecords, setUpGame) {
  MgSwapElements puzzle(3006, "Content/MiniGames/Pins/Pins.xml");
  readRecords(puzzle, "Content/MiniGames/Pins/Pins.xml", input);
}

KGE_FUZZ_READER(mainmenu, setUpGame) {
  MainMenu menu(false);
  menu.initFromXml(input.file("MainMenu.xml"));
}

KGE_FUZZ_READER(options, setUpGame) {
  OptionsMenu menu(false, nullptr);
  menu.initFromXml(input.file("Options.xml"));
}

KGE_FUZZ_READER(credits, setUpGame) {
  CreditsScreen credits(false);
  credits.loadFile(input.file("Credits.xml"));
}

KGE_FUZZ_READER(help, setUpGame) {
  ResourceManager resources;
  HelpWidget help;
  help.initHelpFromXml(input.file("Help.xml"), &resources);
  for (int i = 0; i < 4; ++i) help.loadCurrentHelpFromXml(&resources, true);
}

KGE_FUZZ_READER(dialogue, setUpGame) {
  ResourceManager resources;
  DialogWidget dialog(1, &g_listeners, input.file("Dialogue.xml"), &resources);
  RecordingGraphics graphics;
  dialog.render(&graphics, nullptr);
}

KGE_FUZZ_READER(reward, setUpGame) {
  ResourceManager resources;
  RewardItemWidget reward(9001, &g_listeners, "Content/Images/Items/Reward_Rope.png", &resources,
                          input.file("RewardItemWidget.xml"));
}

KGE_FUZZ_READER(journal, setUpGame) {
  JournalScreen book;
  book.loadJournalFromXML(input.file("Journal.xml"));
}

KGE_FUZZ_READER(journalpopup, setUpGame) {
  const std::string file = asRole(input, "Journal");
  (void)file;
  for (int entry : {1, 2, 3}) {
    ResourceManager resources;
    JournalPopUp popUp(&g_listeners, entry, false, &resources);
  }
}

KGE_FUZZ_READER(videopopup, setUpGame) {
  ResourceManager resources;
  VideoPopUp popUp(&g_listeners, 1, false, &resources);
  popUp.initVideoPopUpFromXML(input.file("VideoPopUp.xml"), &resources);
}

KGE_FUZZ_READER(slider, setUpGame) {
  const std::string file = input.file("Slider.xml");
  MgSliderPuzzle puzzle(3005, file);
  puzzle.loadFromXml(file);
}

KGE_FUZZ_READER(swap, setUpGame) {
  const std::string file = input.file("Swap.xml");
  MgSwapElements puzzle(3006, file);
  puzzle.loadFromXml(file);
}

KGE_FUZZ_READER(cutscene, setUpGame) {
  CutScene scene(20017, input.file("CutScene.xml"));
  scene.initFromXML(input.file("CutScene.xml"));
}

KGE_FUZZ_READER(elementasset, setUpGame) {
  ElementAsset asset;
  asset.load(input.file("Asset.xml"));
}

// A strip asset's sprite sheet, cut as the element renderers cut it and played through.
KGE_FUZZ_READER(spritesheet, setUpGame) {
  ElementAsset asset;
  if (asset.load(input.file("Strip.xml")) != ElementAsset::LOADED || !asset.hasStrip) return;
  const StripAsset& s = asset.strip;
  GLTexture texture(s.textureFileName.c_str(), nullptr);
  Animation strip(&texture, s.frameWidth, s.frameHeight, s.numColumns, s.numRows, s.frameCount, s.frameDuration, 1);
  strip.mode_ = Animation::MODE_WRAP;
  RecordingGraphics graphics;
  for (int frame = 0; frame < 2 * strip.getFrameCount() && frame < 64; ++frame) {
    strip.render(&graphics, Point(s.posX, s.posY), Color(), s.scaleX, s.scaleY);
    strip.nextFrame();
  }
}

KGE_FUZZ_READER(blink, setUpGame) {
  asRole(input, "ActionAreaBlinkPos");
  MapPopUp map(20013);
  map.loadFromXml("Content/Locations/Map/Map.xml");
}

KGE_FUZZ_READER(music, setUpGame) {
  MusicContainer music;
  music.loadFromXml(input.file("AmbientMusic.xml"));
}

KGE_FUZZ_READER(ambient, setUpGame) {
  AmbientSoundContainer sounds;
  sounds.loadFromXml(20012, input.file("AmbientSounds.xml"));
}

KGE_FUZZ_READER(cursors, nullptr) {
  CursorChanger cursors(new NullCursorBackend(), input.file("HardwareCursors.xml"));
  cursors.setCursor(2);
}
