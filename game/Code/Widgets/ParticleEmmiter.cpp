/*
 * Keeps a fixed set of particles that drift, shrink and fade, and puts each one back near the
 * origin when it has faded out. spawnParticles must run first, as it creates the particles and
 * sets the shared lifetime; update then ages them and render draws them. While active_ is false
 * both do nothing, so the particles stay frozen and go on from there later.
 */
#include "Widgets/ParticleEmmiter.h"

#include <cstdlib>

#include "Graphics.h"
#include "Texture.h"

ParticleEmmiter::ParticleEmmiter(Texture* texture, const int& count) : particleCount_(count), texture_(texture) {}

ParticleEmmiter::~ParticleEmmiter() { deleteAll(particles_); }

void ParticleEmmiter::deleteAll(std::vector<EmitterParticle*>& particles) {
  for (EmitterParticle* particle : particles) delete particle;
  particles.clear();
}

// rand() modulo 0 would trap: an empty range gives its lower end.
unsigned int ParticleEmmiter::randomLifetime() const {
  if (maxLifetime_ == 0) return 0;
  // Gives 1 to maxLifetime_, never 0.
  return maxLifetime_ - static_cast<unsigned int>(std::rand()) % maxLifetime_;
}

float ParticleEmmiter::randomOffset(int spread) const {
  if (spread < 0) return 0.0f;
  // Gives whole numbers from -spread to 0: a spread of 10 gives -10 to 0.
  return static_cast<float>(std::rand() % (spread + 1) - spread);
}

float ParticleEmmiter::randomVelocity(float range, float step) const {
  // A range of 0.5 has 101 steps, and with a step of 0.01 the results run from 0.5 down to -0.5. A
  // range of 0 has one step and gives 0; one far enough below 0 has none and is returned as it is.
  const int steps = static_cast<int>(200.0f * range + 1.0f);
  if (steps < 1) return range;
  return range - static_cast<float>(std::rand() % steps) * step;
}

// The template's lifetime and velocity are limits for the random draws; its acceleration goes to
// each particle unchanged. A second call adds to the particles already there, and all of them then
// age by the newer lifetime.
void ParticleEmmiter::spawnParticles(const EmitterParticle& templateParticle) {
  maxLifetime_ = templateParticle.lifetime;
  velocityRangeX_ = templateParticle.vx;
  velocityRangeY_ = templateParticle.vy;
  accelerationX_ = templateParticle.ax;
  accelerationY_ = templateParticle.ay;
  for (int i = 0; i < particleCount_; ++i) {
    EmitterParticle* particle = new EmitterParticle();
    particle->lifetime = randomLifetime();
    particle->x = randomOffset(spreadX_);
    particle->y = randomOffset(spreadY_);
    particle->vx = randomVelocity(velocityRangeX_, velocityStepX_);
    particle->vy = randomVelocity(velocityRangeY_, velocityStepY_);
    particle->ax = accelerationX_;
    particle->ay = accelerationY_;
    particles_.push_back(particle);
  }
}

void ParticleEmmiter::age(EmitterParticle& particle, int dt, unsigned int lifetime, float baseScale) {
  particle.age += static_cast<unsigned int>(dt);
  // Stays at 1 for a lifetime of 0 or an age beyond it, which makes alpha and scale 0. At age 250
  // of 1000, t is 0.25, alpha 191 and the scale three quarters of baseScale.
  float t = 1.0f;
  if (lifetime > 0 && particle.age <= lifetime) t = static_cast<float>(particle.age) / static_cast<float>(lifetime);
  particle.alpha = static_cast<int>(255.0f - 255.0f * t);
  particle.color.a = static_cast<unsigned char>(particle.alpha & 0xFF);
  particle.scale = (1.0f - t) * baseScale;
  // One step per call, whatever dt is; the velocity changes only after it has moved the particle.
  particle.x += particle.vx;
  particle.y += particle.vy;
  particle.vx += particle.ax;
  particle.vy += particle.ay;
}

void ParticleEmmiter::update(int dt, ScreenBase* owner) {
  (void)owner;
  if (!active_) return;
  for (EmitterParticle* particle : particles_) {
    // The colour is set first because age then writes the faded alpha into it.
    particle->color = color_;
    age(*particle, dt, maxLifetime_, baseScale_);
    if (particle->alpha <= 0) {
      // vx and vy are kept, so whatever the acceleration has added carries over into the next
      // life.
      particle->age = 0;
      particle->alpha = 255;
      particle->scale = baseScale_;
      particle->x = randomOffset(spreadX_);
      particle->y = randomOffset(spreadY_);
    }
  }
}

void ParticleEmmiter::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  if (active_) drawParticles(graphics, particles_);
}

void ParticleEmmiter::drawParticles(Graphics* graphics, const std::vector<EmitterParticle*>& particles) const {
  if (!texture_) return;
  const float halfWidth = texture_->getWidth() * 0.5f;
  const float halfHeight = texture_->getHeight() * 0.5f;
  for (const EmitterParticle* particle : particles) {
    graphics->pushMatrix();
    graphics->translate(particle->x - halfWidth, particle->y - halfHeight);
    graphics->scale(particle->scale, particle->scale);
    graphics->drawTexture(0, 0, texture_, particle->color);
    graphics->popMatrix();
  }
}
