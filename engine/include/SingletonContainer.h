#ifndef KGE_SINGLETON_CONTAINER_H
#define KGE_SINGLETON_CONTAINER_H

// Empty common base of the engine's made-on-first-use singletons.
template <typename T>
class SingletonContainer {
 protected:
  SingletonContainer() = default;
  ~SingletonContainer() = default;
};

#endif
