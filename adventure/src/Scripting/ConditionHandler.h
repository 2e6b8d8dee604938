#ifndef KGE_ADVENTURE_CONDITION_HANDLER_H
#define KGE_ADVENTURE_CONDITION_HANDLER_H

#include <string>
#include <vector>

class ActionStep;
class Condition;
class DataContainer;

// Turns script steps into calls. The game's scene screens derive from it and override the
// actions they support; every action does nothing by default.
class ConditionHandler {
 public:
  virtual ~ConditionHandler() = default;

  virtual void displayMessage(int messageId, const std::string& messageLabel,
                              const std::string& messageCaption);
  virtual void displayMessageDialog(int messageId, const std::string& messageLabel,
                                    const std::string& messageCaption);
  virtual void collectItem(int itemId);
  virtual void giveRewardItem(int itemId, const std::string& texture);
  virtual void goToLocation(int locationId);
  virtual void setData(const std::string& key, const std::string& dataValue);
  virtual void journalEntry(int entryId, bool showPopUp, bool lounchJournal,
                            bool highlightJournalBtn, bool showVideoPopUp);
  virtual void playAnimation(int animationId, const std::string& animFileName, int layer, int x,
                             int y, int actionAreaToDisableId);
  virtual void playAnimationOnActiveElement(int animationId, int actionAreaToDisableId);
  virtual void playSfx(const std::string& name, int loopCount);
  virtual void stopSfx(const std::string& name);
  virtual void initHOLocation(int mode, int numberOfItems);
  virtual void displayDialog(int dialogId, const std::string& fileName);

  // Runs the branch the expression selects: its nested condition, else its steps. A null
  // condition does nothing.
  void handleCondition(const Condition* condition, const DataContainer* variables);
  // "ElementState" steps first (through the journey's hook), then the others in order.
  void executeActionSteps(const std::vector<ActionStep*>& steps);

 private:
  void dispatch(const ActionStep& step);
};

#endif
