/*
 * Reads slots and pins from an XML file, shows the pins as clickable pictures and lets pairs of
 * clicks exchange them until the types match. initFromXml builds the records, init hands the
 * widgets to the screen, and onImageClicked then drives swapPins and isSolved. A pin's slotId is
 * what solving and saving rely on; the widget bounds only mirror it. load has to come before init,
 * because it rebuilds the pins and changes slotId without moving a widget. A pin without a known
 * slot asks for an exit without markDone, so the profile does not record a win.
 */
#include "MiniGames/MgSwapElements.h"

#include <algorithm>
#include <tinyxml.h>

#include "Assert.h"
#include "Buffer.h"
#include "GLTexture.h"
#include "Inventory/Inventory.h"
#include "Graphics.h"
#include "LazySFXManager.h"
#include "MouseEvent.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "System/CursorChanger.h"
#include "Widgets/ClickableImageWidget.h"

namespace {
const Color kStartColor(180, 180, 180, 255);
const Color kSelectedColor(255, 255, 255, 255);
const Color kSwappedColor(200, 200, 200, 255);
}  // namespace

MgSwapElements::MgSwapElements(int locationId, const std::string& fileName) : MiniGameBase(locationId, fileName) {}

MgSwapElements::~MgSwapElements() {
  LazySFXManager::getSingleton()->release(this);
  clearPins();
}

void MgSwapElements::clearPins() {
  for (Pin* pin : pins_) {
    // Before init the widgets belong to this class; after it the screen owns them, and deleting
    // them here as well would free them twice.
    if (!widgetsAdded_) delete pin->widget_;
    delete pin;
  }
  pins_.clear();
}

void MgSwapElements::loadFromXml(const std::string& file) { initFromXml(file); }

// The result points into slots_, so it holds only until slots_ is next changed. Null means that no
// slot has the id, and callers have to handle that.
const MgSwapElements::Slot* MgSwapElements::findSlot(int id) const {
  for (const Slot& slot : slots_) {
    if (slot.id == id) return &slot;
  }
  return nullptr;
}

void MgSwapElements::initFromXml(const std::string& file) {
  clearPins();
  slots_.clear();
  TiXmlDocument document;
  TiXmlElement* root = openGameFile(document, file);
  if (!root) return;
  const char* imagePath = root->Attribute("imagePath");
  const std::string path = imagePath ? imagePath : "";
  if (Texture* picture = gameTexture(root, "background")) background_ = picture;

  // Slots are read before pins, whatever their order in the file, because each pin looks up its
  // starting slot below. An attribute that is missing stays -1.
  for (const TiXmlElement* element = root->FirstChildElement("Slot"); element;
       element = element->NextSiblingElement("Slot")) {
    Slot slot{-1, -1, -1, -1};
    element->QueryIntAttribute("id", &slot.id);
    element->QueryIntAttribute("typeID", &slot.typeID);
    element->QueryIntAttribute("centerX", &slot.centerX);
    element->QueryIntAttribute("positionY", &slot.positionY);
    slots_.push_back(slot);
  }
  for (const TiXmlElement* element = root->FirstChildElement("Pin"); element;
       element = element->NextSiblingElement("Pin")) {
    int id = -1;
    int typeId = -1;
    int startingSlot = -1;
    element->QueryIntAttribute("id", &id);
    element->QueryIntAttribute("typeID", &typeId);
    element->QueryIntAttribute("startingSlotID", &startingSlot);
    const char* image = element->Attribute("image");
    Texture* texture = GLTexture::getShared(path + (image ? image : ""), getResourceManager());
    // The last pin read leaves its picture size here for getBoard, which multiplies the width by
    // the number of slots and so relies on pins of equal size.
    pinWidth_ = texture ? texture->getWidth() : 0;
    pinHeight_ = texture ? texture->getHeight() : 0;
    const Slot* slot = findSlot(startingSlot);
    if (!slot) {
      KGE_ASSERT(false && "Slot not found!");
      // During loading the screen has not entered yet, so exitWithCode only keeps this request
      // until onEnterFinished.
      exitWithCode(kExitSolved);
      return;
    }
    ClickableImageWidget* widget = new ClickableImageWidget(texture, id, this);
    widget->setPosition(slot->centerX - pinWidth_ / 2, slot->positionY, true);
    widget->setColor(kStartColor);
    pins_.push_back(new Pin{widget, typeId, startingSlot});
  }
  cameFromLocationId_ = -1;
  if (const TiXmlElement* cameFrom = root->FirstChildElement("CameFromLocation")) {
    cameFrom->QueryIntAttribute("id", &cameFromLocationId_);
  }
}

void MgSwapElements::init() {
  MiniGameBase::init();
  for (Pin* pin : pins_) {
    KGE_ASSERT(pin->widget_ != 0 && "thePin->widget_!= 0");
    if (!pin->widget_) continue;
    // The position is worked out again from slotId because load may have changed it since
    // initFromXml placed the widget. With centerX 300 and a picture 71 wide, x becomes 300 - 35 =
    // 265.
    const Slot* slot = findSlot(pin->slotId);
    if (!slot) {
      KGE_ASSERT(false && "Slot not found!");
      exitWithCode(kExitSolved);
      continue;
    }
    Rect bounds = pin->widget_->getBounds();
    const int width = pin->widget_->getTexture() ? pin->widget_->getTexture()->getWidth() : 0;
    bounds.x = slot->centerX - static_cast<int>(width * 0.5);
    bounds.y = slot->positionY;
    pin->widget_->setBounds(bounds);
    addWidget(pin->widget_);
  }
  widgetsAdded_ = true;
}

void MgSwapElements::renderUnderWidgets(Graphics* graphics) {
  if (background_) graphics->drawTexture(0, 0, background_, Color(255, 255, 255, 255));
}

Rect MgSwapElements::getBoard() const {
  // Calling front() on an empty vector is undefined, so a puzzle without slots gets a default
  // rectangle.
  if (slots_.empty()) return Rect();
  return Rect(slots_.front().centerX, slots_.front().positionY, static_cast<int>(slots_.size()) * pinWidth_,
              pinHeight_);
}

bool MgSwapElements::isInsideBoard(int x, int y) const { return getBoard().contains(x, y); }

// Matches the index held by the widget, not the place in pins_. An unknown id also requests an
// exit, so this is no harmless way to test whether a pin exists.
MgSwapElements::Pin* MgSwapElements::findPin(int id) {
  for (Pin* pin : pins_) {
    if (pin->widget_ && pin->widget_->getIndex() == id) return pin;
  }
  KGE_ASSERT(false && "Pin not found!");
  exitWithCode(kExitSolved);
  return nullptr;
}

void MgSwapElements::swapPinWidgets(Pin& a, Pin& b) {
  const Rect ra = a.widget_->getBounds();
  const Rect rb = b.widget_->getBounds();
  // Each pin keeps its own size and takes the other's horizontal centre and top edge. With a at x
  // 100, width 40, and b at x 200, width 60, a moves to 200 + 30 - 20 = 210 and b to 100 + 20 - 30
  // = 90, so the centres 120 and 230 change places.
  Rect na(rb.x + rb.width / 2 - ra.width / 2, rb.y, ra.width, ra.height);
  Rect nb(ra.x + ra.width / 2 - rb.width / 2, ra.y, rb.width, rb.height);
  a.widget_->setBounds(na);
  b.widget_->setBounds(nb);
}

void MgSwapElements::swapPins(int idA, int idB) {
  Pin* a = findPin(idA);
  Pin* b = findPin(idB);
  // Both pins are looked up before anything moves, so a failed lookup leaves the layout whole.
  // Bounds and slotId must change together, or the picture would no longer agree with what
  // isSolved and save read.
  if (!a || !b) return;
  swapPinWidgets(*a, *b);
  std::swap(a->slotId, b->slotId);
}

bool MgSwapElements::isSolved() {
  for (const Pin* pin : pins_) {
    const Slot* slot = findSlot(pin->slotId);
    if (!slot) {
      KGE_ASSERT(false && "Slot not found!");
      exitWithCode(kExitSolved);
      return false;
    }
    // Types are compared, not ids, so pins of one type may stand in any order among the slots of
    // that type.
    if (slot->typeID != pin->typeID) return false;
  }
  return true;
}

void MgSwapElements::onImageClicked(int id) {
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  if (profile && profile->getInventory()) {
    profile->getInventory()->returnHeldItem();
    if (g_gameApp && g_gameApp->getCursorChanger()) g_gameApp->getCursorChanger()->changeCursor(0);
  }
  // Pin ids in the file have to run below the number of pins: with five pins, a click on id 5 is
  // ignored.
  if (id < 0 || id >= static_cast<int>(pins_.size())) return;
  LazySFXManager* sounds = LazySFXManager::getSingleton();
  if (selectedPinId_ == -1) {
    selectedPinId_ = id;
    sounds->play(this, "SFX_PIN_SELECTED", 0, 0);
    if (Pin* pin = findPin(id)) pin->widget_->setColor(kSelectedColor);
    return;
  }
  sounds->play(this, "SFX_SWITCH_PIN", 0, 0);
  const int previous = selectedPinId_;
  // A second click on the selected pin swaps it with itself, which changes neither bounds nor
  // slotId and simply ends the selection.
  swapPins(previous, id);
  if (Pin* pin = findPin(previous)) pin->widget_->setColor(kSwappedColor);
  selectedPinId_ = -1;
  if (!isSolved()) return;
  if (id_ == kPinsLocationId) sounds->play(this, "SFX_MG_FINISHED", 0, 0);
  // The variable is set before the exit because onLeaveFinished saves the profile.
  markDone();
  exitWithCode(kExitSolved);
}

void MgSwapElements::onMouseMove(MouseEvent* event) {
  if (!g_gameApp || !g_gameApp->getCursorChanger()) return;
  g_gameApp->getCursorChanger()->changeCursor(isInsideBoard(event->x, event->y) ? 0 : 9);
}

void MgSwapElements::onMouseDown(MouseEvent* event) {
  if (!isInsideBoard(event->x, event->y)) exitWithCode(kExitOutside);
}

void MgSwapElements::save(Buffer& buffer) {
  MiniGameBase::save(buffer);
  buffer.writeInt(static_cast<int>(pins_.size()));
  // Slot ids are written in the order of pins_, which is the order of the Pin elements in the
  // file; load matches them by position alone. The current selection is not saved.
  for (const Pin* pin : pins_) buffer.writeInt(pin->slotId);
}

void MgSwapElements::load(Buffer& buffer) {
  MiniGameBase::load(buffer);
  // The base load has just settled fileName_, so the pins must be rebuilt from it before saved
  // slots can be laid over them. This also gives a rejected record its fresh puzzle.
  initFromXml(fileName_);
  if (savedStateRejected_) return;
  int count = buffer.readInt();
  // The count comes from a file on disk: never trust it beyond the bytes left.
  const int available = buffer.bytesLeft() / 4;
  if (count < 0) count = 0;
  if (count > available) count = available;
  std::vector<int> saved;
  for (int i = 0; i < count; ++i) saved.push_back(buffer.readInt());
  if (count != static_cast<int>(pins_.size())) {
    KGE_ASSERT(false && "WARNING: MgSwapElements - saved pin count does not match the file.");
  }
  // The first pins take the saved slots, the others keep their starting ones; the result is
  // used only when every pin stands on a known slot of its own.
  std::vector<int> layout;
  // With pins starting on slots 1, 2, 3, saved values 2, 1 give the layout 2, 1, 3, which is
  // accepted. Saved values 3, 1 give 3, 1, 3, which is rejected because slot 3 appears twice.
  for (size_t i = 0; i < pins_.size(); ++i) layout.push_back(i < saved.size() ? saved[i] : pins_[i]->slotId);
  for (size_t i = 0; i < layout.size(); ++i) {
    if (!findSlot(layout[i]) || std::count(layout.begin(), layout.end(), layout[i]) != 1) {
      KGE_ASSERT(false && "WARNING: MgSwapElements - saved layout rejected, the puzzle starts afresh.");
      return;
    }
  }
  // Written only after the whole layout has passed, so a rejected one leaves no pin changed.
  for (size_t i = 0; i < layout.size(); ++i) pins_[i]->slotId = layout[i];
}
