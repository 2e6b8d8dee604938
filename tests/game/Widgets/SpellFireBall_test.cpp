/*
 * Checks a particle fireball through its public calls: launch spawns particles and starts a
 * flight, run steps the clock, and the tests read state, position, particles and recorded draws. A
 * flight goes from IDLE to FLYING and ends at ARRIVED, or returns to IDLE when it is stopped. The
 * trail and the burst are separate lists that share one launch. The fixture seeds the random
 * generator and points a global sparkle texture at its own picture, so the particles are
 * repeatable and each test starts from a new ball.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "PictureTexture.h"
#include "RecordingGraphics.h"
#include "System/ResourceHandles.h"
#include "Widgets/SpellFireBall.h"

namespace {

// The world location's launch: 30 particles, lifetimes up to 2500 ms, spread 10.
class SpellFireBallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed gives the same random particles on every run, so the range checks below cannot
    // pass one time and fail the next.
    std::srand(7);
    g_WORLD_SPARKLE_1 = &sparkle_;
    ball_ = new SpellFireBall(30);
  }
  void TearDown() override {
    // The ball goes first, while the global still points at a live texture. Clearing the global
    // afterwards leaves no pointer to sparkle_, which dies with the fixture.
    delete ball_;
    g_WORLD_SPARKLE_1 = nullptr;
  }

  // Calling this twice on one ball adds a second set of particles but restarts the single flight,
  // which eachLaunchAddsParticlesToBothLists relies on.
  void launch(int fromX, int fromY, int toX, int toY) {
    EmitterParticle templateParticle;
    templateParticle.lifetime = 2500;
    templateParticle.vx = 0.5f;
    templateParticle.vy = 0.5f;
    templateParticle.ax = 0.0f;
    templateParticle.ay = 0.05f;
    ball_->setSpread(10, 10);
    ball_->spawnParticles(templateParticle);
    ball_->setStartPosition(fromX, fromY);
    ball_->startFlight(Point(toX, toY));
  }
  void run(int ms) {
    // Time advances in whole 16 ms steps, rounded up: run(100) makes 7 updates and moves the ball
    // on by 112 ms. Tolerances and waits in the tests allow for this.
    for (; ms > 0; ms -= 16) ball_->update(16, nullptr);
  }

  PictureTexture sparkle_{"tests/data/controls/box.png"};
  SpellFireBall* ball_ = nullptr;
};

}  // namespace

TEST_F(SpellFireBallTest, flightTimeIsThreeAndAHalfMsPerPixel) {
  struct Case {
    int fromX, fromY, toX, toY, ms;
  };
  // The result is the straight distance times 3.5 with the fraction cut off: (0, 0) to (30, 40) is
  // 50 pixels, so 175 ms; the first row is about 532.5 pixels, so 1863 and not 1864.
  const Case cases[] = {
      {683, 350, 300, 720, 1863},    // the normal layout's launch
      {1024, 700, 291, 1414, 3581},  // the "high" layout's
      {100, 100, 100, 100, 0},
      {0, 0, 30, 40, 175},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpellFireBall::flightTimeMs(c.fromX, c.fromY, c.toX, c.toY), c.ms);
  }
}

TEST_F(SpellFireBallTest, fliesInAStraightLineAndBurstsOnArrival) {
  EXPECT_EQ(ball_->getFlightState(), SpellFireBall::IDLE);
  EXPECT_FALSE(ball_->isActive());
  EXPECT_EQ(ball_->getBounds().width, 0);
  launch(683, 350, 300, 720);
  EXPECT_EQ(ball_->getFlightState(), SpellFireBall::FLYING);
  EXPECT_TRUE(ball_->isActive());

  // Half-way in time is half-way in space.
  run(1863 / 2);
  // The run really covers 944 of 1863 ms, about 2.6 pixels past the middle in x, hence the
  // tolerance of 6.
  EXPECT_NEAR(ball_->getBallX(), (683 + 300) / 2.0f, 6.0f);
  EXPECT_NEAR(ball_->getBallY(), (350 + 720) / 2.0f, 6.0f);
  EXPECT_EQ(ball_->getFlightState(), SpellFireBall::FLYING);

  // With the first half this makes 1936 ms, safely past 1863; the exact position afterwards shows
  // that the ball stops on the target and does not overshoot.
  run(1863 / 2 + 48);
  EXPECT_EQ(ball_->getFlightState(), SpellFireBall::ARRIVED);
  EXPECT_FLOAT_EQ(ball_->getBallX(), 300.0f);
  EXPECT_FLOAT_EQ(ball_->getBallY(), 720.0f);
  // The burst stands around the target (spread 10 to the upper left, plus a frame or two
  // of motion).
  for (const EmitterParticle* particle : ball_->getBurstParticles()) {
    EXPECT_GE(particle->x, 300 - 10 - 2);
    EXPECT_LE(particle->x, 300 + 2);
    EXPECT_GE(particle->y, 720 - 10 - 2);
    EXPECT_LE(particle->y, 720 + 2);
  }

  // After the arrival nothing is reborn: once every lifetime is over, all are transparent.
  run(2600);
  for (const EmitterParticle* particle : ball_->getParticles()) EXPECT_LE(particle->alpha, 0);
  for (const EmitterParticle* particle : ball_->getBurstParticles()) EXPECT_EQ(particle->color.a, 0);
}

TEST_F(SpellFireBallTest, trailSparklesFadeOverTheirLifetimeAndAreRebornDuringTheFlight) {
  launch(0, 0, 2000, 0);  // a 7000 ms flight
  const EmitterParticle* first = ball_->getParticles().front();
  const unsigned int lifetime = first->lifetime;
  ASSERT_GE(lifetime, 1u);
  ASSERT_LE(lifetime, 2500u);
  // One single step to half the lifetime, so alpha should be about half of 255 and scale about
  // 0.5. An odd lifetime rounds down, which the tolerances absorb.
  ball_->update(static_cast<int>(lifetime / 2), nullptr);
  EXPECT_NEAR(first->alpha, 127, 2);
  EXPECT_NEAR(first->scale, 0.5f, 0.01f);
  // At most 1250 + 2608 ms have passed by now, well short of the 7000 ms flight, while no particle
  // can live longer than 2500 ms.
  run(2600);
  // Still flying: every particle has been reborn near the moving centre at least once.
  for (const EmitterParticle* particle : ball_->getParticles()) {
    EXPECT_GT(particle->alpha, 0);
    EXPECT_LT(particle->age, 2500u);
  }
}

TEST_F(SpellFireBallTest, eachLaunchAddsParticlesToBothLists) {
  launch(683, 350, 300, 720);
  EXPECT_EQ(ball_->getParticles().size(), 30u);
  EXPECT_EQ(ball_->getBurstParticles().size(), 30u);
  run(500);
  launch(683, 350, 300, 720);
  EXPECT_EQ(ball_->getParticles().size(), 60u);
  EXPECT_EQ(ball_->getBurstParticles().size(), 60u);
  // The second launch starts over from the start position.
  EXPECT_FLOAT_EQ(ball_->getBallX(), 683.0f);
  EXPECT_EQ(ball_->getFlightState(), SpellFireBall::FLYING);
  run(1863 + 48);
  EXPECT_EQ(ball_->getFlightState(), SpellFireBall::ARRIVED);
}

TEST_F(SpellFireBallTest, drawsTheBurstOnlyAfterTheArrival) {
  RecordingGraphics canvas;
  ball_->render(&canvas, nullptr);
  EXPECT_TRUE(canvas.draws.empty());  // idle

  launch(683, 350, 300, 720);
  run(100);
  ball_->render(&canvas, nullptr);
  EXPECT_EQ(canvas.draws.size(), 30u);

  run(1863);
  ASSERT_EQ(ball_->getFlightState(), SpellFireBall::ARRIVED);
  // The recorder accumulates draws, so without the reset the 30 from the earlier render would be
  // counted with these 60.
  canvas.reset();
  ball_->render(&canvas, nullptr);
  EXPECT_EQ(canvas.draws.size(), 60u);
  // Each sprite is centred on its particle.
  const EmitterParticle* particle = ball_->getParticles().front();
  // The first draw belongs to the first trail particle, so this also fixes the order: trail before
  // burst.
  EXPECT_EQ(canvas.draws[0].screenX, static_cast<int>(particle->x - 10));
}

TEST_F(SpellFireBallTest, stoppingTheFlightMakesItIdle) {
  launch(683, 350, 300, 720);
  run(200);
  ball_->stopFlight(SpellFireBall::FLIGHT);
  EXPECT_EQ(ball_->getFlightState(), SpellFireBall::IDLE);
  EXPECT_FALSE(ball_->isActive());
  const float x = ball_->getBallX();
  // Longer than the whole 1863 ms flight, so a flight that was still running would have moved the
  // ball and arrived.
  run(2000);
  EXPECT_FLOAT_EQ(ball_->getBallX(), x);
  EXPECT_EQ(ball_->getFlightState(), SpellFireBall::IDLE);
}

TEST(ParticleEmmiter, aTemplateWithoutLifetimeOrRangeSpawnsWithoutTrapping) {
  ParticleEmmiter emitter(nullptr, 5);
  EmitterParticle templateParticle;  // lifetime 0, ranges 0
  // Zero and negative ranges are the edge cases for picking a random value by remainder, where a
  // divisor of zero would stop the program.
  emitter.setSpread(-3, 0);
  emitter.spawnParticles(templateParticle);
  ASSERT_EQ(emitter.getParticles().size(), 5u);
  for (const EmitterParticle* particle : emitter.getParticles()) {
    EXPECT_EQ(particle->lifetime, 0u);
    EXPECT_FLOAT_EQ(particle->vx, 0.0f);
  }
}
