#ifndef KGE_ANIMATION_PARTICLE_PATCH_H
#define KGE_ANIMATION_PARTICLE_PATCH_H

// A particle group stepped by the ParticleEngine, which owns and deletes it.
class ParticlePatch {
 public:
  virtual ~ParticlePatch() = default;
  // Once per frame by ParticleEngine::update; dt in milliseconds.
  virtual void update(int dt) = 0;
};

#endif
