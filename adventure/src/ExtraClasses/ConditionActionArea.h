#ifndef KGE_ADVENTURE_CONDITION_ACTION_AREA_H
#define KGE_ADVENTURE_CONDITION_ACTION_AREA_H

#include "LocationElements/ActionArea.h"

class Condition;

// An area whose click runs a condition (the screen runs it on extendedAreaClicked).
class ConditionActionArea : public ActionArea {
 public:
  explicit ConditionActionArea(ActionAreaListener* listener);
  ~ConditionActionArea() override;

  void save(Buffer& buffer) override;
  void load(Buffer& buffer) override;
  void initFromXml(TiXmlElement* element) override;
  // Reports the click with the subtype; the held item is left alone.
  void onMouseDown(ElementMouseEvent* event) override;

  // Null until read; always set after a load.
  Condition* getCondition() const { return condition_; }

 private:
  Condition* condition_ = nullptr;  // owned
};

#endif
