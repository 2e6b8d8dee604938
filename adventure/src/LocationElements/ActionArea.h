#ifndef KGE_ADVENTURE_ACTION_AREA_H
#define KGE_ADVENTURE_ACTION_AREA_H

#include <string>
#include <unordered_map>

#include "BaseClases/ActiveElement.h"

class ActionAreaListener;
class InventoryItem;

// A clickable rectangle of a location (category 0). From its type and the held item it
// decides which one listener callback a click sends, and uses the item up or gives it back.
class ActionArea : public ActiveElement {
 public:
  enum Type {
    OPEN_LOCATION_SIMPLE = 0,
    OPEN_LOCATION_WITH_ITEM = 1,
    UNLOCK_LOCATION_WITH_ITEM = 2,
    OPEN_LOCATION_WITH_MULTIPLE_ITEMS = 3,
    UNLOCK_LOCATION_WITH_MULTIPLE_ITEMS = 4
  };
  enum SubType { SUBTYPE_CONDITION = 2, SUBTYPE_INTERACTIVE = 3, SUBTYPE_LOCKED = 4 };

  explicit ActionArea(ActionAreaListener* listener);
  ~ActionArea() override = default;

  void save(Buffer& buffer) override;
  void load(Buffer& buffer) override;
  void initFromXml(TiXmlElement* element) override;
  // x_ <= x < x_ + width_, y_ <= y < y_ + height_.
  bool hitTest(const int& x, const int& y) override;
  void onMouseDown(ElementMouseEvent* event) override;
  void onMouseEnter() override;
  void onMouseLeave() override;

  std::string getOverParticle() const { return overParticle_; }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  int getCursorId() const { return cursorId_; }
  bool isMouseOver() const { return mouseOver_; }
  int getType() const { return type_; }
  int getItemId() const { return itemId_; }
  int getLocationId() const { return locationId_; }
  bool needsItem() const { return needsItem_; }
  const std::string& getMessage() const { return message_; }
  const std::unordered_map<int, std::string>& getUnlockItems() const { return unlockItems_; }
  ActionAreaListener* getAreaListener() const { return areaListener_; }

 protected:
  // The attributes every kind of area reads after the common part: the size with its checks,
  // `activeElementSubType` (only when not 0), `overParticle` and `cursorId`.
  void readExtendedAttributes(const TiXmlElement* element);
  // Head, size, cursor, subtype and over-effect: the start of every extended area's record.
  void saveExtendedHead(Buffer& buffer);
  void loadExtendedHead(Buffer& buffer);
  // The item on the slot of the event; null when nothing is held.
  static InventoryItem* heldItem(const ElementMouseEvent* event);
  static void useHeldItem(const ElementMouseEvent* event);
  static void returnHeldItem(const ElementMouseEvent* event);
  // The one report of every extended area's click: extendedAreaClicked with the subtype.
  void reportExtendedClick();

  int width_ = -1;
  int height_ = -1;
  int cursorId_ = -1;
  bool mouseOver_ = false;
  ActionAreaListener* areaListener_;  // not owned
  std::string overParticle_;
  int type_ = -1;
  int itemId_ = -1;
  int locationId_ = -1;
  bool needsItem_ = false;
  std::string message_;
  // Types 3 and 4: item id to unlock message of the items still missing.
  std::unordered_map<int, std::string> unlockItems_;

 private:
  void readType(const TiXmlElement* element);
  void clickWithMultipleItems(int heldId, const ElementMouseEvent* event);
};

#endif
