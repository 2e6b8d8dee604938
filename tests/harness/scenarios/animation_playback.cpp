// The sample logo animation plays as a widget of a screen: half way through the emblem's
// interval the frame shows it half faded in and turned by -45 degrees, the owner hears the
// end once, and the animation leaves the screen when the owner removes it.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Animation/Animation2D.h"
#include "Animation/AnimationElement2D.h"
#include "Animation/AnimationPlayer.h"
#include "Color.h"
#include "Harness.h"
#include "Scenario.h"
#include "TestScreen.h"

namespace {

// Logs the end and takes the animation off its screen, as screens do.
class LoggingOwner : public AnimationPlayerListener {
 public:
  LoggingOwner(HarnessLog& log, ScreenBase* screen) : log_(log), screen_(screen) {}
  void onAnimationFinished(int animationId) override {
    log_.add("logo: animation finished id=" + std::to_string(animationId));
    if (player) player->removeAnimation(animationId, screen_);
  }
  AnimationPlayer* player = nullptr;

 private:
  HarnessLog& log_;
  ScreenBase* screen_;
};

bool near(const SDL_Color& c, float r, float g, float b, int tolerance) {
  std::printf("[harness] pixel %d %d %d, expected about %.0f %.0f %.0f\n", c.r, c.g, c.b, r, g, b);
  return std::abs(c.r - static_cast<int>(r)) <= tolerance && std::abs(c.g - static_cast<int>(g)) <= tolerance &&
         std::abs(c.b - static_cast<int>(b)) <= tolerance;
}

}  // namespace

KGE_HARNESS_SCENARIO(animation_playback) {
  HarnessLog& log = harness.log();
  auto* screen = new TestScreen("logo", log, Color(0, 0, 0, 255));
  harness.app().pushScreen(screen);
  harness.runUntil(50);

  LoggingOwner owner(log, screen);
  std::unique_ptr<AnimationPlayer> player(new AnimationPlayer(&owner));
  owner.player = player.get();
  player->loadAnimation(7, "tests/data/content/Animations/Logo/Logo.xml");
  Animation2D* animation = player->getAnimation(7);
  harness.expect(animation != nullptr, "the logo animation loads");
  if (!animation) return;
  player->play(7, 1, 100, 100, screen);
  harness.expect(animation->getWidgetManager() != nullptr, "playing put it on the screen");

  // Two frames for the first key frame's setters, one to hand over, then 31 frames of
  // 16 ms: 496 ms into the emblem's 1000 ms interval.
  harness.runFrames(33);
  harness.captureFrame();
  const AnimationElement2D* emblem = animation->getElements()[1];
  std::printf("[harness] emblem alpha %.2f angle %.2f\n", emblem->alpha, emblem->angle);
  harness.expect(std::fabs(emblem->alpha - 127.5f) < 6.0f, "the emblem is half faded in");
  harness.expect(std::fabs(emblem->angle + 45.0f) < 2.0f, "the emblem is turned by about -45 degrees");
  const float a = std::floor(emblem->alpha) / 255.0f;
  // Centre of the emblem: widget (100, 100) + element (96, 16) + half the 64-pixel picture.
  const int cx = 228;
  const int cy = 148;
  harness.expect(near(harness.capturedPixel(cx, cy), 240 * a, 130 * a, 20 * a, 8),
                 "the emblem's centre shows the orange disc half faded");
  harness.expect(near(harness.capturedPixel(cx - 10, cy - 10), 255 * a, 255 * a, 255 * a, 8),
                 "the white bar has turned up-left of the centre");
  harness.expect(near(harness.capturedPixel(cx + 10, cy - 10), 240 * a, 130 * a, 20 * a, 8),
                 "up-right of the centre shows the disc, not the bar");

  harness.runUntil(harness.now() + 2500);
  harness.expect(log.count("logo: animation finished id=7") == 1, "the end was reported once, with the id");
  harness.expect(player->getAnimation(7) == nullptr, "the owner removed the animation");
  harness.captureFrame();
  harness.expect(near(harness.capturedPixel(cx, cy), 0, 0, 0, 0), "the removed animation is no longer drawn");
  // The player goes before the screen: nothing of the animation may outlive it.
  player.reset();
  harness.runFrames(3);
}
