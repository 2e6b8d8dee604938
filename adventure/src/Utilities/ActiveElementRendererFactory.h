#ifndef KGE_ADVENTURE_ACTIVE_ELEMENT_RENDERER_FACTORY_H
#define KGE_ADVENTURE_ACTIVE_ELEMENT_RENDERER_FACTORY_H

#include <map>
#include <string>
#include <vector>

class ActiveElement;
class ActiveElementRenderer;
class ScreenBase;

// Makes the renderer of a scene element: the categories file maps element ids (global
// across locations) to a category type, and the game registers one generator per type.
// Made on first use and never destroyed.
class ActiveElementRendererFactory {
 public:
  // Returns a new renderer bound to the element, not initialised yet; the caller owns it.
  using Generator = ActiveElementRenderer* (*)(ActiveElement* element);

  static ActiveElementRendererFactory* getSingleton();

  // Adds the file's entries (a later entry for an id wins).
  void loadCategories(const std::string& fileName);
  void registerGenerator(int categoryType, Generator generator);
  // Type 0 for an id the file does not list; null without a generator (reported).
  ActiveElementRenderer* createRenderer(ActiveElement* element) const;
  int getCategoryType(int elementId) const;
  // The order every screen follows: for each element a renderer, initialised with the
  // screen and the location folder, then attached (the old one deleted). Renderers rely on
  // the screen's animation player, so a screen that is not an AdventureScreenBase gets none
  // (reported). Returns the number of renderers attached.
  int createRenderers(const std::vector<ActiveElement*>& elements, ScreenBase* screen,
                      const std::string& locationPath) const;

  // Forgets every generator and category, so tests start from an empty registry.
  void reset();

 private:
  ActiveElementRendererFactory() = default;

  std::map<int, Generator> generators_;
  std::map<int, int> categories_;  // element id to category type
};

#endif
