#ifndef KRV_ADVENTURE_LOCATIONS_KRV_HIDDEN_OBJECT_LOC_H
#define KRV_ADVENTURE_LOCATIONS_KRV_HIDDEN_OBJECT_LOC_H

#include <string>

#include "Actions/ActionListener.h"
#include "Adventure/Locations/HiddenObjectPuzzle.h"
#include "BaseClases/AdventureLocation.h"
#include "BaseClases/LocationInputListener.h"
#include "KGEBridge/AdventureScreenBase.h"
#include "Menus/OptionsMenuListener.h"
#include "Scripting/ConditionHandler.h"
#include "Widgets/ButtonListener.h"
#include "Widgets/ChargingWidgetListener.h"

class ActionList;
class GameGuiCreator;
class Item;
class SimpleGoalRenderer;
struct ActiveElementMouseHandler;

// A hidden-object scene: the player searches the picture for the item groups of the find
// list. Found items fade out with a pick-up animation and a sound and never enter the
// inventory; once every entry is found the scene marks itself finished in the player's
// variables and returns to the place the player came from.
class KRVHiddenObjectLoc : public AdventureLocation,
                           public AdventureScreenBase,
                           public HiddenObjectPuzzle,
                           public kge::ActionListener,
                           public LocationInputListener,
                           public kge::ButtonListener,
                           public OptionsMenuListener,
                           public ConditionHandler,
                           public ChargingWidgetListener {
 public:
  enum ExitCode { EXIT_FINISHED = 100, EXIT_THROUGH_AREA = 101, EXIT_MAIN_MENU = 102 };
  static const int kJourneyEndId = 999777;
  static const int kPickUpLayer = 100;
  static const char* const kPickUpAnimationFile;

  KRVHiddenObjectLoc(int locationId, int cameFromLocationId);
  ~KRVHiddenObjectLoc() override;

  // ---- the location part
  void areaClicked(int areaId) override;
  void itemClicked(int itemId) override;
  void loadFromXml(const std::string& fileName) override { loadLocationXml(fileName); }
  // The location's own part, then cameFrom, the group choice and the enter conditions.
  void save(Buffer& buffer) override;
  void load(Buffer& buffer) override;
  void initExtrasFromXml(TiXmlElement* root) override;
  virtual void createElementRenderers();

  // ---- the screen part
  void onKeyEvent(KeyEvent* event) override { (void)event; }
  void loadResources() override;
  void init() override;
  void onUpdate(int dt) override;
  void renderOverWidgets(Graphics* graphics) override;
  void renderUnderWidgets(Graphics* graphics) override;
  void onEnterFinished() override;
  void onLeaveFinished(int exitCode) override;
  void onMouseDown(MouseEvent* event) override;
  void onMouseMove(MouseEvent* event) override;
  void onMouseUp(MouseEvent* event) override;
  void onMouseEnter() override;
  void onMouseLeave() override;
  void onAnimationFinished(int animationId) override;

  // ---- the puzzle
  void puzzleFinished() override { onPuzzleFinished(); }
  void createGoalRenderer() override;
  void attachItemListeners() override;
  void buildItemGroups();
  void onPuzzleFinished();
  void onItemCollected(Item* item);
  // A hint around one of the listed items still to find (none when all are found).
  void startHint();
  void leaveThroughArea(int areaId);
  void runEnterConditions();

  // ---- listener parts
  void actionFinished(int actionId) override { (void)actionId; }
  void actionEvent(int actionId, int eventId) override {
    (void)actionId;
    (void)eventId;
  }
  void elementClicked(ActiveElement* element) override;
  void emptySpaceClicked() override {}
  void elementEntered(ActiveElement* element) override;
  void elementLeft(ActiveElement* element) override;
  void onButton(int buttonId, int event) override;
  void onQuitToMainMenu() override;
  void onChargedButtonUsed() override;
  void onChargingFinished(int mode) override;

  // ---- script steps: only these two act in this scene
  void setData(const std::string& key, const std::string& dataValue) override;
  // Ignored once the groups were chosen: a second find list would stand over the first.
  void initHOLocation(int mode, int numberOfItems) override;

  int getCameFromLocationId() const { return cameFromLocationId_; }
  int getNumberOfItems() const { return numberOfItems_; }
  int getMode() const { return mode_; }
  bool areItemGroupsInitialised() const { return itemGroupsInitialised_; }
  int getTargetLocationId() const { return targetLocationId_; }
  GameGuiCreator* getGameGui() const { return gameGui_; }
  ActionList* getActionList() const { return actionList_; }
  ActiveElementMouseHandler* getLocationInput() const { return locationInput_; }
  SimpleGoalRenderer* getFindList() const;

 protected:
  // The screens this scene leads to; seams for the parts of the game other screens own.
  virtual ScreenBase* makeMainMenu();
  virtual void openOptionsMenu();
  virtual void openJournalScreen();

 private:
  void useHint();

  int numberOfItems_ = -1;
  int mode_ = -1;
  int cameFromLocationId_;
  int enterDuration_ = 256;
  int leaveDuration_ = 256;
  int targetLocationId_ = -1;
  bool itemGroupsInitialised_ = false;
  ActiveElementMouseHandler* locationInput_ = nullptr;  // owned
  GameGuiCreator* gameGui_ = nullptr;                   // owned
  ActionList* actionList_ = nullptr;                    // owned
};

#endif
