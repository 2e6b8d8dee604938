#ifndef KRV_WIDGETS_PARTICLE_EMMITER_H
#define KRV_WIDGETS_PARTICLE_EMMITER_H

#include <vector>

#include "Color.h"
#include "Widgets/Widget.h"

class Texture;

// One sprite of an emitter. As the template of spawnParticles, lifetime is the longest
// lifetime, vx and vy the velocity ranges and ax, ay the acceleration.
struct EmitterParticle {
  bool active = true;
  unsigned int age = 0;       // ms
  unsigned int lifetime = 0;  // ms
  int alpha = 255;
  Color color{255, 255, 255, 255};
  float x = 0.0f;
  float y = 0.0f;
  float spare1 = 0.0f;
  float spare2 = 0.0f;
  float vx = 0.0f;  // px per frame
  float vy = 0.0f;
  float ax = 0.0f;  // px per frame, per frame
  float ay = 0.0f;
  float scale = 1.0f;
  int spareWord = 0;
};

// Sprite particles that start in a small square, move with a constant acceleration and
// fade out and shrink over their lifetime. Random values come from rand().
class ParticleEmmiter : public Widget {
 public:
  // The texture is shared, never deleted.
  ParticleEmmiter(Texture* texture, const int& count);
  ~ParticleEmmiter() override;

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;

  // Appends `count` particles (the earlier ones stay) after taking the template's values.
  virtual void spawnParticles(const EmitterParticle& templateParticle);

  void setSpread(int x, int y) {
    spreadX_ = x;
    spreadY_ = y;
  }
  bool isActive() const { return active_; }
  const std::vector<EmitterParticle*>& getParticles() const { return particles_; }
  Texture* getTexture() const { return texture_; }

 protected:
  // The spawn rules, shared with subclasses: 1 to maxLifetime_ ms, a start up to the spread
  // left of and above the centre, a velocity within the ranges.
  unsigned int randomLifetime() const;
  float randomOffset(int spread) const;
  float randomVelocity(float range, float step) const;
  // age += dt; alpha, colour and scale from age / lifetime; one frame of motion. The
  // colour keeps rgb; a lifetime of 0 counts as over.
  static void age(EmitterParticle& particle, int dt, unsigned int lifetime, float baseScale);
  // Each particle about its own top-left corner shrunk by its scale, centred on (x, y).
  void drawParticles(Graphics* graphics, const std::vector<EmitterParticle*>& particles) const;
  static void deleteAll(std::vector<EmitterParticle*>& particles);

  bool active_ = false;
  unsigned int maxLifetime_ = 0;
  float velocityRangeX_ = 0.0f;
  float velocityRangeY_ = 0.0f;
  float accelerationX_ = 0.0f;
  float accelerationY_ = 0.0f;
  float velocityStepX_ = 0.01f;
  float velocityStepY_ = 0.01f;
  float baseScale_ = 1.0f;
  int particleCount_;
  int spreadX_ = 0;
  int spreadY_ = 0;
  Color color_{255, 255, 255, 255};
  Texture* texture_;                         // shared
  std::vector<EmitterParticle*> particles_;  // owned
};

#endif
