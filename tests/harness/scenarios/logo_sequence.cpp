// The sample logo sequence (picture, animation, video with sound and subtitles, picture)
// plays end to end through the application's loop and hands over to a first screen; a
// press skips the last picture.
#include <SDL/SDL.h>

#include <string>
#include <vector>

#include "AngelFont.h"
#include "ApplicationConfig.h"
#include "Color.h"
#include "EngineTestApp.h"
#include "Harness.h"
#include "ResourceManager.h"
#include "Scenario.h"
#include "ScreenBase.h"
#include "TestScreen.h"
#include "Theora/TheoraVideoClip.h"
#include "VideoClips/AnimationPlayerClip.h"
#include "VideoClips/LogoSequenceManager.h"
#include "VideoClips/StaticImageClip.h"
#include "VideoClips/VideoPlayerClip.h"
#include "VideoPlayer/SDLMixerAudioInterface.h"

namespace {

// Gives a state the name that the order check compares. The video clip is recognised by its type,
// not by getName(), so its entry is always "VideoPlayerClip"; a null state or one that is no
// ScreenBase gives "none".
std::string screenName(GameState* state) {
  ScreenBase* screen = dynamic_cast<ScreenBase*>(state);
  if (!screen) return "none";
  if (dynamic_cast<kge::VideoPlayerClip*>(screen)) return "VideoPlayerClip";
  return screen->getName().empty() ? "unnamed" : screen->getName();
}

// The picture may still be under the fade from black: look for the colour that leads.
bool redLeads(const SDL_Color& c) { return c.r > 60 && c.r > c.g + 40 && c.r > c.b + 40; }
// The margins are strict, so one pixel can't lead in both colours. (30, 80, 20) passes with 80 >
// 70, while (0, 50, 0) is still too dark to count.
bool greenLeads(const SDL_Color& c) { return c.g > 60 && c.g > c.r + 40 && c.g > c.b + 40; }

}  // namespace

KGE_HARNESS_SCENARIO(logo_sequence) {
  EngineTestApp& app = harness.engineApp();
  // Dropped before loading, so the four logo screens counted below come from this file and not
  // from settings loaded earlier.
  ApplicationConfig::destroySingleton();
  ApplicationConfig::getSingleton()->loadFromFile("tests/data/content/Config/LogoSequenceConfig.xml");
  harness.expect(ApplicationConfig::getSingleton()->getLogoScreens().size() == 4, "four logo screens configured");
  app.getResourceManager()->addFont("SmallSans", new AngelFont("tests/data/content/Fonts/SmallSans.fnt"));

  // The application's first screen follows the last clip.
  app.setFirstScreen([&harness] {
    // The name matters: this screen's "first: init" record ends the loop below, and its colour is
    // the one looked for in the last capture.
    harness.app().pushScreen(new TestScreen("first", harness.log(), Color(0, 128, 0, 255)));
  });
  kge::LogoSequenceManager* sequence = new kge::LogoSequenceManager(100.0f);
  // The creators have to be known before playNext() asks for the first clip.
  sequence->registerCreator("IMAGE", &kge::StaticImageClip::create);
  sequence->registerCreator("ANIMATION", &kge::AnimationPlayerClip::create);
  sequence->registerCreator("VIDEO", &kge::VideoPlayerClip::create);
  sequence->playNext();

  // order and since grow together: since[i] is the scripted time at which order[i] was first seen
  // on top. An entry is added only when the name changes, so two neighbouring clips of one kind
  // would merge into one.
  std::vector<std::string> order;
  std::vector<uint32_t> since;
  bool soundThroughMixer = false;
  bool sawRed = false;
  bool sawGreen = false;
  bool pressed = false;
  // The limit is 60 s of real time, not scripted time, so a sequence that stalls ends in failed
  // expectations instead of looping on.
  const Uint32 realStart = SDL_GetTicks();
  while (!harness.log().contains("first: init") && SDL_GetTicks() - realStart < 60000) {
    const std::string name = screenName(app.topScreen());
    if (order.empty() || order.back() != name) {
      order.push_back(name);
      since.push_back(harness.now());
      harness.log().add("logos: on top " + name);
    }
    if (name == "VideoPlayerClip") {
      auto* video = dynamic_cast<kge::VideoPlayerClip*>(app.topScreen());
      // The clip may not be there yet, and its sound may go elsewhere than the mixer. One frame
      // with an active bridge is enough, as the flag is never cleared.
      if (video->getClip()) {
        auto* bridge = dynamic_cast<SDLMixerAudioInterface*>(video->getClip()->getAudioInterface());
        if (bridge && bridge->isActive()) soundThroughMixer = true;
      }
      // The picture follows the sound device, which plays in real time.
      SDL_Delay(2);
      // The capture has to be asked for before the frame it should hold. This branch runs its own
      // frame and then continues, so the frame at the loop's end isn't run as well.
      harness.requestCapture();
      if (!harness.frame()) break;
      const SDL_Color centre = harness.capturedPixel(400, 300);
      if (redLeads(centre)) sawRed = true;
      if (greenLeads(centre)) sawGreen = true;
      continue;
    }
    // The second picture is skipped by a press a little after it appeared.
    if (name == "StaticImageClip" && order.size() == 4 && !pressed) {
      // Both pictures have the same name, so only the four entries in order tell the second from
      // the first. The press lies 200 ms ahead and the condition stays true until then; pressed
      // keeps it from being sent again on each frame.
      harness.click(harness.now() + 200, 400, 300);
      pressed = true;
    }
    if (!harness.frame()) break;
  }

  // The loop stops once the first screen has logged its init, before it could record that screen,
  // so the last entry is added here. After a timeout this adds whatever is on top, and the
  // comparison fails.
  order.push_back(screenName(app.topScreen()));
  since.push_back(harness.now());
  const std::vector<std::string> expected = {"StaticImageClip", "AnimationPlayerClip", "VideoPlayerClip",
                                             "StaticImageClip", "first"};
  std::string seen;
  for (const std::string& name : order) seen += name + " ";
  harness.expect(order == expected, "the clips took the screen in configured order, then the first screen: " + seen);
  // Equal lists mean five entries, which makes since[0] to since[4] valid to read.
  if (order == expected) {
    harness.expect(since[1] - since[0] >= 1600, "the first picture stayed for its fade-in, display and fade-out");
    harness.expect(since[2] - since[1] >= 1600, "the animation played to its end");
    // The press comes about 200 ms after the picture, which leaves some 800 ms for the hand-over;
    // an unskipped picture would take 1700 ms and fail.
    harness.expect(since[4] - since[3] < 1000, "the press skipped the last picture before its 1.7 s");
  }
  harness.expect(soundThroughMixer, "the video's sound went through the mixer");
  harness.expect(sawRed && sawGreen, "the video showed its first and second colour");
  harness.expect(harness.log().count("app: show first screen") == 1, "the sequence ended once and asked for the first screen");
  harness.expect(app.getScreens().size() == 1 && screenName(app.topScreen()) == "first",
                 "only the first screen is on the stack");

  harness.runFrames(3);
  harness.requestCapture();
  harness.frame();
  harness.expect(harness.capturedPixelIs(20, 20, 0, 128, 0), "the first screen is drawn");
}
