#ifndef KRV_ADVENTURE_LOCATIONS_PLAIN_WORLD_LOCATION_H
#define KRV_ADVENTURE_LOCATIONS_PLAIN_WORLD_LOCATION_H

#include <string>

#include "BaseClases/ActiveElementMouseHandler.h"
#include "BaseClases/AdventureLocation.h"
#include "BaseClases/CloseUpListener.h"
#include "BaseClases/LocationInputListener.h"
#include "KGEBridge/AdventureScreenBase.h"
#include "Scripting/ConditionHandler.h"

class DataContainer;
struct HeldItemSlot;

// A world scene with nothing of its own: its picture and elements from its Location
// file, clicks routed to the elements, travel through action areas (close-up targets
// open over it), condition areas run against the player's variables, and its state kept
// in the journey's restore point between visits. Journey types whose own class is not
// built yet are shown as one of these.
class PlainWorldLocation : public AdventureScreenBase,
                           public AdventureLocation,
                           public ConditionHandler,
                           public LocationInputListener,
                           public CloseUpListener {
 public:
  explicit PlainWorldLocation(int id);
  ~PlainWorldLocation() override;

  void loadFromXml(const std::string& fileName) override { loadLocationXml(fileName); }

  void loadResources() override;
  void init() override;
  void onUpdate(int dt) override;
  void renderUnderWidgets(Graphics* graphics) override;

  // Mouse events no widget took go to the elements.
  void onMouseDown(MouseEvent* event) override { input_.onMouseDown(event); }
  void onMouseMove(MouseEvent* event) override { input_.onMouseMove(event); }
  void onMouseUp(MouseEvent* event) override { input_.onMouseUp(event); }

  void elementClicked(ActiveElement* element) override { (void)element; }
  void emptySpaceClicked() override {}
  void elementEntered(ActiveElement* element) override { (void)element; }
  void elementLeft(ActiveElement* element) override { (void)element; }

  void areaClicked(int areaId) override;
  void areaOpenedWithItem(int areaId, int itemId) override;
  void extendedAreaClicked(int areaId, int subType, ActionArea* area) override;

  void closeUpOpened(int locationId) override { (void)locationId; }
  void closeUpClosed(int locationId) override { (void)locationId; }

  // The held-item slot the elements see and the variables condition areas read: the
  // current player's at construction; both may be null (no player loaded).
  void setHeldItemSlot(HeldItemSlot* slot) { input_.heldSlot = slot; }
  void setVariables(const DataContainer* variables) { variables_ = variables; }

 private:
  // Shows the target: a close-up over this screen, else a screen of its own in place of
  // this one; the main menu when the journey cannot make the id.
  void travelTo(int locationId);

  ActiveElementMouseHandler input_;
  const DataContainer* variables_ = nullptr;  // not owned
};

#endif
