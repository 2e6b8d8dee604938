/*
 * Hands the framework the functions that build the game's locations, scene elements, renderers and
 * logo clips. Registering only stores function addresses under a type name, tag or category
 * number; an object is made when its registry later calls the function. Location creators receive
 * the attributes of a journey entry and read them through attributeInt and attributeText, while
 * element creators receive just the owning location. The four register functions use separate
 * registries, so none of them reads what another has stored.
 */
#include "System/GeneratorRegistration.h"

#include "Adventure/Elements/ActionAreaRenderer.h"
#include "Adventure/Elements/AnimationPlayerItemRenderer.h"
#include "Adventure/Elements/AnimationRenderer.h"
#include "Adventure/Elements/BlinkingCollectableItemRenderer.h"
#include "Adventure/Elements/ClickThroughTextureRenderer.h"
#include "Adventure/Elements/CollectableItemRenderer.h"
#include "Adventure/Elements/FishRenderer.h"
#include "Adventure/Elements/FogRenderer.h"
#include "Adventure/Elements/PlayAnimationRenderer.h"
#include "Adventure/Elements/SimpleTextureRenderer.h"
#include "Adventure/Locations/KRVAsgardForge.h"
#include "Adventure/Locations/KRVHiddenObjectLoc.h"
#include "Adventure/Locations/KRVShipWreck.h"
#include "Adventure/Locations/KRVVellowaysFavoriteSpot.h"
#include "Adventure/Locations/KRVWorldLoc.h"
#include "Adventure/Locations/MapPopUp.h"
#include "MiniGames/MgSliderPuzzle.h"
#include "MiniGames/MgSwapElements.h"
#include "Screens/CutScene.h"
#include "ExtraClasses/ConditionActionArea.h"
#include "ExtraClasses/InteractiveActionArea.h"
#include "ExtraClasses/LockedActionArea.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/AnimationElement.h"
#include "LocationElements/Item.h"
#include "Log.h"
#include "Logic/JourneyManager.h"
#include "StringUtils.h"
#include "Utilities/ActiveElementFactory.h"
#include "Utilities/ActiveElementRendererFactory.h"
#include "VideoClips/AnimationPlayerClip.h"
#include "VideoClips/LogoSequenceManager.h"
#include "VideoClips/StaticImageClip.h"
#include "VideoClips/VideoPlayerClip.h"

namespace GeneratorRegistration {

// The extern declaration in the header gives this constant external linkage. Without it a const
// pointer at namespace scope would be private to this file, and other users of the name would not
// link.
const char* const kRendererCategoriesFile = "Content/Config/ActiveElementRenderers.xml";

// The fallback serves twice: it is returned when the attribute is missing, and handed to toInt
// when the attribute is there. With id="12" the result is 12; with no id and a fallback of -1 it
// is -1.
int attributeInt(const LocationDescriptor::Attributes& attributes, const std::string& name, int fallback) {
  auto it = attributes.find(name);
  return it == attributes.end() ? fallback : StringUtils::toInt(it->second.c_str(), fallback);
}

// Returns a copy, so the result outlives the attributes. A missing attribute and one that is
// present but empty look the same to the caller.
std::string attributeText(const LocationDescriptor::Attributes& attributes, const std::string& name) {
  auto it = attributes.find(name);
  return it == attributes.end() ? std::string() : it->second;
}

namespace {

// An entry without an id is not reported here: its location is still built, with id -1.
int locationId(const LocationDescriptor::Attributes& attributes) { return attributeInt(attributes, "id", -1); }

// The location creators share this signature so that their addresses fit
// registerLocationGenerator. Each returns a new object and keeps no pointer to it, so the caller
// has to take it over.
AdventureLocation* createWorldLocation(const LocationDescriptor::Attributes& attributes) {
  return new KRVWorldLoc(locationId(attributes));
}
AdventureLocation* createAsgardForge(const LocationDescriptor::Attributes& attributes) {
  return new KRVAsgardForge(locationId(attributes));
}
AdventureLocation* createShipWreck(const LocationDescriptor::Attributes& attributes) {
  return new KRVShipWreck(locationId(attributes));
}
AdventureLocation* createVellowaysFavoriteSpot(const LocationDescriptor::Attributes& attributes) {
  return new KRVVellowaysFavoriteSpot(locationId(attributes));
}
// Takes a second id from the entry, cameFromLocationId, which is -1 when the entry does not give
// one.
AdventureLocation* createHiddenObjectLocation(const LocationDescriptor::Attributes& attributes) {
  return new KRVHiddenObjectLoc(locationId(attributes), attributeInt(attributes, "cameFromLocationId", -1));
}
AdventureLocation* createPopUpLocation(const LocationDescriptor::Attributes& attributes) {
  return new MapPopUp(locationId(attributes));
}
// The mini-games and cut-scenes read their own file: the entry's path followed by its name.
std::string gameFile(const LocationDescriptor::Attributes& attributes) {
  // The two texts are joined with no separator, so the path must bring its own final slash:
  // "Content/Games/" and "a.xml" give "Content/Games/a.xml". If one attribute is missing, the
  // other stands alone.
  return attributeText(attributes, "path") + attributeText(attributes, "fileName");
}
AdventureLocation* createSliderPuzzle(const LocationDescriptor::Attributes& attributes) {
  return new MgSliderPuzzle(locationId(attributes), gameFile(attributes));
}
AdventureLocation* createSwapElements(const LocationDescriptor::Attributes& attributes) {
  return new MgSwapElements(locationId(attributes), gameFile(attributes));
}
AdventureLocation* createCutScene(const LocationDescriptor::Attributes& attributes) {
  CutScene* scene = new CutScene(locationId(attributes), gameFile(attributes));
  // The folder goes in twice, as part of the file name above and alone here. It is set before the
  // scene is returned, so the caller never holds a cut-scene without its path.
  scene->setPath(attributeText(attributes, "path"));
  return scene;
}

}  // namespace

// The strings are lookup keys and must match the types written in the journey data. The nine keys
// differ, so no line here replaces another; a new location type needs a creator above and a line
// here.
void registerLocationGenerators() {
  JourneyManager* journey = JourneyManager::getSingleton();
  journey->registerLocationGenerator("WorldLocation", &createWorldLocation);
  journey->registerLocationGenerator("AsgardForge", &createAsgardForge);
  journey->registerLocationGenerator("ShipWreck", &createShipWreck);
  journey->registerLocationGenerator("VellowaysFavoriteSpot", &createVellowaysFavoriteSpot);
  journey->registerLocationGenerator("HiddenObjectLocation", &createHiddenObjectLocation);
  journey->registerLocationGenerator("PopUpLocation", &createPopUpLocation);
  journey->registerLocationGenerator("MgSliderPuzzle", &createSliderPuzzle);
  journey->registerLocationGenerator("MgSwapElements", &createSwapElements);
  journey->registerLocationGenerator("CutScene", &createCutScene);
}

// The element creators see only the owner, so nothing from the element's XML passes through them.
// Unlike the location creators, they are declared in the header and can be called directly.
ActiveElement* createActionArea(AdventureLocation* owner) { return new ActionArea(owner); }
ActiveElement* createItem(AdventureLocation* owner) { return new Item(owner); }
// Its owner is not passed: an animation element listens to nobody.
ActiveElement* createAnimationElement(AdventureLocation* owner) {
  (void)owner;
  return new AnimationElement();
}
ActiveElement* createConditionActionArea(AdventureLocation* owner) { return new ConditionActionArea(owner); }
ActiveElement* createInteractiveActionArea(AdventureLocation* owner) { return new InteractiveActionArea(owner); }
ActiveElement* createLockedActionArea(AdventureLocation* owner) { return new LockedActionArea(owner); }

void registerElementGenerators() {
  ActiveElementFactory* factory = ActiveElementFactory::getSingleton();
  factory->registerGenerator("ActionArea", &createActionArea);
  factory->registerGenerator("Item", &createItem);
  // The tag is "Animation" although the class is AnimationElement; data using the class name would
  // not find this generator.
  factory->registerGenerator("Animation", &createAnimationElement);
  factory->registerGenerator("ConditionActionArea", &createConditionActionArea);
  factory->registerGenerator("InteractiveActionArea", &createInteractiveActionArea);
  factory->registerGenerator("LockedActionArea", &createLockedActionArea);
}

// Generators are keyed by category number, so the numbers here must agree with those used in the
// categories file. Changing one side alone would pair a category with the wrong renderer.
void registerRendererGenerators() {
  ActiveElementRendererFactory* renderers = ActiveElementRendererFactory::getSingleton();
  renderers->loadCategories(kRendererCategoriesFile);
  renderers->registerGenerator(0, &CollectableItemRenderer::create);
  renderers->registerGenerator(1, &SimpleTextureRenderer::create);
  renderers->registerGenerator(2, &ClickThroughTextureRenderer::create);
  // Categories 0 and 3 share one create function, so a change to CollectableItemRenderer affects
  // both.
  renderers->registerGenerator(3, &CollectableItemRenderer::create);
  renderers->registerGenerator(4, &ActionAreaRenderer::create);
  renderers->registerGenerator(5, &AnimationPlayerItemRenderer::create);
  renderers->registerGenerator(6, &AnimationRenderer::create);
  renderers->registerGenerator(7, &FogRenderer::create);
  renderers->registerGenerator(8, &PlayAnimationRenderer::create);
  renderers->registerGenerator(9, &FishRenderer::create);
  renderers->registerGenerator(10, &BlinkingCollectableItemRenderer::create);
}

// The sequence comes from the caller instead of a singleton, so each sequence needs its own call.
// As the first creator of a type is kept, a different one must be registered before this runs.
void registerClipCreators(kge::LogoSequenceManager& sequence) {
  sequence.registerCreator("IMAGE", &kge::StaticImageClip::create);
  sequence.registerCreator("ANIMATION", &kge::AnimationPlayerClip::create);
  sequence.registerCreator("VIDEO", &kge::VideoPlayerClip::create);
}

}  // namespace GeneratorRegistration
