#ifndef KGE_LAZY_SFX_GROUP_H
#define KGE_LAZY_SFX_GROUP_H

#include <string>
#include <vector>

class TiXmlElement;

namespace kge {
class LazySound;
}

// A named group of the sound-effect catalogue: plays one of its sounds (a random one when
// there are several) and frees their samples when the last screen that played it lets go.
// A global group records no owners and keeps its samples for the whole run.
class LazySFXGroup {
 public:
  LazySFXGroup(const std::string& name, bool global);
  ~LazySFXGroup();
  LazySFXGroup(const LazySFXGroup&) = delete;
  LazySFXGroup& operator=(const LazySFXGroup&) = delete;

  // A group for a "Sound" or "RandomSound" element, file names joined to path; null for
  // any other element.
  static LazySFXGroup* fromXml(const TiXmlElement* element, const std::string& path);

  // Takes ownership.
  void addSound(kge::LazySound* sound);

  // fadeInMs > 0 fades in; otherwise loops != 0 loops; otherwise plays once.
  void play(const void* owner, int loops, int fadeInMs);
  // Every member fades out (loading its sample first if needed).
  void fadeOut(int ms);
  // Forgets the owner; once none is left every sample is freed.
  void release(const void* owner);

  const std::string& getName() const { return name_; }
  bool isGlobal() const { return global_; }
  const std::vector<kge::LazySound*>& getSounds() const { return sounds_; }
  int getOwnerCount() const { return static_cast<int>(owners_.size()); }

 private:
  bool global_;
  std::string name_;
  std::vector<kge::LazySound*> sounds_;  // owned, in file order
  std::vector<const void*> owners_;      // each owner once; not owned
};

#endif
