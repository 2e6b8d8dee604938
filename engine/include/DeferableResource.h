#ifndef KGE_DEFERABLE_RESOURCE_H
#define KGE_DEFERABLE_RESOURCE_H

#include <string>

// Base of every loadable resource: the means to load later, on first need, from a kept
// path. Deferral is never switched on, so every resource loads in its constructor.
class DeferableResource {
 public:
  DeferableResource() = default;
  // Loads now when marked deferred; otherwise nothing.
  virtual void loadDeferred() = 0;

  static bool isDeferredLoadingEnabled() { return false; }
  void markDeferred(const std::string& path) {
    path_ = path;
    deferred_ = true;
  }
  void clearDeferred() { deferred_ = false; }
  bool isDeferred() const { return deferred_; }
  std::string getPath() const { return path_; }

 protected:
  // Not virtual: owners delete through the resource classes' own destructors.
  ~DeferableResource() = default;

  bool deferred_ = false;
  std::string path_;
};

#endif
