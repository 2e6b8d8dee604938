/*
 * Loads each Location file of the sample journey as a live location and checks the renderers its
 * elements receive. The window, application, configuration, global resources and renderer
 * generators are set up first, since loading the places relies on them. Each place then goes
 * through loading, resource registration, entry and one update before its elements are inspected.
 * The renderer factory is shared through a singleton, so it is reset before and after the run.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tinyxml.h>
#include <vector>

#include "Adventure/Locations/PlainWorldLocation.h"
#include "ApplicationConfig.h"
#include "AssertCapture.h"
#include "ElementGeneratorsScope.h"
#include "GLTestWindow.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/AnimationElement.h"
#include "LocationElements/Item.h"
#include "System/GeneratorRegistration.h"
#include "System/ResourceLists.h"
#include "FakeGameApp.h"
#include "Utilities/ActiveElementRendererFactory.h"

namespace {

struct Place {
  int id;
  std::string path;
  std::string file;
};

// The journey's places that are Location files (mini-games and cut-scenes have their own).
std::vector<Place> sampleLocations() {
  // An unreadable journey gives an empty list, which the caller rejects instead of passing without
  // having checked a place.
  std::vector<Place> places;
  TiXmlDocument journey("Content/Config/Journey.xml");
  if (!journey.LoadFile() || !journey.RootElement()) return places;
  // Lists the types to leave out, so a type added to the journey later is treated as a Location
  // file unless it is named here.
  const std::set<std::string> ownFormat{"MgSliderPuzzle", "MgSwapElements", "CutScene"};
  for (const TiXmlElement* entry = journey.RootElement()->FirstChildElement("Location"); entry;
       entry = entry->NextSiblingElement("Location")) {
    const char* type = entry->Attribute("type");
    if (!type || ownFormat.count(type)) continue;
    Place place;
    entry->QueryIntAttribute("id", &place.id);
    place.path = entry->Attribute("path") ? entry->Attribute("path") : "";
    place.file = entry->Attribute("fileName") ? entry->Attribute("fileName") : "";
    places.push_back(place);
  }
  return places;
}

// Whether the element is of the kind its category draws.
bool kindFits(const ActiveElement* element, int category) {
  // Category 4 needs an area, 5 takes any element, 6 to 9 need an animation, and every other
  // number needs an item.
  if (category == 4) return dynamic_cast<const ActionArea*>(element) != nullptr;
  if (category == 5) return true;
  if (category >= 6 && category <= 9) return dynamic_cast<const AnimationElement*>(element) != nullptr;
  return dynamic_cast<const Item*>(element) != nullptr;
}

// Every element of the sample's places gets a renderer that reads its files without a
// report, and is of the kind its category draws.
TEST(SampleElementRenderers, everyPlaceBuildsItsRenderersFromExistingFilesWithoutReports) {
  ASSERT_TRUE(GLTestWindow::open(1366, 768)) << "needs an X display (xvfb-run)";
  FakeGameApp app;
  ApplicationConfig::getSingleton()->loadFromFile("Content/Config/ApplicationConfig.xml");
  registerGlobalResources(app.getResourceManager());
  ElementGeneratorsScope generators;
  ActiveElementRendererFactory* factory = ActiveElementRendererFactory::getSingleton();
  factory->reset();
  GeneratorRegistration::registerRendererGenerators();
  const std::vector<Place> places = sampleLocations();
  ASSERT_FALSE(places.empty());
  std::map<int, int> placeOfElement;
  for (const Place& place : places) {
    SCOPED_TRACE(place.path + place.file);
    PlainWorldLocation* location = new PlainWorldLocation(place.id);
    location->setPath(place.path);
    // A fresh capture for each place keeps its reports apart, so each failure below appears under
    // the right file's trace.
    AssertCapture reports;
    location->loadFromXml(place.path + place.file);
    location->loadResources();
    registerWorldLocationResources(location->getResourceManager());
    location->onEnter(&app);
    location->update(16);
    for (const kge::AssertReport& report : reports.reports()) ADD_FAILURE() << report.expression;
    for (ActiveElement* element : location->getElements()) {
      const int id = element->getId();
      const int category = factory->getCategoryType(id);
      EXPECT_TRUE(kindFits(element, category)) << "element " << id << " in category " << category;
      EXPECT_NE(nullptr, element->getRenderer()) << id;
      const auto earlier = placeOfElement.find(id);
      // The message is evaluated only when the check fails, so earlier is not dereferenced while
      // it equals end().
      EXPECT_TRUE(earlier == placeOfElement.end()) << "element " << id << " also in " << earlier->second;
      placeOfElement[id] = place.id;
      // Labels, over-effects and sparkling targets show only through the area renderer.
      if (const ActionArea* area = dynamic_cast<const ActionArea*>(element)) {
        // Category 5 would satisfy kindFits for an area too, so areas with something to show are
        // held to 4 here. A target of 1500 is enough by itself; 2000 is not.
        const bool drawn = !area->getLabel().empty() || !area->getOverParticle().empty() ||
                           (area->getLocationId() >= 1000 && area->getLocationId() <= 1999);
        if (drawn) EXPECT_EQ(4, category) << "area " << id;
      }
    }
    // The checks above are non-fatal, so a failing element does not skip this delete.
    delete location;
  }
  factory->reset();
}

}  // namespace
