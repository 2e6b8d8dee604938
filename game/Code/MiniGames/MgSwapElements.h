#ifndef KRV_MINIGAMES_MG_SWAP_ELEMENTS_H
#define KRV_MINIGAMES_MG_SWAP_ELEMENTS_H

#include <string>
#include <vector>

#include "MiniGames/MiniGameBase.h"
#include "Rect.h"
#include "Widgets/ClickableImageWidgetListener.h"

class ClickableImageWidget;
class Texture;

// The pin-swapping puzzle: a row of slots holds pins; a click selects a pin, a click on a
// second one exchanges the two. Solved when every pin stands in a slot of its own type.
class MgSwapElements : public MiniGameBase, public ClickableImageWidgetListener {
 public:
  struct Slot {
    int id;
    int typeID;
    int centerX;    // horizontal centre of a pin standing in the slot
    int positionY;  // top edge of such a pin
  };
  struct Pin {
    ClickableImageWidget* widget_;  // owned by the screen once added
    int typeID;
    int slotId;
  };

  static constexpr int kPinsLocationId = 3006;  // the only puzzle that plays the finishing chime

  MgSwapElements(int locationId, const std::string& fileName);
  ~MgSwapElements() override;

  void init() override;
  void renderUnderWidgets(Graphics* graphics) override;
  void onMouseDown(MouseEvent* event) override;
  void onMouseMove(MouseEvent* event) override;

  void loadFromXml(const std::string& file) override;
  void save(Buffer& buffer) override;
  void load(Buffer& buffer) override;

  void onImageClicked(int id) override;

  void initFromXml(const std::string& file);
  Pin* findPin(int id);
  void swapPins(int idA, int idB);
  void swapPinWidgets(Pin& a, Pin& b);
  bool isSolved();

  Rect getBoard() const;
  bool isInsideBoard(int x, int y) const;
  int getSelectedPinId() const { return selectedPinId_; }
  const std::vector<Slot>& getSlots() const { return slots_; }
  const std::vector<Pin*>& getPins() const { return pins_; }

 private:
  const Slot* findSlot(int id) const;
  void clearPins();

  std::vector<Slot> slots_;
  std::vector<Pin*> pins_;  // owned records; their widgets belong to the screen after init
  int selectedPinId_ = -1;
  Texture* background_ = nullptr;  // in the screen's resources
  int pinWidth_ = 0;
  int pinHeight_ = 0;
  bool widgetsAdded_ = false;
};

#endif
