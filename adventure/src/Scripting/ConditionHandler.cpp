/*
 * Walks a condition tree to the one step list its expressions select and turns those steps into
 * calls on virtual action methods. handleCondition picks the branch; executeActionSteps copies the
 * list, lets the installed hook see it and then hands each copy to dispatch, which matches the
 * step name and reads its parameters. Since actions may destroy the objects the steps came from,
 * only the copies are used once the first call is made.
 */
#include "Scripting/ConditionHandler.h"

#include "Scripting/ActionStep.h"
#include "Scripting/Condition.h"
#include "Scripting/ConditionExpression.h"
#include "Scripting/ConditionSteps.h"
#include "Scripting/ElementStateHook.h"

// Empty rather than pure, so an action a screen does not override has no effect and the steps
// after it still run.
void ConditionHandler::displayMessage(int, const std::string&, const std::string&) {}
void ConditionHandler::displayMessageDialog(int, const std::string&, const std::string&) {}
void ConditionHandler::collectItem(int) {}
void ConditionHandler::giveRewardItem(int, const std::string&) {}
void ConditionHandler::goToLocation(int) {}
void ConditionHandler::setData(const std::string&, const std::string&) {}
void ConditionHandler::journalEntry(int, bool, bool, bool, bool) {}
void ConditionHandler::playAnimation(int, const std::string&, int, int, int, int) {}
void ConditionHandler::playAnimationOnActiveElement(int, int) {}
void ConditionHandler::playSfx(const std::string&, int) {}
void ConditionHandler::stopSfx(const std::string&) {}
void ConditionHandler::initHOLocation(int, int) {}
void ConditionHandler::displayDialog(int, const std::string&) {}

void ConditionHandler::handleCondition(const Condition* condition,
                                       const DataContainer* variables) {
  // Walk down iteratively: the expressions are all evaluated before any step runs.
  while (condition) {
    const bool result = ConditionExpression::evaluate(condition->getConditionString(), variables);
    const ConditionSteps* branch = result ? condition->getTrueSteps() : condition->getFalseSteps();
    if (!branch) {
      return;
    }
    // A nested condition takes precedence; a loaded record can carry both, and the steps of that
    // branch are then not run.
    if (branch->getNested()) {
      condition = branch->getNested();
      continue;
    }
    // Nothing may use condition or branch after this call, as the steps can delete the tree they
    // point into.
    executeActionSteps(branch->getSteps());
    return;
  }
}

void ConditionHandler::executeActionSteps(const std::vector<ActionStep*>& steps) {
  // An empty list does not reach the hook either.
  if (steps.empty()) {
    return;
  }
  // A step may leave the location or remove the area that owns the list: run copies, so
  // nothing of the owner is touched after the first call.
  std::vector<ActionStep> copies;
  copies.reserve(steps.size());
  for (const ActionStep* step : steps) {
    if (step) {
      copies.push_back(*step);
    }
  }
  // The pass finishes before the first dispatch, so its changes are in place even when its step
  // stands last in the list.
  if (ElementStateHook::Pass pass = ElementStateHook::installed()) {
    // Pointers are taken only now that copies is complete, because growth could move its elements.
    // They end with this function, so the pass must not keep or delete them.
    std::vector<ActionStep*> pointers;
    pointers.reserve(copies.size());
    for (ActionStep& copy : copies) {
      pointers.push_back(&copy);
    }
    pass(pointers);
  }
  for (const ActionStep& step : copies) {
    dispatch(step);
  }
}

// Absent numbers other than loopCount arrive as -1, texts as empty and flags as false, so an
// override must expect them: GoToLocation without locationId calls goToLocation(-1), and with the
// text "abc" goToLocation(0). Names match exactly, including case.
void ConditionHandler::dispatch(const ActionStep& step) {
  const std::string name = step.getName();
  if (name == "DisplayMessage") {
    displayMessage(step.getIntParameter("messageId", -1), step.getParameter("messageLabel", ""),
                   step.getParameter("messageCaption", ""));
  } else if (name == "DisplayMessageDialog") {
    displayMessageDialog(step.getIntParameter("messageId", -1),
                         step.getParameter("messageLabel", ""),
                         step.getParameter("messageCaption", ""));
  } else if (name == "CollectItem") {
    collectItem(step.getIntParameter("itemId", -1));
  } else if (name == "GiveRewardItem") {
    giveRewardItem(step.getIntParameter("itemId", -1), step.getParameter("texture", ""));
  } else if (name == "GoToLocation") {
    goToLocation(step.getIntParameter("locationId", -1));
  } else if (name == "SetData") {
    setData(step.getParameter("key", ""), step.getParameter("dataValue", ""));
  } else if (name == "JournalEntry") {
    journalEntry(step.getIntParameter("entryId", -1), step.getBoolParameter("showPopUp"),
                 step.getBoolParameter("lounchJournal"),
                 step.getBoolParameter("highlightJournalBtn"),
                 step.getBoolParameter("showVideoPopUp"));
  } else if (name == "PlayAnimation") {
    playAnimation(step.getIntParameter("animationId", -1), step.getParameter("animFileName", ""),
                  step.getIntParameter("layer", -1), step.getIntParameter("x", -1),
                  step.getIntParameter("y", -1), step.getIntParameter("actionAreaToDisableId", -1));
  } else if (name == "PlayAnimationOnActiveElement") {
    playAnimationOnActiveElement(step.getIntParameter("animationId", -1),
                                 step.getIntParameter("actionAreaToDisableId", -1));
  } else if (name == "PlaySfx") {
    playSfx(step.getParameter("name", ""), step.getIntParameter("loopCount", 0));
  } else if (name == "StopSfx") {
    stopSfx(step.getParameter("name", ""));
  } else if (name == "InitHOLocation") {
    initHOLocation(step.getIntParameter("mode", -1), step.getIntParameter("numberOfItems", -1));
  } else if (name == "DisplayDialog") {
    displayDialog(step.getIntParameter("dialogId", -1), step.getParameter("fileName", ""));
  }
  // Anything else, "ElementState" included, is skipped.
}
