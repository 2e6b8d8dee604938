#ifndef KGE_LAZY_SFX_MANAGER_H
#define KGE_LAZY_SFX_MANAGER_H

#include <string>
#include <unordered_map>

class LazySFXGroup;

// The sound-effect catalogue: screens play effects by group name and identify themselves
// as owners, so that a group's samples are freed when no screen uses it any longer.
//   LazySFXManager::getSingleton()->play(this, "CLICK");
//   ...
//   LazySFXManager::getSingleton()->release(this);  // when the screen goes away
class LazySFXManager {
 public:
  static LazySFXManager* getSingleton();
  // Deletes the catalogue with every group and sound (the next getSingleton makes a new one).
  static void destroySingleton();

  // Adds the groups of a "LazySFX" file; a later group of the same name replaces the
  // earlier one. A file that cannot be read adds nothing.
  void load(const std::string& path);

  // A name without a group does nothing.
  void play(const void* owner, const std::string& name, int loops = 0, int fadeInMs = 0);
  void fadeOut(const std::string& name, int ms);
  // Every group forgets the owner.
  void release(const void* owner);

  // Null when no group has the name.
  LazySFXGroup* getGroup(const std::string& name) const;
  int getGroupCount() const { return static_cast<int>(groups_.size()); }

 private:
  LazySFXManager() = default;
  ~LazySFXManager();
  LazySFXManager(const LazySFXManager&) = delete;
  LazySFXManager& operator=(const LazySFXManager&) = delete;

  std::unordered_map<std::string, LazySFXGroup*> groups_;  // owned
};

extern LazySFXManager* g_lazySFXManager;

#endif
