/*
 * Steps a sparkle effect by hand and checks when its glints appear, where they stand, how they
 * fade and what is drawn. Setting it up creates all glints at once; updates then activate one per
 * interval and age the active ones, and rendering draws only those. Tests that depend on chance
 * reseed the random source before init and compare with the numbers it will give, so the order in
 * which the effect uses them is fixed here too. In burst mode a cycle of waiting, sparkling and
 * fading out runs on top of this.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PictureTexture.h"
#include "RecordingGraphics.h"
#include "SeededRandom.h"
#include "Widgets/SparkleEffect.h"

namespace {

class Sparkles : public ::testing::Test {
 protected:
  PictureTexture first{"tests/data/renderers/Sparkle.png"};
  PictureTexture second{"tests/data/renderers/Item.png"};
  RecordingGraphics canvas;

  // Overshoots when the step does not divide the time: 250 ms in steps of 100 makes three updates,
  // 300 ms in all.
  static void run(SparkleEffect& effect, int ms, int step = 100) {
    for (int t = 0; t < ms; t += step) effect.update(step, nullptr);
  }
};

TEST_F(Sparkles, sixGlintsBecomeActiveOneEveryIntervalThenSpawningStops) {
  SparkleEffect effect(10, 20, 100, 50, false, 500);
  effect.init(6, false, {&first, &second});
  EXPECT_TRUE(effect.isRunning());
  EXPECT_TRUE(effect.isRespawning());
  struct Case {
    int untilMs;
    size_t active;
  };
  int now = 0;
  // The first glint waits a full interval as well, so the count is the time divided by 500,
  // rounded down and capped at six: 2900 ms gives 5.
  for (const Case& c : {Case{400, 0}, Case{500, 1}, Case{2900, 5}, Case{3000, 6}, Case{4000, 6}}) {
    run(effect, c.untilMs - now);
    now = c.untilMs;
    EXPECT_EQ(c.active, effect.getActive().size()) << c.untilMs;
  }
  EXPECT_TRUE(effect.isAllSpawned());
  // The same glints in the same order, since they are activated from the front of the list.
  EXPECT_EQ(effect.getSparkles(), effect.getActive());
}

TEST_F(Sparkles, glintsArePlacedAndTexturedFromTheRandomSourceInOrder) {
  // Three numbers for each of two glints: picture, x and y. The second glint uses draws 3 to 5.
  const std::vector<int> draws = reseedRandom(42, 6);
  SparkleEffect effect(0, 0, 100, 50, false, 500);
  effect.init(2, false, {&first, &second});
  ASSERT_EQ(2u, effect.getSparkles().size());
  for (int i = 0; i < 2; ++i) {
    const Sparkle* sparkle = effect.getSparkles()[i];
    EXPECT_EQ(draws[3 * i] % 2 == 0 ? &first : &second, sparkle->image) << i;
    EXPECT_EQ(draws[3 * i + 1] % 100, sparkle->x) << i;
    EXPECT_EQ(draws[3 * i + 2] % 50, sparkle->y) << i;
    // A new glint is transparent, and its red is full when random colours are off.
    EXPECT_EQ(0, sparkle->colour.a);
    EXPECT_EQ(255, sparkle->colour.r);
  }
}

TEST_F(Sparkles, randomColoursTakeRedGreenBlueBelow255AfterThePlace) {
  const std::vector<int> draws = reseedRandom(7, 6);
  SparkleEffect effect(0, 0, 100, 50, false, 500);
  effect.init(1, true, {&first});
  const Sparkle* sparkle = effect.getSparkles()[0];
  // The picture (of one), the colour, then x and y.
  EXPECT_EQ(draws[1] % 255, sparkle->colour.r);
  EXPECT_EQ(draws[2] % 255, sparkle->colour.g);
  EXPECT_EQ(draws[3] % 255, sparkle->colour.b);
  EXPECT_EQ(draws[4] % 100, sparkle->x);
  EXPECT_EQ(draws[5] % 50, sparkle->y);
}

TEST_F(Sparkles, aGlintFadesInAndOutOverItsLifeAndRespawnsAfterIt) {
  SparkleEffect effect(0, 0, 100, 50, false, 1);
  effect.init(1, false, {&first});
  // With an interval of 1 a single update is enough, and this millisecond does not count towards
  // the glint's own time.
  effect.update(1, nullptr);  // the glint becomes active
  const Sparkle* glint = effect.getSparkles()[0];
  // A life lasts 2000 ms and alpha is 255 times twice the distance to its nearer end, cut to a
  // whole number. At 900 ms that is 255 * 0.9 = 229, at 1900 ms 255 * 0.1 = 25. The step from 1900
  // by 200 passes the end, and the extra 100 ms are dropped.
  struct Step {
    int dt;
    int alpha;  // after the step
    int elapsed;
  };
  // t = 0.25 and 0.75 give 127; exactly 0.5 keeps the previous frame's value; past 1.0
  // it starts again, transparent, at elapsed 0.
  for (const Step& s : {Step{500, 127, 500}, Step{400, 229, 900}, Step{100, 229, 1000}, Step{500, 127, 1500},
                        Step{400, 25, 1900}, Step{200, 0, 0}, Step{250, 63, 250}}) {
    effect.update(s.dt, nullptr);
    EXPECT_EQ(s.alpha, glint->colour.a) << "elapsed " << s.elapsed;
    EXPECT_EQ(s.elapsed, glint->elapsed);
  }
}

TEST_F(Sparkles, spansBelowOneAreTakenAsOne) {
  // Places are remainders by the span, so a span of 0 would divide by zero; with 1 each glint
  // lands on 0.
  SparkleEffect effect(5, 5, 0, -20, false, 500);
  EXPECT_EQ(1, effect.getSpanWidth());
  EXPECT_EQ(1, effect.getSpanHeight());
  effect.init(3, false, {&first});
  for (const Sparkle* sparkle : effect.getSparkles()) {
    EXPECT_EQ(0, sparkle->x);
    EXPECT_EQ(0, sparkle->y);
  }
}

TEST_F(Sparkles, withoutTexturesThereAreNoGlintsAndNothingRuns) {
  // A list that holds only a null texture counts as empty.
  for (const std::vector<Texture*>& textures : {std::vector<Texture*>{}, std::vector<Texture*>{nullptr}}) {
    SparkleEffect effect(0, 0, 100, 50, true, 500);
    effect.init(6, false, textures);
    EXPECT_TRUE(effect.getSparkles().empty());
    EXPECT_EQ(nullptr, effect.getCycleTimer());
    // Far longer than the longest wait of a burst cycle, which stays below 4000 ms.
    run(effect, 20000, 500);
    EXPECT_FALSE(effect.isRunning());
    canvas.reset();
    effect.render(&canvas, nullptr);
    EXPECT_TRUE(canvas.draws.empty());
  }
}

TEST_F(Sparkles, onlyActiveGlintsAreDrawnAtTheirPlacesInTheirColour) {
  SparkleEffect effect(300, 300, 100, 50, false, 500);
  effect.init(3, false, {&first});
  // Glints become active at 500 and 1000 ms; the third is still waiting and must not be drawn.
  run(effect, 1000);
  canvas.reset();
  effect.render(&canvas, nullptr);
  ASSERT_EQ(2u, canvas.draws.size());
  for (size_t i = 0; i < 2; ++i) {
    const Sparkle* sparkle = effect.getActive()[i];
    // Relative to the owner's translation: the effect's own position plays no part.
    EXPECT_EQ(sparkle->x, canvas.draws[i].x);
    EXPECT_EQ(sparkle->y, canvas.draws[i].y);
    EXPECT_EQ(sparkle->colour.a, canvas.draws[i].color.a);
  }
}

TEST_F(Sparkles, inBurstsItWaitsSparklesFadesOutAndStartsOverFromTheFirstGlint) {
  // Draws: picture, x and y of each of three glints, then the cycle's delays.
  const std::vector<int> draws = reseedRandom(99, 12);
  SparkleEffect effect(0, 0, 100, 50, true, 500);
  effect.init(3, false, {&first});
  // Three glints use draws 0 to 8, so the delays start at 9. They can be foretold because no glint
  // has respawned yet. The wait is 1000 to 3999 ms, the sparkling 4000 to 5999 ms.
  const int wait = 1000 + draws[9] % 3000;
  const int sparkle = 4000 + draws[10] % 2000;
  EXPECT_FALSE(effect.isRunning());
  // Steps of 1 ms show that the change comes exactly on time and not a millisecond earlier.
  run(effect, wait - 1, 1);
  EXPECT_FALSE(effect.isRunning());
  effect.update(1, nullptr);
  EXPECT_TRUE(effect.isRunning());
  EXPECT_TRUE(effect.isRespawning());
  run(effect, sparkle, 1);
  EXPECT_FALSE(effect.isRespawning());
  // All three were active after 1500 ms, and the end of respawning removes none of them at once.
  EXPECT_EQ(3u, effect.getActive().size());
  // Respawning glints drew from the source meanwhile: the fading time is only bounded.
  int fading = 0;
  // The upper limit ends the loop if the fading never does.
  while (!effect.isRespawning() && fading < 8000) {
    EXPECT_EQ(3u, effect.getActive().size());
    effect.update(1, nullptr);
    ++fading;
  }
  EXPECT_GE(fading, 5000);
  EXPECT_LT(fading, 7000);
  EXPECT_FALSE(effect.isAllSpawned());
  EXPECT_TRUE(effect.getActive().empty());
  // One interval into the new round, which has no waiting phase before it.
  run(effect, 500, 1);
  ASSERT_EQ(1u, effect.getActive().size());
  EXPECT_EQ(effect.getSparkles()[0], effect.getActive()[0]);
}

}  // namespace
