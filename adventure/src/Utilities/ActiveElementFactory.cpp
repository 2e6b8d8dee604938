/*
 * Looks up a function by tag and calls it to make an element, with registration refusing null
 * functions and repeated tags.
 */
#include "Utilities/ActiveElementFactory.h"

#include "Assert.h"

ActiveElementFactory* ActiveElementFactory::getSingleton() {
  // Only the pointer is static, so no destructor runs at exit and late callers still find the
  // registry.
  static ActiveElementFactory* instance = new ActiveElementFactory();
  return instance;
}

void ActiveElementFactory::registerGenerator(const std::string& tag, Generator generator) {
  if (!generator) {
    KGE_ASSERT(false && "ActiveElementFactory - WARNING: Ignoring NULL generator.");
    return;
  }
  if (generators_.count(tag)) {
    KGE_ASSERT(false &&
               "ActiveElementFactory - WARNING: Generator index already registered. Ignoring this call.");
    return;
  }
  generators_[tag] = generator;
}

ActiveElement* ActiveElementFactory::create(const std::string& tag,
                                            AdventureLocation* owner) const {
  if (!owner) {
    KGE_ASSERT(false && "ActiveElementFactory - ERROR: AdventureLocation pointer is NULL.");
    return nullptr;
  }
  if (tag.empty()) {
    KGE_ASSERT(false && "ActiveElementFactory - ERROR: Generator String is can not be empty string.");
    return nullptr;
  }
  auto found = generators_.find(tag);
  // The stored pointer is called unchecked because registerGenerator lets no null one in.
  return found == generators_.end() ? nullptr : found->second(owner);
}
