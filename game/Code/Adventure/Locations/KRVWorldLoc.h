#ifndef KRV_ADVENTURE_LOCATIONS_KRV_WORLD_LOC_H
#define KRV_ADVENTURE_LOCATIONS_KRV_WORLD_LOC_H

#include <map>
#include <string>
#include <vector>

#include "BaseClases/AdventureLocation.h"
#include "BaseClases/CloseUpListener.h"
#include "BaseClases/LocationInputListener.h"
#include "KGEBridge/AdventureScreenBase.h"
#include "Menus/OptionsMenuListener.h"
#include "Scripting/ConditionHandler.h"
#include "Widgets/ButtonListener.h"
#include "Widgets/ChargingWidgetListener.h"
#include "Widgets/DialogWidgetListener.h"
#include "Widgets/IdlePlayerListener.h"
#include "Widgets/InventoryCaruselListener.h"
#include "Widgets/JournalPopUpListener.h"
#include "Widgets/MessageDialogSimpleListener.h"
#include "Widgets/RewardItemWidgetLisener.h"
#include "Widgets/VideoPopUpListener.h"

class ActionList;
class AmbientSoundContainer;
class GameGuiCreator;
class HelpWidget;
class IdlePlayer;
class Inventory;
class Item;
class MapPopUp;
class MessageWindow;
class Profile;
class SpellFireBall;
class Texture;
class TinyActionSequence;
class Transition;
class VideoPopUp;
struct ActiveElementMouseHandler;

// The ordinary scene of the journey: a full-screen screen that is also the location it
// shows. The player clicks areas to travel or to open the map pop-up over the picture,
// picks up items, uses inventory items on areas and reads the scene's messages, under the
// in-game interface. Its scripts run through the ConditionHandler part.
class KRVWorldLoc : public AdventureLocation,
                    public AdventureScreenBase,
                    public CloseUpListener,
                    public LocationInputListener,
                    public IdlePlayerListener,
                    public MessageDialogSimpleListener,
                    public InventoryCaruselListener,
                    public kge::ButtonListener,
                    public OptionsMenuListener,
                    public ConditionHandler,
                    public RewardItemWidgetLisener,
                    public ChargingWidgetListener,
                    public DialogWidgetListener,
                    public JournalPopUpListener,
                    public VideoPopUpListener {
 public:
  // Exit codes of leave.
  enum ExitCode { EXIT_MAIN_MENU = 3, EXIT_THROUGH_AREA = 3000, EXIT_GO_TO_LOCATION = 3002 };
  // The area target that ends the journey.
  static const int kJourneyEndId = 999777;
  static const int kJournalPulseMode = 456;
  // Widget layer of a close-up whose file gives none.
  static const int kCloseUpLayer = 100;
  static const char* const kOutroVideoFile;
  static const char* const kIdleHelpFile;

  explicit KRVWorldLoc(int locationId);
  ~KRVWorldLoc() override;

  // ---- the location part
  void areaClicked(int areaId) override;
  void areaOpenedWithItem(int areaId, int itemId) override;
  void itemRequiredToOpen(int areaId, int itemId) override;
  void areaUnlockedWithItem(int areaId, int itemId) override;
  void itemRequiredToUnlock(int areaId, int itemId) override;
  void unlockItemAccepted(int areaId, int itemId, const std::string& unlockMessage) override;
  void wrongItemUsed(int areaId, int heldItemId) override;
  void extendedAreaClicked(int areaId, int subType, ActionArea* area) override;
  void itemClicked(int itemId) override;
  void loadFromXml(const std::string& fileName) override { loadLocationXml(fileName); }
  // The location's own part, then whether an on-enter list follows, then the list.
  void save(Buffer& buffer) override;
  void load(Buffer& buffer) override;
  void initExtrasFromXml(TiXmlElement* root) override;
  // A fresh renderer for every element (the old one goes).
  virtual void createElementRenderers();

  // ---- the screen part
  void onKeyEvent(KeyEvent* event) override { (void)event; }
  void onAppExit() override;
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
  void onAnimationFinished(int animationId) override;

  // ---- listener parts
  void closeUpOpened(int locationId) override;
  void closeUpClosed(int locationId) override { (void)locationId; }
  void elementClicked(ActiveElement* element) override;
  void emptySpaceClicked() override;
  void elementEntered(ActiveElement* element) override;
  void elementLeft(ActiveElement* element) override;
  void onPlayerIdle() override;
  void onMessageDialogClosed(int dialogId, int result) override {
    (void)dialogId;
    (void)result;
  }
  void onItemEffectStarted(int itemId);
  void onItemEffectFinished(int itemId);
  void onCarouselEntered() override;
  void onButton(int buttonId, int event) override;
  void onJournalPopUpOpened(int entryId, int journalId) override;
  void onJournalPopUpClosed(int entryId) override;
  void onJournalPopUpVideo(int videoId) override;
  void onQuitToMainMenu() override;
  void onRewardItemTaken(int itemId) override;
  void onRewardWidgetClosed(int itemId) override;
  void onChargedButtonUsed() override;
  void onChargingFinished(int mode) override;
  void onDialogFinished(const int& dialogId, const std::string& endMessage) override;
  void onVideoPopUpClosed(int videoId) override;
  // The video pop-up's texture and shader go and come back with the screen's.
  void releaseGLResources() override;
  void reloadGLResources() override;

  // ---- script steps
  void displayMessage(int messageId, const std::string& messageLabel, const std::string& messageCaption) override;
  void displayMessageDialog(int messageId, const std::string& messageLabel,
                            const std::string& messageCaption) override;
  void collectItem(int itemId) override;
  void giveRewardItem(int itemId, const std::string& texture) override;
  void goToLocation(int locationId) override;
  void setData(const std::string& key, const std::string& dataValue) override;
  void journalEntry(int entryId, bool showPopUp, bool lounchJournal, bool highlightJournalBtn,
                    bool showVideoPopUp) override;
  void playAnimation(int animationId, const std::string& animFileName, int layer, int x, int y,
                     int actionAreaToDisableId) override;
  void playAnimationOnActiveElement(int animationId, int actionAreaToDisableId) override;
  void playSfx(const std::string& name, int loopCount) override;
  void stopSfx(const std::string& name) override;
  void displayDialog(int dialogId, const std::string& fileName) override;

  // ---- travel, transitions, scene actions
  void travelThroughArea(int areaId);
  void createEnterTransition(int type);
  void createExitTransition(int type);
  // The transitions of a type (0 and unknown types fade).
  static Transition* makeEnterTransition(int type, int durationMs);
  static Transition* makeExitTransition(int type, int durationMs);
  void runEnterConditions();
  void pickUpItem(Item* item);
  void showRewardItem(int itemId, const std::string& texture);
  void showHelpWidget();
  void showIdleHelpMessage();
  void showMessageText(const std::string& text);
  void showMessageDialog(const std::string& text, int dialogId);
  void animateJournalEntryAdded();
  void commitPendingItems();
  void saveCloseUps();
  void restoreAnimationAreas();
  void hideAreaDuringAnimation(int animationId, int areaId);
  void showAreaAfterAnimation(int animationId);
  // The events of condition (2), interactive (3) and locked (4) areas run their scripts.
  static void runExtendedArea(ConditionHandler* handler, int subType, ActionArea* area);
  // The reset every answer ends with: cursor 0 unless the pointer is locked.
  static void resetCursor();
  static Profile* currentProfile();
  static Inventory* currentInventory();

  int getLastAreaId() const { return lastAreaId_; }
  int getTravelTargetId() const { return travelTargetId_; }
  void setTravelTargetId(int locationId) { travelTargetId_ = locationId; }
  bool isJournalLaunchPending() const { return journalLaunchPending_; }
  bool isJournalPulsePending() const { return journalPulsePending_; }
  GameGuiCreator* getGameGui() const { return gameGui_; }
  MessageWindow* getMessageWindow() const { return messageWindow_; }
  IdlePlayer* getIdlePlayer() const { return idlePlayer_; }
  AmbientSoundContainer* getAmbientSounds() const { return ambientSounds_; }
  ActionList* getActionList() const { return actionList_; }
  AdventureLocation* getNextLocation() const { return nextLocation_; }
  const std::map<int, MapPopUp*>& getCloseUps() const { return closeUps_; }
  const std::vector<int>& getPendingItemIds() const { return pendingItemIds_; }
  const std::map<int, int>& getAnimationAreas() const { return animationAreas_; }
  SpellFireBall* getFireBall() const { return fireBall_; }
  HelpWidget* getHelpWidget() const { return helpWidget_; }
  bool isFireBallFlying() const;
  ActiveElementMouseHandler* getLocationInput() const { return locationInput_; }

 protected:
  // The screens this scene leads to. Seams for the screens other parts of the game own.
  virtual ScreenBase* makeMainMenu();
  virtual ScreenBase* makeOutroPlayer();
  virtual void openOptionsMenu();
  virtual void openJournalScreen();
  virtual void showJournalPopUp(int entryId);
  virtual void showVideoPopUp(int videoId);

  // The element with the id in the all-elements list, or null.
  ActiveElement* findElement(int elementId) const;
  // Fish of the special scenes: every listed element whose renderer swims starts, to the
  // right for the ids in rightward, else to the left.
  void startFish(const std::vector<int>& fishIds, const std::vector<int>& rightward);
  // The equip half of a closed reward panel.
  void equipPendingItem(int itemId);
  void journalRuleForItem(int itemId);
  void pulseJournalButton();
  // A journal or video pop-up closed: the journal opens, or the button pulses.
  void actOnJournalFlags(bool withFireBall);
  // The scene's one help widget, made from fileName on the first call and kept.
  HelpWidget* helpWidgetFrom(const std::string& fileName);

  int lastAreaId_ = -1;
  int travelTargetId_ = -1;
  int enterTransitionTime_ = 256;
  int exitTransitionTime_ = 256;
  bool journalLaunchPending_ = false;
  bool journalPulsePending_ = false;
  GameGuiCreator* gameGui_ = nullptr;                // owned
  ActiveElementMouseHandler* locationInput_ = nullptr;  // owned
  MessageWindow* messageWindow_ = nullptr;           // a widget of the screen
  IdlePlayer* idlePlayer_ = nullptr;                 // a widget of the screen
  AdventureLocation* nextLocation_ = nullptr;        // owned until handed on
  AmbientSoundContainer* ambientSounds_ = nullptr;   // a widget of the screen
  HelpWidget* helpWidget_ = nullptr;                 // a widget of the screen
  ActionList* actionList_ = nullptr;                 // owned
  std::map<int, MapPopUp*> closeUps_;                // widgets of the screen
  std::vector<int> pendingItemIds_;
  std::map<int, int> animationAreas_;
  SpellFireBall* fireBall_ = nullptr;                // owned
  TinyActionSequence* fireBallAction_ = nullptr;     // owned
};

#endif
