#ifndef KGE_ANIMATION_PARTICLE_ENGINE_H
#define KGE_ANIMATION_PARTICLE_ENGINE_H

#include <map>

#include "SingletonContainer.h"

class ParticlePatch;

// The application-wide registry of particle patches: the main loop steps it once per
// frame before the screens update and clears it at shutdown. Nothing in the system
// registers a patch, so both are walks over nothing.
class ParticleEngine : public SingletonContainer<ParticleEngine> {
 public:
  // Made on the first call, never destroyed.
  static ParticleEngine* getSingleton();

  // Each patch in ascending key order.
  void update(int dt);
  // Deletes every patch and empties the registry.
  void clear();
  // Takes ownership; a patch already under the key is deleted first.
  void addPatch(int key, ParticlePatch* patch);
  bool empty() const { return patches_.empty(); }
  std::size_t size() const { return patches_.size(); }

 private:
  ParticleEngine() = default;
  ~ParticleEngine() = default;

  std::map<int, ParticlePatch*> patches_;  // owned
};

#endif
