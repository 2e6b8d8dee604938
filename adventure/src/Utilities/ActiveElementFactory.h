#ifndef KGE_ADVENTURE_ACTIVE_ELEMENT_FACTORY_H
#define KGE_ADVENTURE_ACTIVE_ELEMENT_FACTORY_H

#include <map>
#include <string>

class ActiveElement;
class AdventureLocation;

// Makes scene elements by the XML tag of a location file's child; the game registers one
// generator per tag at start-up. Made on first use and never destroyed.
class ActiveElementFactory {
 public:
  // Returns a new element the caller owns, or null.
  using Generator = ActiveElement* (*)(AdventureLocation* owner);

  static ActiveElementFactory* getSingleton();

  // The first generator of a tag stays; a null one is ignored (both reported).
  void registerGenerator(const std::string& tag, Generator generator);
  // Null for a null owner or an empty tag (reported) and, silently, for an unknown tag.
  ActiveElement* create(const std::string& tag, AdventureLocation* owner) const;
  bool hasGenerator(const std::string& tag) const { return generators_.count(tag) != 0; }

  // Forgets every generator, so tests start from an empty registry.
  void reset() { generators_.clear(); }

 private:
  ActiveElementFactory() = default;

  std::map<std::string, Generator> generators_;
};

#endif
