#ifndef KGE_ADVENTURE_LOCKED_ACTION_AREA_H
#define KGE_ADVENTURE_LOCKED_ACTION_AREA_H

#include <map>
#include <vector>

#include "LocationElements/ActionArea.h"

class ActionStep;

// An area with one step list per held item (-1: the list without an item of its own). A
// click uses the required item up (any other goes back) and selects the list to run.
class LockedActionArea : public ActionArea {
 public:
  explicit LockedActionArea(ActionAreaListener* listener);
  ~LockedActionArea() override;

  void save(Buffer& buffer) override;
  void load(Buffer& buffer) override;
  void initFromXml(TiXmlElement* element) override;
  void onMouseDown(ElementMouseEvent* event) override;

  // The list the last click selected; empty when there is none. The area keeps the steps.
  std::vector<ActionStep*> getMatchedActionSteps() const;
  int getRequiredItemId() const { return requiredItemId_; }
  int getMatchedItemId() const { return matchedItemId_; }
  const std::map<int, std::vector<ActionStep*>>& getStepsByItem() const { return stepsByItem_; }

 private:
  // Replaces (and deletes) a list stored earlier under the key.
  void storeList(int key, const std::vector<ActionStep*>& steps);

  int requiredItemId_ = -1;
  int matchedItemId_ = -1;  // not saved
  std::map<int, std::vector<ActionStep*>> stepsByItem_;  // owned steps
};

#endif
