// Long play on the real game: seeded random input (clicks anywhere, drags, keys, Alt+Return,
// focus lost and regained, window close and the quit dialog's back button) for a given
// real time. The game must neither end nor crash (a sanitizer report ends the process),
// and its memory must stay flat once warmed up. KGE_SOAK_SECONDS sets the time (default
// 10), KGE_SOAK_SEED the input. The quit dialog's quit button is the one place never
// clicked: it would end the run.
#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count (its header is not on every compiler's path).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "ApplicationConfig.h"
#include "BaseClases/AdventureLocation.h"
#include "BaseClases/CloseUpLocation.h"
#include "Harness.h"
#include "MyApp.h"
#include "Rect.h"
#include "ResourceManager.h"
#include "Scenario.h"
#include "ScreenBase.h"
#include "Screens/QuitDialogScreen.h"
#include "Widgets/Dialog.h"
#include "Widgets/DialogWidget.h"
#include "Widgets/HelpWidget.h"
#include "Widgets/JournalPopUp.h"
#include "Widgets/MessageDialogSimple.h"
#include "Widgets/RewardItemWidget.h"
#include "Widgets/VideoPopUp.h"

namespace {

using Clock = std::chrono::steady_clock;

int envInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// Resident memory of the process, in KiB.
long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, 6, "VmRSS:") == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// Bytes the program holds on its heap (the sanitizer's count; -1 without it).
long heapKiB() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  return -1;
#endif
}

struct Sample {
  double seconds;
  long rss;
  long heap;
  std::string top;    // the whole stack with its panels
  std::string place;  // its bottom screen alone
};

// The value a given share of the values stay under (0.5: the median).
long quantile(std::vector<long> values, double share) {
  if (values.empty()) return 0;
  const size_t at = static_cast<size_t>(share * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
  return values[at];
}
long median(const std::vector<long>& values) { return quantile(values, 0.5); }

struct Range {
  long low = 0, high = 0;
  void add(long value) {
    low = high == 0 ? value : std::min(low, value);
    high = std::max(high, value);
  }
};

QuitDialogScreen* quitDialog(SDLGameApp& app) {
  for (GameState* screen : app.getScreens()) {
    if (auto* quit = dynamic_cast<QuitDialogScreen*>(screen)) return quit;
  }
  return nullptr;
}

// A dialog button of the quit dialog in window coordinates; empty when not there (yet).
Rect quitDialogButton(SDLGameApp& app, int buttonId) {
  QuitDialogScreen* quit = quitDialog(app);
  if (!quit) return Rect();
  for (Widget* widget : quit->getWidgets()) {
    auto* dialog = dynamic_cast<kge::Dialog*>(widget);
    Widget* button = dialog ? dialog->getChild(buttonId) : nullptr;
    if (!button) continue;
    ApplicationConfig* config = ApplicationConfig::getSingleton();
    Rect bounds = button->getBounds();
    bounds.x += config->getOffsetX();
    bounds.y += config->getOffsetY();
    return bounds;
  }
  return Rect();
}

bool inside(const Rect& rect, int x, int y, int margin) {
  return rect.width > 0 && x >= rect.x - margin && x < rect.x + rect.width + margin && y >= rect.y - margin &&
         y < rect.y + rect.height + margin;
}

class RandomPlayer {
 public:
  RandomPlayer(Harness& harness, unsigned seed) : harness_(harness), random_(seed) {}

  // Scripts the next action from now on; answers the time its last event is due.
  uint32_t scriptNext() {
    SDLGameApp& app = harness_.app();
    uint32_t t = harness_.now() + pick(20, 400);
    const Rect back = quitDialogButton(app, QuitDialogScreen::kBackButton);
    if (back.width > 0 && chance(35)) {
      ++counts_["quit dialog back"];
      const int x = back.x + back.width / 2, y = back.y + back.height / 2;
      harness_.mouseMove(t, x, y);
      harness_.click(t + 40, x, y);
      return t + 70;
    }
    const int roll = pick(0, 999);
    if (roll < 450) {
      ++counts_["click"];
      int x, y;
      randomPoint(x, y);
      harness_.mouseMove(t, x, y);
      harness_.click(t + pick(5, 60), x, y, chance(8) ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT);
      return t + 100;
    }
    if (roll < 560) {
      ++counts_["drag"];
      int x, y;
      randomPoint(x, y);
      harness_.mouseMove(t, x, y);
      harness_.mouseButton(t + 10, true, SDL_BUTTON_LEFT, x, y);
      const int steps = pick(2, 10);
      for (int i = 1; i <= steps; ++i) {
        randomStep(x, y);
        harness_.mouseMove(t + 10 + 25 * static_cast<uint32_t>(i), x, y, SDL_BUTTON(SDL_BUTTON_LEFT));
      }
      harness_.mouseButton(t + 40 + 25 * static_cast<uint32_t>(steps), false, SDL_BUTTON_LEFT, x, y);
      return t + 60 + 25 * static_cast<uint32_t>(steps);
    }
    if (roll < 660) {
      ++counts_["pointer moves"];
      int x, y;
      randomPoint(x, y);
      for (int i = 0; i < 5; ++i) {
        randomStep(x, y);
        harness_.mouseMove(t + 20 * static_cast<uint32_t>(i), x, y);
      }
      return t + 100;
    }
    if (roll < 860) {
      ++counts_["key"];
      const SDLKey sym = randomKey();
      const Uint16 unicode = sym < 128 ? static_cast<Uint16>(sym) : 0;
      harness_.keyPress(t, sym, chance(10) ? KMOD_LSHIFT : KMOD_NONE, unicode);
      return t + 40;
    }
    if (roll < 890) {
      ++counts_["Alt+Return"];
      harness_.keyPress(t, SDLK_RETURN, KMOD_LALT);
      return t + 40;
    }
    if (roll < 910) {
      ++counts_["Alt+F4"];
      harness_.keyPress(t, SDLK_F4, KMOD_LALT);
      return t + 40;
    }
    if (roll < 970) {
      ++counts_["focus lost and regained"];
      static const Uint8 states[] = {SDL_APPINPUTFOCUS, SDL_APPMOUSEFOCUS, SDL_APPACTIVE,
                                     SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS | SDL_APPACTIVE};
      harness_.focus(t, false, states[pick(0, 3)]);
      const uint32_t back = t + pick(16, 1500);
      harness_.focus(back, true, states[pick(0, 3)]);
      return back;
    }
    ++counts_["window close"];
    harness_.closeWindow(t);
    return t;
  }

  // Between two of its own events, whatever came up may have brought the quit dialog:
  // a click on its quit button would end the run, so the script never holds one.
  bool wouldQuit(int x, int y) const {
    return inside(quitDialogButton(harness_.app(), QuitDialogScreen::kQuitButton), x, y, 8);
  }

  const std::map<std::string, int>& counts() const { return counts_; }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(int percent) { return pick(0, 99) < percent; }

  void randomPoint(int& x, int& y) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      x = pick(0, harness_.width() - 1);
      y = pick(0, harness_.height() - 1);
      if (!wouldQuit(x, y)) return;
    }
    x = 0;
    y = 0;
  }
  void randomStep(int& x, int& y) {
    const int nx = std::clamp(x + pick(-120, 120), 0, harness_.width() - 1);
    const int ny = std::clamp(y + pick(-120, 120), 0, harness_.height() - 1);
    if (!wouldQuit(nx, ny)) {
      x = nx;
      y = ny;
    }
  }
  SDLKey randomKey() {
    static const SDLKey keys[] = {SDLK_RETURN, SDLK_BACKSPACE, SDLK_DELETE, SDLK_ESCAPE, SDLK_SPACE, SDLK_TAB,
                                  SDLK_LEFT,   SDLK_RIGHT,     SDLK_UP,     SDLK_DOWN,   SDLK_HOME,  SDLK_END,
                                  SDLK_F1,     SDLK_F4,        SDLK_MINUS,  SDLK_PERIOD, SDLK_SLASH};
    // A screenshot now and then: each is a file of a few megabytes.
    if (chance(1)) return SDLK_F8;
    if (chance(60)) return static_cast<SDLKey>(chance(75) ? SDLK_a + pick(0, 25) : SDLK_0 + pick(0, 9));
    return keys[pick(0, static_cast<int>(sizeof keys / sizeof keys[0]) - 1)];
  }

  Harness& harness_;
  std::mt19937 random_;
  std::map<std::string, int> counts_;
};

// The readable name of an object's dynamic type.
template <typename T>
std::string typeName(const T& object) {
  int status = 0;
  char* readable = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
  const std::string name = status == 0 && readable ? readable : typeid(object).name();
  std::free(readable);
  return name;
}

std::string screenName(GameState* screen) { return screen ? typeName(*screen) : "(none)"; }

// The screen's name, with its id when it is a location.
std::string placeOf(GameState* screen) {
  std::string name = screenName(screen);
  if (auto* location = dynamic_cast<AdventureLocation*>(screen)) name += " " + std::to_string(location->getId());
  return name;
}

// A panel that is up. Some stay on their screen once closed (a finished dialogue line, the
// help panel), with an empty rectangle.
bool isPanel(Widget* widget) {
  if (widget->getBounds().width <= 0) return false;
  return dynamic_cast<VideoPopUp*>(widget) || dynamic_cast<JournalPopUp*>(widget) ||
         dynamic_cast<RewardItemWidget*>(widget) || dynamic_cast<HelpWidget*>(widget) ||
         dynamic_cast<DialogWidget*>(widget) || dynamic_cast<MessageDialogSimple*>(widget) ||
         dynamic_cast<CloseUpLocation*>(widget);
}

// How many pictures a screen holds, and the panels up on it, each as " + <type>": a panel
// holds megabytes of its own (a video pop-up its clip's decoded frames, the map its
// chart), and a scene keeps a picture a panel loaded (the help panel's) until it is left,
// so a visit that opened the help is another state than one that did not.
std::string panelsOf(GameState* state) {
  auto* screen = dynamic_cast<ScreenBase*>(state);
  if (!screen) return std::string();
  std::string panels;
  if (ResourceManager* resources = screen->getResourceManager()) {
    panels += " (" + std::to_string(resources->getTextureCount()) + " pictures)";
  }
  for (Widget* widget : screen->getWidgets()) {
    if (isPanel(widget)) panels += " + " + typeName(*widget);
  }
  return panels;
}

// The whole stack, bottom first, each location with its id and the panels up on each: what
// the heap holds depends on every screen drawn (a menu over a scene holds that scene's
// pictures too) and on what is open over it.
std::string stackName(Harness& harness) {
  std::string name;
  for (GameState* screen : harness.app().getScreens()) {
    if (!name.empty()) name += " > ";
    name += placeOf(screen) + panelsOf(screen);
  }
  return name.empty() ? "(none)" : name;
}

// The bottom screen of the stack (with its location id): whatever stands over it only adds
// to what the heap holds, so its floor is what that place itself holds.
std::string placeName(Harness& harness) {
  const std::vector<GameState*>& screens = harness.app().getScreens();
  return screens.empty() ? "(none)" : placeOf(screens.front());
}

// The heap under each key (a stack, a place), the last third against the middle one, by the
// given share of its samples; answers how many keys were shown long enough in both.
int compareThirds(Harness& harness, const std::vector<Sample>& samples, double third, std::string Sample::*key,
                  double share, long limitKiB, const std::string& measure) {
  std::map<std::string, std::vector<long>> middle, last;
  for (const Sample& s : samples) {
    if (s.seconds >= 2 * third) {
      last[s.*key].push_back(s.heap);
    } else if (s.seconds >= third) {
      middle[s.*key].push_back(s.heap);
    }
  }
  int compared = 0;
  for (const auto& shown : last) {
    auto before = middle.find(shown.first);
    if (before == middle.end() || before->second.size() < 3 || shown.second.size() < 3) continue;
    ++compared;
    const long low = quantile(before->second, share), high = quantile(shown.second, share);
    std::printf("[soak] heap %s %s: %ld -> %ld KiB\n", measure.c_str(), shown.first.c_str(), low, high);
    harness.expect(high <= low + limitKiB, "the heap " + measure + " " + shown.first + " stays flat after warm-up");
  }
  return compared;
}

}  // namespace

KGE_HARNESS_GAME_SCENARIO(game_soak) {
  const int seconds = envInt("KGE_SOAK_SECONDS", 10);
  const unsigned seed = static_cast<unsigned>(envInt("KGE_SOAK_SEED", 1));
  // The suite's watchdog is for scenarios of seconds.
  alarm(static_cast<unsigned>(seconds) + 300);
  std::printf("[soak] %d s of random input, seed %u, window %d x %d\n", seconds, seed, harness.width(),
              harness.height());

  RandomPlayer player(harness, seed);
  std::map<std::string, int> screensOnTop;
  std::vector<Sample> samples;
  const Clock::time_point start = Clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  // Recorded twice a second, printed about sixty times a run.
  const double printEvery = std::max(1.0, seconds / 60.0);
  double nextSample = 0, nextPrint = 0;
  long frames = 0;
  bool running = true;
  while (running && elapsed() < seconds) {
    const uint32_t due = player.scriptNext();
    // Frame by frame, so a screen that comes up between two actions is seen on top.
    while (running && (harness.now() <= due || !harness.scriptEmpty())) {
      running = harness.frame();
      ++frames;
      ++screensOnTop[screenName(harness.app().topScreen())];
    }
    if (elapsed() < nextSample) continue;
    nextSample = elapsed() + 0.5;
    samples.push_back({elapsed(), residentKiB(), heapKiB(), stackName(harness), placeName(harness)});
    if (elapsed() < nextPrint) continue;
    nextPrint += printEvery;
    const Sample& s = samples.back();
    std::printf("[soak] %6.1f s  game time %7.1f s  rss %6ld MiB  heap %6ld MiB  top %s\n", s.seconds,
                harness.now() / 1000.0, s.rss / 1024, s.heap / 1024, s.top.c_str());
    std::fflush(stdout);
  }
  harness.expect(running, "the game is still running after the random input");
  if (running) {
    harness.runUntil(harness.now() + 500);
    g_gameApp->onQuit();
  }
  samples.push_back({elapsed(), residentKiB(), heapKiB(), stackName(harness), placeName(harness)});

  for (const auto& count : player.counts()) std::printf("[soak] input: %s x %d\n", count.first.c_str(), count.second);
  for (const auto& shown : screensOnTop) std::printf("[soak] on top: %s for %d frames\n", shown.first.c_str(), shown.second);

  // Flat after warm-up (the first third): the last third against the middle one. What the
  // heap holds depends on the screens shown, and dips while one screen replaces another, so
  // it is compared stack by stack, by the lowest quarter: a leak raises every sample, while
  // what comes and goes (the rasterizer's data for the frames in flight, a panel a click
  // opened between two samples) raises only some. A stack seldom comes back the same, so
  // each place's floor (its lowest tenth, whatever stood over it) is compared too, with room
  // for the pictures a place keeps once a panel or a script loaded them. Both leave room for
  // what llvmpipe keeps of the first drawing of a kind it had not done before: about 6 MB
  // after the first cut-scene, then no more however often it plays.
  long peakRss = 0;
  for (const Sample& s : samples) peakRss = std::max(peakRss, s.rss);
  const double third = samples.back().seconds / 3;
  Range middleRss, lastRss;
  std::vector<long> middleHeap, lastHeap;
  for (const Sample& s : samples) {
    if (s.seconds >= 2 * third) {
      lastRss.add(s.rss);
      lastHeap.push_back(s.heap);
    } else if (s.seconds >= third) {
      middleRss.add(s.rss);
      middleHeap.push_back(s.heap);
    }
  }
  std::printf("[soak] %.1f s, %ld frames, %.1f s of game time; peak rss %ld MiB\n", samples.back().seconds, frames,
              harness.now() / 1000.0, peakRss / 1024);
  std::printf("[soak] middle to last third: rss %ld-%ld -> %ld-%ld MiB, heap median %ld -> %ld MiB\n",
              middleRss.low / 1024, middleRss.high / 1024, lastRss.low / 1024, lastRss.high / 1024,
              median(middleHeap) / 1024, median(lastHeap) / 1024);
  if (seconds < 60 || heapKiB() < 0) return;
  const int compared = compareThirds(harness, samples, third, &Sample::top, 0.25, 12 * 1024, "(lowest quarter) under") +
                       compareThirds(harness, samples, third, &Sample::place, 0.1, 16 * 1024, "(lowest tenth) at");
  if (compared == 0) std::printf("[soak] no stack or place was shown long enough in both thirds to compare the heap\n");
}
