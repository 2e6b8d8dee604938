/*
 * Holds the steps that scenes share: reading, storing and running the list of enter conditions,
 * preparing a scene for input, and loading, updating and drawing its picture and elements. The
 * functions are static and keep nothing between calls, so the caller stores what comes back. Those
 * that take a current list or input handler may delete it, so the result must be assigned over the
 * old pointer at once.
 */
#include "Adventure/Locations/SceneBasics.h"

#include <tinyxml.h>

#include "Adventure/Locations/KRVWorldLoc.h"
#include "ApplicationConfig.h"
#include "BaseClases/ActiveElementMouseHandler.h"
#include "BaseClases/ActiveElement.h"
#include "BaseClases/ActiveElementRenderer.h"
#include "BaseClases/AdventureLocation.h"
#include "Buffer.h"
#include "Color.h"
#include "DataContainer.h"
#include "GLTexture.h"
#include "Inventory/Inventory.h"
#include "Logic/JourneyManager.h"
#include "Graphics.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "ResourceManager.h"
#include "Scripting/ActionList.h"
#include "Scripting/Condition.h"
#include "Scripting/ConditionExpression.h"
#include "Scripting/ConditionHandler.h"
#include "Scripting/ConditionSteps.h"
#include "System/ResourceLists.h"
#include "Widgets/Widget.h"

ActionList* SceneBasics::readActionList(TiXmlElement* root, ActionList* current) {
  // A null root counts as a file without a list, so current comes back undeleted.
  TiXmlElement* element = root ? root->FirstChildElement("ActionList") : nullptr;
  if (!element) return current;
  delete current;
  ActionList* list = new ActionList();
  list->initFromXml(element);
  return list;
}

void SceneBasics::saveActionList(Buffer& buffer, const ActionList* list) {
  // The flag is written even for a null list, because loadActionList reads one bool first; without
  // it the fields that follow would be read from the wrong place.
  buffer.writeBool(list != nullptr);
  if (list) list->save(buffer);
}

ActionList* SceneBasics::loadActionList(Buffer& buffer, ActionList* current) {
  // A false flag keeps current rather than clearing it: a null list saved and then loaded over an
  // existing one leaves the existing one in place.
  if (!buffer.readBool()) return current;
  delete current;
  ActionList* list = new ActionList();
  list->load(buffer);
  return list;
}

void SceneBasics::runEnterConditions(const ActionList* list, ConditionHandler* handler) {
  if (!list || !handler) return;
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  const DataContainer* variables = profile ? profile->getDataContainer() : nullptr;
  for (Condition* condition : list->getConditions()) {
    if (!condition) continue;
    const bool holds = ConditionExpression::evaluate(condition->getConditionString(), variables);
    ConditionSteps* branch = holds ? condition->getTrueSteps() : condition->getFalseSteps();
    if (!branch) continue;
    // A nested condition wins over plain steps. If the chosen branch holds a nested condition and
    // two steps, the handler gets only the nested condition from here.
    if (branch->getNested()) {
      handler->handleCondition(branch->getNested(), variables);
    } else if (!branch->getSteps().empty()) {
      handler->executeActionSteps(branch->getSteps());
    }
  }
}

ActiveElementMouseHandler* SceneBasics::startScene(AdventureLocation& location, Widget* fullScreenWidget,
                                                   ActiveElementMouseHandler* input, LocationInputListener* listener) {
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  // With offsets of 40 and 0 the widget goes to (-40, 0), which makes it start left of the scene's
  // own origin.
  if (fullScreenWidget) fullScreenWidget->setPosition(-config->getOffsetX(), -config->getOffsetY());
  JourneyManager::getSingleton()->registerLiveLocation(&location);
  Inventory* inventory = KRVWorldLoc::currentInventory();
  delete input;
  // The handler works on the location's own element list by address, so the location must outlive
  // it.
  auto* handler = new ActiveElementMouseHandler(inventory ? inventory->getHeldSlot() : nullptr, &location.getElements());
  handler->listener = listener;
  return handler;
}

void SceneBasics::saveAsCurrentLocation(int locationId) {
  Profile* profile = KRVWorldLoc::currentProfile();
  if (!profile) return;
  // The id is set before saving so that the written file carries it.
  profile->setCurrentLocationId(locationId);
  profile->save();
}

void SceneBasics::loadBackground(AdventureLocation& location, ResourceManager* resources) {
  // Leaves the location's background as it was; while that is null, drawScene fills the screen
  // with red.
  if (location.getImageFileName().empty() || !resources) return;
  GLTexture* background = new GLTexture((location.getPath() + location.getImageFileName()).c_str(), nullptr);
  resources->appendTexture(background);
  location.setBackgroundTexture(background);
}

void SceneBasics::drawScene(Graphics* graphics, AdventureLocation& location) {
  if (location.getBackgroundTexture()) {
    graphics->drawTexture(0, 0, location.getBackgroundTexture(), Color(255, 255, 255, 255));
  } else {
    const ApplicationConfig* config = ApplicationConfig::getSingleton();
    graphics->fillRect(0, 0, config->getWidth(), config->getHeight(), Color(255, 0, 0, 255));
  }
  // False means all visible elements, those with renderers marked as over the widgets included.
  drawElements(graphics, location.getElements(), false);
}

void SceneBasics::drawElements(Graphics* graphics, const std::vector<ActiveElement*>& elements, bool overWidgetsOnly) {
  for (ActiveElement* element : elements) {
    ActiveElementRenderer* renderer = element->getRenderer();
    if (!element->isVisible()) continue;
    if (overWidgetsOnly && (!renderer || !renderer->isOverWidgets())) continue;
    const float x = static_cast<float>(element->getX());
    const float y = static_cast<float>(element->getY());
    // The shift lets a renderer draw from its own origin, and restoring the matrix keeps one
    // element's position from adding to the next. List order is drawing order, so later elements
    // cover earlier ones.
    graphics->pushMatrix();
    graphics->translate(x, y);
    if (renderer) renderer->render(graphics);
    graphics->translate(-x, -y);
    graphics->popMatrix();
  }
}

void SceneBasics::updateRenderers(const std::vector<ActiveElement*>& elements, int dt) {
  for (ActiveElement* element : elements) {
    if (element->getRenderer()) element->getRenderer()->update(dt);
  }
}

// Also false while there is no application object.
bool SceneBasics::highVariant() { return g_gameApp && isHighVariant(g_gameApp->getConfigurationVariant()); }
