#ifndef KGE_ADVENTURE_INTERACTIVE_ACTION_AREA_H
#define KGE_ADVENTURE_INTERACTIVE_ACTION_AREA_H

#include <vector>

#include "LocationElements/ActionArea.h"

class ActionStep;

// An area whose click runs a list of steps (the screen runs them on extendedAreaClicked).
class InteractiveActionArea : public ActionArea {
 public:
  explicit InteractiveActionArea(ActionAreaListener* listener);
  ~InteractiveActionArea() override;

  void save(Buffer& buffer) override;
  // Appends the saved steps.
  void load(Buffer& buffer) override;
  void initFromXml(TiXmlElement* element) override;
  // Reports the click with the subtype; the held item is left alone.
  void onMouseDown(ElementMouseEvent* event) override;

  const std::vector<ActionStep*>& getSteps() const { return steps_; }

 private:
  std::vector<ActionStep*> steps_;  // owned
};

#endif
