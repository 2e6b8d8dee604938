/*
 * Moves a scenario from the application's start to its first real screen by feeding timed clicks
 * and keys into the harness and running frames until they have taken effect. The helpers keep no
 * state of their own: each reads the top screen or the clock from the harness, schedules input a
 * little ahead of now, then advances past it.
 */
#include "GameStart.h"

#include <cstdlib>
#include <filesystem>

#include "Harness.h"
#include "MiniGameScenario.h"
#include "ScreenBase.h"
#include "VideoClips/AnimationPlayerClip.h"
#include "VideoClips/StaticImageClip.h"
#include "VideoClips/VideoClip.h"
#include "VideoClips/VideoPlayerClip.h"

namespace GameStart {

namespace {

kge::VideoClip* topClip(Harness& harness) { return dynamic_cast<kge::VideoClip*>(harness.app().topScreen()); }

// The clip's type as the application configuration names it.
std::string typeOf(const kge::VideoClip* clip) {
  if (dynamic_cast<const kge::StaticImageClip*>(clip)) return "IMAGE";
  if (dynamic_cast<const kge::AnimationPlayerClip*>(clip)) return "ANIMATION";
  if (dynamic_cast<const kge::VideoPlayerClip*>(clip)) return "VIDEO";
  return "?";
}

}  // namespace

std::vector<std::string> skipLogos(Harness& harness, bool screenshots) {
  std::vector<std::string> shown;
  GameState* last = nullptr;
  // Each clip gets a little time to come up (a video fades in first) before the click.
  for (int attempt = 0; attempt < 60 && topClip(harness); ++attempt) {
    auto* screen = dynamic_cast<ScreenBase*>(harness.app().topScreen());
    // Entered once per clip; a clip that survives a click is only clicked again, not listed twice.
    if (screen != last) {
      last = screen;
      shown.push_back(typeOf(topClip(harness)));
      harness.runUntil(harness.now() + (screenshots ? 900 : 60));
      if (screenshots && topClip(harness)) keepScreenshot(harness, "logo" + std::to_string(shown.size()));
      // The clip may have ended by itself during the wait or the screenshot. Clicking now would
      // hit whatever screen came after it.
      if (harness.app().topScreen() != screen) continue;
    }
    MiniGameScenario::clickAt(harness, 683, 384);
    harness.runUntil(harness.now() + 100);
  }
  harness.expect(topClip(harness) == nullptr, "the logos were clicked away");
  return shown;
}

std::string keepScreenshot(Harness& harness, const std::string& name) {
  const std::string file = MiniGameScenario::screenshot(harness);
  harness.expect(!file.empty(), "F8 kept a picture of " + name);
  const char* out = std::getenv("KGE_TEST_OUTPUT");
  // The empty name tells the caller that no picture came; without an output directory the original
  // file is the only copy.
  if (file.empty() || !out) return file;
  std::error_code error;
  // Errors go into the error code and are ignored, so a failed copy neither throws nor fails the
  // scenario.
  std::filesystem::create_directories(out, error);
  std::filesystem::copy_file(file, std::string(out) + "/" + name + ".bmp",
                             std::filesystem::copy_options::overwrite_existing, error);
  return file;
}

void typeText(Harness& harness, const std::string& text) {
  for (char c : text) {
    const bool upper = c >= 'A' && c <= 'Z';
    // SDL names letter keys by their lowercase character, so 'A' is sent as the key 'a' with Shift
    // held and 65 as its Unicode value.
    const SDLKey key = static_cast<SDLKey>(upper ? c - 'A' + 'a' : c);
    harness.keyPress(harness.now() + 20, key, upper ? KMOD_LSHIFT : KMOD_NONE, static_cast<Uint16>(c));
    // The press comes at +20 ms and the release at +50, so waiting until +80 finishes one key
    // before the next begins.
    harness.runUntil(harness.now() + 80);
  }
}

void pressEnter(Harness& harness) {
  // 13 is the carriage return character, the Unicode value that goes with this key.
  harness.keyPress(harness.now() + 20, SDLK_RETURN, KMOD_NONE, 13);
  harness.runUntil(harness.now() + 80);
}

}  // namespace GameStart
