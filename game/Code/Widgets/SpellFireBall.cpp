/*
 * Flies a ball of sparkles from a start point to a target and lets a second set of sparkles burst
 * there. startFlight moves the centre ballX_, ballY_ with a pair of parallel actions; update
 * advances them, then ages the trail, whose dead sparkles restart at the centre. When the flight
 * ends, actionFinished switches to ARRIVED, which lets the trail die out and the burst play once.
 * Set the start position before startFlight, because the path is measured from the current centre.
 */
#include "Widgets/SpellFireBall.h"

#include <cmath>
#include <cstdlib>

#include "Actions/ParalelAction.h"
#include "Actions/RelIncrementator.h"
#include "Graphics.h"
#include "System/ResourceHandles.h"

SpellFireBall::SpellFireBall(const int& count) : ParticleEmmiter(g_WORLD_SPARKLE_1, count) {
  setBounds(Rect());
}

SpellFireBall::~SpellFireBall() {
  for (kge::ParalelAction* action : flightActions_) delete action;
  // The burst particles are kept apart from the base class's particles_, so they need their own
  // clean-up.
  deleteAll(burstParticles_);
}

// Time grows with distance at 3.5 ms per pixel, which gives flights the same speed: from (0, 0) to
// (300, 400) is 500 px and takes 1750 ms.
int SpellFireBall::flightTimeMs(float fromX, float fromY, float toX, float toY) {
  const double dx = static_cast<double>(toX) - fromX;
  const double dy = static_cast<double>(toY) - fromY;
  return static_cast<int>(std::sqrt(dx * dx + dy * dy) * 3.5);
}

void SpellFireBall::spawnParticles(const EmitterParticle& templateParticle) {
  // Has to run first: it takes over the template's ranges and longest lifetime, which the random
  // helpers below draw on.
  ParticleEmmiter::spawnParticles(templateParticle);
  for (int i = 0; i < particleCount_; ++i) {
    EmitterParticle* particle = new EmitterParticle();
    particle->lifetime = randomLifetime();
    particle->x = randomOffset(spreadX_) + targetX_;
    particle->y = randomOffset(spreadY_) + targetY_;
    particle->vx = randomVelocity(velocityRangeX_, velocityStepX_);
    particle->vy = randomVelocity(velocityRangeY_, velocityStepY_);
    particle->ax = accelerationX_;
    particle->ay = accelerationY_;
    burstParticles_.push_back(particle);
  }
}

void SpellFireBall::setStartPosition(const int& x, const int& y) {
  ballX_ = static_cast<float>(x);
  ballY_ = static_cast<float>(y);
}

void SpellFireBall::setTargetPosition(const int& x, const int& y) {
  targetX_ = static_cast<float>(x);
  targetY_ = static_cast<float>(y);
}

// The lifetime is left alone, so a sparkle keeps the one drawn at its spawning through each
// rebirth. Position and velocity are drawn anew around the ball's present centre.
void SpellFireBall::resetParticle(EmitterParticle* particle) {
  particle->scale = baseScale_;
  particle->color = Color(255, 255, 255, 255);
  particle->alpha = 255;
  particle->age = 0;
  particle->x = randomOffset(spreadX_) + ballX_;
  particle->y = randomOffset(spreadY_) + ballY_;
  particle->vx = randomVelocity(velocityRangeX_, velocityStepX_);
  particle->vy = randomVelocity(velocityRangeY_, velocityStepY_);
  particle->ax = accelerationX_;
  particle->ay = accelerationY_;
}

void SpellFireBall::resetAllParticles() {
  for (EmitterParticle* particle : particles_) resetParticle(particle);
  for (EmitterParticle* particle : burstParticles_) resetParticle(particle);
}

// Only the places change. Age and velocity are still fresh from the reset at the start of the
// flight, because update does not age these particles before arrival.
void SpellFireBall::scatterBurstParticles() {
  for (EmitterParticle* particle : burstParticles_) {
    particle->x = randomOffset(spreadX_) + targetX_;
    particle->y = randomOffset(spreadY_) + targetY_;
  }
}

void SpellFireBall::startFlight(const Point& target) {
  // Stopping comes first because it sets the state to IDLE and clears active_, which the end of
  // this method sets again.
  stopFlight(FLIGHT);
  stopFlight(CANCEL);
  setTargetPosition(target.x, target.y);
  resetAllParticles();

  const int ms = flightTimeMs(ballX_, ballY_, targetX_, targetY_);
  kge::ParalelAction* flight = new kge::ParalelAction();
  // Both axes get the same duration, so they finish together and the ball follows a straight line.
  flight->addAction(new kge::RelIncrementator<float>(kge::Duration(ms), &ballX_, targetX_ - ballX_, 1.0f), -1);
  flight->addAction(new kge::RelIncrementator<float>(kge::Duration(ms), &ballY_, targetY_ - ballY_, 1.0f), -1);
  // Finished flights stay in the vector until the destructor deletes them; update and stopFlight
  // pass over them because they are not running.
  flightActions_.push_back(flight);
  flight->start(this, FLIGHT);
  active_ = true;
  flightState_ = FLYING;
}

void SpellFireBall::stopFlight(const int& actionId) {
  for (kge::ParalelAction* action : flightActions_) {
    if (action->getId() == actionId && action->isRunning()) action->stop();
  }
  if (actionId == FLIGHT || actionId == CANCEL) {
    flightState_ = IDLE;
    active_ = false;
  }
  resetAllParticles();
}

void SpellFireBall::actionFinished(int actionId) {
  if (actionId == FLIGHT) {
    // onArrived runs before the state changes, so it still sees the old flightState_, and a state
    // set inside it would be overwritten by ARRIVED.
    onArrived();
    flightState_ = ARRIVED;
    scatterBurstParticles();
  } else if (actionId == CANCEL) {
    flightState_ = IDLE;
    active_ = false;
  }
}

void SpellFireBall::update(int dt, ScreenBase* owner) {
  (void)owner;
  // Index loop: a finishing flight may not append, but keep to what the vector holds now.
  for (size_t i = 0; i < flightActions_.size(); ++i) {
    // Flights advance before the sparkles, so reborn ones start at this frame's centre, and a
    // flight that ends here has its burst aged in the same call.
    if (flightActions_[i]->isRunning()) flightActions_[i]->update(dt);
  }
  if (active_) {
    for (EmitterParticle* particle : particles_) {
      age(*particle, dt, particle->lifetime, baseScale_);
      // During the flight dead sparkles are reborn at the moving centre: the trail.
      if (particle->alpha <= 0 && flightState_ != ARRIVED) resetParticle(particle);
    }
  }
  if (flightState_ == ARRIVED) {
    for (EmitterParticle* particle : burstParticles_) {
      age(*particle, dt, particle->lifetime, baseScale_);
      if (particle->alpha <= 0) particle->color = Color(255, 255, 255, 0);
    }
  }
}

void SpellFireBall::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  if (!active_ || (flightState_ != FLYING && flightState_ != ARRIVED)) return;
  // The trail is still drawn after arrival, beneath the burst, until its last sparkles have faded.
  drawParticles(graphics, particles_);
  if (flightState_ == ARRIVED) drawParticles(graphics, burstParticles_);
}
