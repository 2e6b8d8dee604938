#ifndef KRV_ADVENTURE_LOCATIONS_SCENE_BASICS_H
#define KRV_ADVENTURE_LOCATIONS_SCENE_BASICS_H

#include <vector>

class ActionList;
class ActiveElement;
struct ActiveElementMouseHandler;
class AdventureLocation;
class Buffer;
class ConditionHandler;
class Graphics;
class LocationInputListener;
class ResourceManager;
class TiXmlElement;
class Widget;

// What the playable scenes (world and hidden-object) do alike with their enter conditions,
// their picture and their elements.
class SceneBasics {
 public:
  // The `ActionList` child of a `Location` root as a new list replacing current (deleted),
  // or current when the file has none.
  static ActionList* readActionList(TiXmlElement* root, ActionList* current);
  // Whether a list follows, then the list.
  static void saveActionList(Buffer& buffer, const ActionList* list);
  // The counterpart: a new list replacing current when one follows, else current.
  static ActionList* loadActionList(Buffer& buffer, ActionList* current);
  // Each condition against the current player's variables, with handler running the steps.
  static void runEnterConditions(const ActionList* list, ConditionHandler* handler);
  // The opening of a scene's init: its full-screen widget set against the letterbox, the
  // scene the journey's live location, and a new mouse handler for its elements with the
  // player's held slot, reporting to listener; input, the handler it replaces, is deleted.
  static ActiveElementMouseHandler* startScene(AdventureLocation& location, Widget* fullScreenWidget,
                                               ActiveElementMouseHandler* input, LocationInputListener* listener);
  // The current player's file keeps the scene as the place the player is at.
  static void saveAsCurrentLocation(int locationId);
  // The location's picture into the screen's resources, as its background; none without a name.
  static void loadBackground(AdventureLocation& location, ResourceManager* resources);
  // The background (red without one), then every visible element through its renderer.
  static void drawScene(Graphics* graphics, AdventureLocation& location);
  // Only the elements whose renderer draws over the widgets, or all of them.
  static void drawElements(Graphics* graphics, const std::vector<ActiveElement*>& elements, bool overWidgetsOnly);
  static void updateRenderers(const std::vector<ActiveElement*>& elements, int dt);
  // The configuration variant is "high".
  static bool highVariant();
};

#endif
