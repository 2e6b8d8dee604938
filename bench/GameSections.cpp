/*
 * Drives the scene, text and sprite measurements through FrameBench and prints the results.
 * startPlayer has to run before scenes, because it fills g_player, which scenes passes to the
 * location launcher. scenes and text show a screen on the game's stack, let it settle and measure
 * it with measureStack; widgets keeps its screens off the stack and compares drawing steps with
 * measureTurns.
 */
#include "GameSections.h"

#include <cstdio>
#include <memory>
#include <string>

#include "BenchScreen.h"
#include "FrameBench.h"
#include "GLTexture.h"
#include "Graphics.h"
#include "Logic/JourneyManager.h"
#include "Menus/JourneyLocationLauncher.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "ScreenBase.h"
#include "System/ResourceHandles.h"
#include "Widgets/ImageWidget.h"
#include "Widgets/TextLabel.h"

namespace GameSections {

namespace {

// Null until startPlayer has run; the object comes from PlayerProfiles and is not deleted here.
Profile* g_player = nullptr;  // the benchmark's own player

const char* kSprite = "Content/Images/Effects/Sparkle01.png";

void printFigures(const std::string& what, const FrameFigures& figures) {
  std::printf("bench: %-34s %s ms = %s x empty frame; main-thread work %s ms, text %.0f %%; fills the window "
              "%.1f times\n",
              what.c_str(), figures.frameMs.format(2).c_str(), figures.ratio.format(2).c_str(),
              figures.workMs.format(2).c_str(), figures.textShare * 100.0, figures.coverage);
}

// Sprite positions spread over the screen in a fixed pattern.
int spriteX(int index) { return (index * 37) % 1300; }
// The multipliers share no factor with their ranges, so x repeats after 1300 indexes and y after
// 720; index 14 gives x 518 and y 22.
int spriteY(int index) { return (index * 53) % 720; }

// The game's stack takes the screen over and deletes it after it is popped, so the returned
// pointer is good only until the next clearStack.
BenchScreen* pushScreen(FrameBench& bench, BenchScreen* screen) {
  bench.clearStack();
  g_gameApp->pushScreen(screen);
  return screen;
}

}  // namespace

void startPlayer(MyApp& app, FrameBench& bench) {
  // Past whatever the first start shows (logos, intro) so the stack is the game's own.
  bench.settle(10);
  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  profiles->addProfile("Bench");
  profiles->setCurrentProfile(profiles->findProfileIndex("Bench"));
  g_player = profiles->getCurrentProfile();
  if (!g_player) return;
  g_player->load();
  JourneyManager::getSingleton()->setRestorePoint(g_player->getRestorePoint());
  (void)app;
}

void scenes(FrameBench& bench, const std::vector<int>& locationIds) {
  double busiest = 0.0;
  std::string busiestName;
  FrameFigures busiestFigures;
  for (int id : locationIds) {
    bench.clearStack();
    if (JourneyLocationLauncher::show(id, g_player) != JourneyLocationLauncher::SHOWN) {
      std::printf("bench: location %d cannot be shown\n", id);
      continue;
    }
    // Through the enter transition and the scene's opening effects.
    bench.settle(120);
    // The stack may have changed while settling, so the top is looked up again; no screen, or one
    // that is not a ScreenBase, is named "(left)".
    auto* screen = dynamic_cast<ScreenBase*>(g_gameApp->topScreen());
    const std::string name =
        "scene " + std::to_string(id) + " " + (screen ? screen->getName() : std::string("(left)"));
    const FrameFigures figures = bench.measureStack();
    printFigures(name, figures);
    // Strictly greater keeps the earlier scene on a tie. Ratios are compared rather than
    // milliseconds, so a slowdown that also hits the empty frames weighs less in the choice.
    if (figures.ratio.median() > busiest) {
      busiest = figures.ratio.median();
      busiestName = name;
      busiestFigures = figures;
    }
  }
  bench.clearStack();
  if (busiestName.empty()) return;
  std::printf("bench: empty clear+swap frame %dx%d        %s ms\n", g_gameApp->getWidth(),
              g_gameApp->getHeight(), busiestFigures.emptyMs.format(2).c_str());
  printFigures("BUSIEST " + busiestName, busiestFigures);
}

void text(FrameBench& bench, int labels, int glyphs) {
  std::string line;
  const char* letters = "TheQuickBrownFoxJumpsOverMe";
  // letters has 27 characters, so a longer line starts over: index 27 is T again.
  for (int i = 0; i < glyphs; ++i) line += letters[i % 27];
  BenchScreen* screen = pushScreen(bench, new BenchScreen());
  for (int i = 0; i < labels; ++i) {
    // The colours a label file gives when it names none but the text's.
    auto* label = new TextLabel(line, g_FONT_CENT_SCHOOL, 0, Color(255, 255, 255, 255), Color(0, 0, 0, 0),
                                Color(0, 0, 0, 0));
    // Four columns 340 apart and rows 29 apart: label 5 lands at x 350, y 39, and label 99 at x
    // 1030, y 706.
    label->setRect(10 + (i % 4) * 340, 10 + (i / 4) * 29, 330, 28);
    screen->addWidget(label);
  }
  bench.settle(30);
  const FrameFigures figures = bench.measureStack();
  printFigures(std::to_string(labels) + " labels of " + std::to_string(glyphs) + " glyphs", figures);
  std::printf("bench: %-34s %.2f ms per frame above the empty frame\n", "text cost",
              figures.frameMs.median() - figures.emptyMs.median());
  bench.clearStack();
}

void widgets(FrameBench& bench, int count) {
  // Owned here and outliving both passes, since the widgets and the drawing step are given just
  // the raw pointer.
  std::unique_ptr<GLTexture> sprite(new GLTexture(kSprite, nullptr));
  Texture* texture = sprite.get();
  double overheadPerWidget[2] = {0.0, 0.0};
  const int counts[2] = {count / 4, count};
  for (int pass = 0; pass < 2; ++pass) {
    const int n = counts[pass];
    // Off the stack: its passes are run by hand, in turn with the direct drawing.
    BenchScreen asWidgets;
    for (int i = 0; i < n; ++i) asWidgets.addWidget(new ImageWidget(texture, spriteX(i), spriteY(i), false, i));
    std::vector<Stats> frameMs, workMs;
    // Order matters: the results below are read by index, 0 for the empty frame, 1 for the
    // widgets, 2 for direct drawing.
    bench.measureTurns({FrameBench::DrawStep(),
                        [&asWidgets](Graphics* graphics) {
                          asWidgets.update(16);
                          asWidgets.render(graphics);
                        },
                        [texture, n](Graphics* graphics) {
                          for (int i = 0; i < n; ++i) {
                            graphics->drawTexture(spriteX(i), spriteY(i), texture, Color::white);
                          }
                        }},
                       &frameMs, &workMs);
    const std::string what = std::to_string(n) + " sprites";
    std::printf("bench: %-34s %s ms empty, %s ms as widgets, %s ms drawn directly\n", (what + " frames").c_str(),
                frameMs[0].format(2).c_str(), frameMs[1].format(2).c_str(), frameMs[2].format(2).c_str());
    std::printf("bench: %-34s %.2f x (frame as widgets / frame drawn directly)\n", (what + " widgets / direct").c_str(),
                frameMs[1].median() / frameMs[2].median());
    // Extra CPU time of the widgets, spread over n and turned from ms to us: 3 ms against 1 ms for
    // 500 sprites is 4 us each.
    overheadPerWidget[pass] = (workMs[1].median() - workMs[2].median()) / n * 1000.0;
    std::printf("bench: %-34s %s ms as widgets, %s ms directly: %.2f us per widget\n",
                (what + " main-thread work").c_str(), workMs[1].format(2).c_str(), workMs[2].format(2).c_str(),
                overheadPerWidget[pass]);
  }
  // Timing noise can make the small pass's overhead zero or negative, and a growth factor from
  // that would mean nothing.
  if (overheadPerWidget[0] > 0.0) {
    std::printf("bench: %-34s %.2f (1 = linear, 4 = quadratic)\n", "widget overhead growth x4 widgets",
                overheadPerWidget[1] / overheadPerWidget[0]);
  }
}

}  // namespace GameSections
