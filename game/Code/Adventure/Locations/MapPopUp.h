#ifndef KRV_ADVENTURE_LOCATIONS_MAP_POP_UP_H
#define KRV_ADVENTURE_LOCATIONS_MAP_POP_UP_H

#include <string>

#include "BaseClases/CloseUpLocation.h"
#include "BaseClases/LocationInputListener.h"
#include "Scripting/ConditionHandler.h"

class ActionArea;
class Condition;
class KRVWorldLoc;
class ScreenBase;
class TinyLoopAction;

// The map: a close-up that a world scene opens over its picture. Its areas carry
// GoToLocation steps to the places of the journey, and a marker blinks on the area that
// leads back to the scene it was opened from. It stays cached in that scene while closed.
class MapPopUp : public CloseUpLocation, public LocationInputListener, public ConditionHandler {
 public:
  static const int kBlinkActionId = 4561;
  static const int kBlinkRounds = 10;
  static const int kBlinkHalfMs = 500;
  static const int kCloseCursor = 2;

  explicit MapPopUp(int locationId);
  ~MapPopUp() override;

  // ---- widget and close-up
  void onAttached() override;
  void onDetached() override { saveToRestorePoint(); }
  void update(int dt, ScreenBase* owner) override;
  void onMouseUp(MouseEvent* event) override;
  void onZoomedOut() override;
  void onPointerOutside() override;
  void onPointerInside() override;
  void renderAfterElements(Graphics* graphics) override { renderBlink(graphics); }
  virtual void saveToRestorePoint();
  virtual void playZoomInSfx();

  // ---- location
  void areaClicked(int areaId) override;
  void itemRequiredToOpen(int areaId, int itemId) override;
  void itemRequiredToUnlock(int areaId, int itemId) override;
  void extendedAreaClicked(int areaId, int subType, ActionArea* area) override;
  void save(Buffer& buffer) override;
  void load(Buffer& buffer) override;
  void initExtrasFromXml(TiXmlElement* root) override;
  void actionFinished(int actionId) override;

  void elementClicked(ActiveElement* element) override;
  void emptySpaceClicked() override;
  void elementEntered(ActiveElement* element) override;
  void elementLeft(ActiveElement* element) override;

  // ---- script steps
  void displayMessage(int messageId, const std::string& messageLabel, const std::string& messageCaption) override;
  void goToLocation(int locationId) override;
  void playSfx(const std::string& name, int loopCount) override;
  void stopSfx(const std::string& name) override;

  // The first area (in list order) whose script leads back to the owner scene, or null.
  ActionArea* findGoToLocation() const;
  void initBlinkPosition(int actionAreaId);
  void startBlink();
  void renderBlink(Graphics* graphics);

  // The scene the map was opened from: the screen that holds it, else its listener.
  KRVWorldLoc* ownerScene() const;
  ScreenBase* ownerScreen() const;

  int getBlinkX() const { return blinkX_; }
  int getBlinkY() const { return blinkY_; }
  int getBlinkAlpha() const { return blinkAlpha_; }
  bool isBlinkVisible() const { return blinkVisible_; }
  bool isCloseRequested() const { return closeRequested_; }
  const std::string& getZoomInSfxName() const { return zoomInSfxName_; }
  int getZoomInSfxLoops() const { return zoomInSfxLoops_; }

 private:
  void showAreaMessage(int areaId);
  bool stepsLeadToOwner(const std::vector<ActionStep*>& steps, int ownerId) const;
  bool conditionLeadsToOwner(const Condition* condition, int ownerId) const;

  int blinkX_ = -1;
  int blinkY_ = -1;
  int blinkAlpha_ = 0;
  int zoomInSfxLoops_ = -1;
  bool blinkVisible_ = false;
  bool closeRequested_ = false;
  // The blink ended a round of ten inside its own update: it starts again after it.
  bool blinkRestartPending_ = false;
  TinyLoopAction* blinkAction_ = nullptr;  // owned
  std::string zoomInSfxName_;
};

#endif
