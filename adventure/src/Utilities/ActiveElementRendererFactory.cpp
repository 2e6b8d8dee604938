/*
 * Chooses renderers in two lookups: element id to category type, then category type to generator.
 * loadCategories fills the first map and registerGenerator the second, and both should be filled
 * before createRenderers walks a location's elements. createRenderers makes, initialises and
 * attaches each renderer in turn, while createRenderer alone leaves the last two steps to its
 * caller.
 */
#include "Utilities/ActiveElementRendererFactory.h"

#include <tinyxml.h>

#include "Assert.h"
#include "BaseClases/ActiveElement.h"
#include "BaseClases/ActiveElementRenderer.h"
#include "KGEBridge/AdventureScreenBase.h"
#include "XmlUtils.h"

ActiveElementRendererFactory* ActiveElementRendererFactory::getSingleton() {
  static ActiveElementRendererFactory* instance = new ActiveElementRendererFactory();
  return instance;
}

void ActiveElementRendererFactory::loadCategories(const std::string& fileName) {
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, fileName)) {
    KGE_ASSERT(false && "ERROR: Unable to load xmlFileName.");
    return;
  }
  const TiXmlElement* root = document.FirstChildElement("ActiveElementRendererCategories");
  if (!root) {
    KGE_ASSERT(false && "ERROR: Unable to load elementCategoriesXmlFile.");
    return;
  }
  for (const TiXmlElement* entry = root->FirstChildElement("Element"); entry;
       entry = entry->NextSiblingElement("Element")) {
    // An absent attribute leaves its -1 in place, so an entry without categoryType maps its id to
    // -1, not to the 0 that unlisted ids get.
    int id = -1;
    int categoryType = -1;
    entry->QueryIntAttribute("id", &id);
    entry->QueryIntAttribute("categoryType", &categoryType);
    categories_[id] = categoryType;
  }
}

void ActiveElementRendererFactory::registerGenerator(int categoryType, Generator generator) {
  if (!generator) {
    KGE_ASSERT(false && "WARNING: Ignoring NULL generator.");
    return;
  }
  if (generators_.count(categoryType)) {
    KGE_ASSERT(false && "WARNING: Generator index already registered. Ignoring this call.");
    return;
  }
  generators_[categoryType] = generator;
}

int ActiveElementRendererFactory::getCategoryType(int elementId) const {
  auto found = categories_.find(elementId);
  // Type 0 goes through the generator lookup like any other, so elements without an entry need a
  // generator registered for 0.
  return found == categories_.end() ? 0 : found->second;
}

ActiveElementRenderer* ActiveElementRendererFactory::createRenderer(ActiveElement* element) const {
  if (!element) {
    KGE_ASSERT(false && "ERROR: active element is 0.");
    return nullptr;
  }
  auto found = generators_.find(getCategoryType(element->getId()));
  if (found == generators_.end()) {
    KGE_ASSERT(false && "ERROR: No generator for selected category type.");
    return nullptr;
  }
  return found->second(element);
}

int ActiveElementRendererFactory::createRenderers(const std::vector<ActiveElement*>& elements,
                                                  ScreenBase* screen,
                                                  const std::string& locationPath) const {
  // A null screen fails the cast as well. The early return leaves the elements with the renderers
  // they had.
  AdventureScreenBase* adventureScreen = dynamic_cast<AdventureScreenBase*>(screen);
  if (!adventureScreen) {
    KGE_ASSERT(false && "ERROR: Element renderers need an AdventureScreenBase.");
    return 0;
  }
  int attached = 0;
  for (ActiveElement* element : elements) {
    if (!element) {
      continue;
    }
    ActiveElementRenderer* renderer = createRenderer(element);
    if (renderer) {
      // Runs before setRenderer, so the element receives a renderer that is already initialised.
      renderer->init(adventureScreen, locationPath);
      // For three elements, one of them null and one without a generator, the result is 1.
      ++attached;
    }
    // A null renderer leaves the element without one: neither updated nor drawn.
    element->setRenderer(renderer);
  }
  return attached;
}

void ActiveElementRendererFactory::reset() {
  generators_.clear();
  categories_.clear();
}
