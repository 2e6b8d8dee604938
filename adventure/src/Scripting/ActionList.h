#ifndef KGE_ADVENTURE_ACTION_LIST_H
#define KGE_ADVENTURE_ACTION_LIST_H

#include <vector>

class Buffer;
class Condition;
class TiXmlElement;

// The conditions a location screen runs on entry, in file order.
class ActionList {
 public:
  ActionList() = default;
  virtual ~ActionList();
  ActionList(const ActionList&) = delete;
  ActionList& operator=(const ActionList&) = delete;

  // Appends one condition per child named `Condition`; other children are ignored.
  virtual void initFromXml(const TiXmlElement* element);
  virtual void save(Buffer& buffer) const;
  // Appends the saved conditions.
  virtual void load(Buffer& buffer);

  // The list keeps ownership.
  std::vector<Condition*> getConditions() const { return conditions_; }

 private:
  std::vector<Condition*> conditions_;  // owned
};

#endif
