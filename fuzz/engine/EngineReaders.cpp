// The engine's readers: byte buffers, the application save file, the game parameters,
// bitmap fonts and every XML file the engine opens itself, and the video kit's clip opener.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Animation/Animation2D.h"
#include "Animation/AnimationPlayer.h"
#include "AngelFont.h"
#include "ApplicationConfig.h"
#include "Buffer.h"
#include "ConfigFile.h"
#include "FakeGameApp.h"
#include "FileSaveGame.h"
#include "FuzzReaders.h"
#include "GenericEntry.h"
#include "LabelManager.h"
#include "LazySFXManager.h"
#include "RecordingGraphics.h"
#include "ResourceManager.h"
#include "SystemInfo.h"
#include "Theora/TheoraException.h"
#include "Theora/TheoraVideoClip.h"
#include "Theora/TheoraVideoManager.h"
#include "VideoClips/StaticImageClip.h"
#include "VideoPlayer/VideoPlayerScreen.h"
#include "Widgets/Dialog.h"
#include "Widgets/DialogListener.h"
#include "Widgets/SubtitlesWidget.h"

namespace {

// Both are made once by setUpApp and kept for the rest of the process, so readers that use them
// must name a set-up that calls it.
FakeGameApp* g_fuzzApp = nullptr;
Font* g_font = nullptr;

// The application object, its labels and screen, a resource registry and a font.
void setUpApp() {
  if (g_fuzzApp) return;
  g_fuzzApp = new FakeGameApp();
  g_font = new AngelFont("Content/Fonts/CentSchool.fnt");
}

// Every byte as text, and text of several lines and words, for the layout operations.
void exerciseFont(Font& font) {
  std::string all;
  // Starts at 1 to leave the null byte out; index i therefore holds byte i + 1, and substr(30, 60)
  // below takes bytes 31 to 90, up to 'Z'.
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  font.getTextWidth(all);
  RecordingGraphics graphics;
  const std::string text = "Ahoy there\nsailor, the wind\tturns " + all.substr(30, 60);
  const int aligns[] = {0, 1, 2, 4};
  for (int h : aligns) {
    // All 16 pairs of alignments; the last argument is true when h + v is even, as for (1, 1) or
    // (0, 4), and false for the six pairs that mix 1 with 0, 2 or 4.
    for (int v : aligns) font.drawTextInRect(&graphics, Rect(10, 10, 200, 80), text, Color(), h, v, (h + v) % 2 == 0);
  }
  font.drawTextInRectWithBackground(&graphics, Rect(0, 0, 120, 40), text, Color(), Color(0, 0, 0, 128), 2, 2, true);
  font.drawText(&graphics, 5, 5, all, Color());
}

// Fills the listener argument that the dialog needs and ignores what it is told.
class NoDialogListener : public kge::DialogListener {
 public:
  void onDialog(int, int, kge::Dialog*) override {}
};

// Pictures that files name relative to their own folder are looked up beside the input.
void linkPictures(const std::string& folder) {
  // Throws when the folder is missing, so the program has to start where Content/ can be found.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".png") continue;
    // Only the file name is kept, so subfolders are flattened; of two pictures with the same name
    // the first one linked stays, and the error for the second is ignored.
    const std::filesystem::path link = FuzzInput::folder() + "/" + entry.path().filename().string();
    std::error_code ignored;
    // The target is made absolute because a relative one would be resolved from the link's own
    // folder, not from the working directory.
    std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), link, ignored);
  }
}

void linkFontPages() {
  linkPictures("Content/Fonts");
  setUpApp();
}

void linkAnimationPictures() {
  linkPictures("Content/Animations");
  setUpApp();
}

}  // namespace

// Records of every kind, chosen by the bytes themselves, until the buffer runs dry.
KGE_FUZZ_READER(buffer, nullptr) {
  Buffer buffer;
  buffer.assign(input.data(), static_cast<int>(input.size()));
  std::vector<uint8_t> bytes;
  char raw[64];
  while (buffer.bytesLeft() > 0 && !buffer.hasUnderrun()) {
    // The cast keeps the remainder from going negative: a short of -1 becomes 65535, and 65535 % 8
    // picks case 7, the default.
    switch (static_cast<uint16_t>(buffer.readShort()) % 8) {
      case 0: buffer.readBool(); break;
      case 1: buffer.readShort(); break;
      case 2: buffer.readInt(); break;
      case 3: buffer.readFloat(); break;
      case 4: buffer.readString(); break;
      case 5: buffer.readBoundedCount(); break;
      case 6: buffer.readBytes(bytes); break;
      // The length is a remainder of 64, so 0 to 63 bytes go into raw and never overrun it.
      default: buffer.readRaw(raw, static_cast<uint16_t>(buffer.readShort()) % sizeof(raw)); break;
    }
  }
}

// A save file of the entry kinds the application registers (int and flag values).
KGE_FUZZ_READER(savefile, setUpApp) {
  FileSaveGame save(input.file("settings.sav"), g_fuzzApp);
  save.addEntry("FULL_SCREEN", new GenericEntry<char>(1));
  save.addEntry("MUSIC_VOLUME", new GenericEntry<int>(50));
  save.addEntry("SOUND_VOLUME", new GenericEntry<int>(50));
  save.addEntry("VERSION_NUMBER", new GenericEntry<int>(1));
  save.load();
}

KGE_FUZZ_READER(gameparameters, nullptr) {
  // A lookup that throws skips the ones after it. These two exceptions are ordinary answers to bad
  // input; another type would leave the reader and end the run as a crash.
  try {
    ConfigFile parameters(input.file("WIN_GameParameters.cfg"));
    parameters.getValueInt("PlayerName.Length", 16);
    parameters.keyExists("EndConfigFile");
    parameters.getVariantValue("ApplicationConfig", "high");
    parameters.getValue("JourneyManager.default");
  } catch (const ConfigFile::file_not_found&) {
  } catch (const ConfigFile::key_not_found&) {
  }
}

KGE_FUZZ_READER(applicationconfig, nullptr) {
  ApplicationConfig::getSingleton()->loadFromFile(input.file("Config.xml"));
  ApplicationConfig::getSingleton()->setCursor(3);
  // Dropped after the input, so the next one does not start with settings left by this one.
  ApplicationConfig::destroySingleton();
}

KGE_FUZZ_READER(systeminfo, nullptr) {
  // Fixed modes and desktop keep SDL out of it, so the same input gives the same result on every
  // machine.
  const std::vector<Resolution> modes = {Resolution(1366, 768), Resolution(800, 600)};
  SystemInfo info(input.file("SystemInfo.xml"), modes, Resolution(1366, 768));
  info.getConfigurationAlias();
  info.setCurrentResolution(Resolution(1024, 768));
}

KGE_FUZZ_READER(labels, nullptr) {
  LabelManager labels;
  labels.load(input.file("Labels.xml"));
  labels.getLabel("QUIT");
}

KGE_FUZZ_READER(sfx, nullptr) {
  LazySFXManager::getSingleton()->load(input.file("Sfx.xml"));
  LazySFXManager::destroySingleton();
}

KGE_FUZZ_READER(font, linkFontPages) {
  AngelFont font(input.file("Font.fnt").c_str());
  exerciseFont(font);
}

KGE_FUZZ_READER(dialog, setUpApp) {
  // Listener and resources are declared before the dialog, so they are destroyed after it.
  NoDialogListener listener;
  ResourceManager resources;
  kge::Dialog dialog(&listener, input.file("Dialog.xml"), &resources, -1);
  RecordingGraphics graphics;
  dialog.render(&graphics, nullptr);
}

KGE_FUZZ_READER(subtitles, setUpApp) {
  SubtitlesWidget subtitles(input.file("Subtitles.xml"), Rect(0, 600, 1024, 100), Color(), g_font, 1);
  RecordingGraphics graphics;
  for (int step = 0; step < 50; ++step) {
    // The jumps grow with the cube of the step: 0, 100000, 800000 and so on, to reach both close
    // and far subtitle times. The cast comes first because the product passes the int range from
    // step 28 on (2195200000).
    g_fuzzApp->advanceClock(static_cast<uint64_t>(step) * step * step * 100000);
    subtitles.update(16, nullptr);
    subtitles.renderOverlay(&graphics, nullptr);
  }
}

// Loaded, played for a while and drawn.
KGE_FUZZ_READER(keyframes, linkAnimationPictures) {
  AnimationPlayer player(nullptr);
  player.loadAnimation(1, input.file("Scene.xml"));
  Animation2D* animation = player.getAnimation(1);
  // No animation under id 1 means there is nothing to play for this input.
  if (!animation) return;
  animation->startPlaying(1);
  RecordingGraphics graphics;
  for (int step = 0; step < 40; ++step) {
    // The step length grows from 0 to 975, so both a zero step and long ones are tried; together
    // they come to 19500.
    animation->update(step * 25, nullptr);
    animation->renderAtPosition(&graphics);
  }
}

KGE_FUZZ_READER(imageclip, setUpApp) {
  kge::StaticImageClip clip(1, nullptr);
  clip.load(input.file("Logo.xml"));
}

KGE_FUZZ_READER(videoplayer, setUpApp) {
  VideoPlayerScreen screen(input.file("VideoPlayer.xml"));
  screen.loadConfig(screen.getConfigFileName());
}

// The kit opens the clip, decodes a few frames and closes it.
KGE_FUZZ_READER(theora, nullptr) {
  // One manager serves all inputs of the process, which is why the clip has to be destroyed at the
  // end of each run.
  static TheoraVideoManager* manager = new TheoraVideoManager(1);
  TheoraVideoClip* clip = nullptr;
  try {
    clip = manager->createVideoClip(input.file("clip.ogv"), 1, 4, false);
  } catch (const TheoraException&) {
    return;
  }
  // Without this a short clip would start over instead of reaching isDone.
  clip->setAutoRestart(false);
  // At most eight steps of 0.05, 0.4 seconds of play, which bounds the time spent on a long clip.
  for (int step = 0; step < 8 && !clip->isDone(); ++step) {
    manager->update(0.05f);
    // getNextFrame leaves the frame in the queue; popFrame releases it, so the next step sees a
    // new one.
    if (clip->getNextFrame()) clip->popFrame();
  }
  manager->destroyVideoClip(clip);
}
