/*
 * Steps the registered patches, deletes them on request or when another takes their key, and
 * tolerates null entries throughout.
 */
#include "Animation/ParticleEngine.h"

#include "Animation/ParticlePatch.h"

ParticleEngine* ParticleEngine::getSingleton() {
  static ParticleEngine* engine = new ParticleEngine();
  return engine;
}

void ParticleEngine::update(int dt) {
  for (auto& entry : patches_) {
    if (entry.second) entry.second->update(dt);
  }
}

void ParticleEngine::clear() {
  // Take the map first so nothing can reach a deleted patch through it.
  std::map<int, ParticlePatch*> patches;
  patches.swap(patches_);
  for (auto& entry : patches) delete entry.second;
}

void ParticleEngine::addPatch(int key, ParticlePatch* patch) {
  auto it = patches_.find(key);
  if (it != patches_.end()) {
    // Adding the same patch twice must not delete it, or the map would keep a dangling pointer.
    if (it->second == patch) return;
    delete it->second;
    it->second = patch;
    return;
  }
  patches_[key] = patch;
}
