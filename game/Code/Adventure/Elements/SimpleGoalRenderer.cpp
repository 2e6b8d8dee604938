/*
 * Turns a list of elements into label groups with one ItemSlotButton each and keeps them in step
 * with the finds. onEffectStarted raises a counter; onEffectFinished lowers it and runs
 * itemCollected, which updates the entry and informs the listener. The entries sit in the widget
 * manager but are owned here, so detaching and destruction both go through deleteEntries.
 */
#include "Adventure/Elements/SimpleGoalRenderer.h"

#include <map>
#include <string>

#include "Adventure/Elements/CollectingItemGoalRendererListener.h"
#include "Adventure/Elements/ItemSlotButton.h"
#include "ApplicationConfig.h"
#include "BaseClases/ActiveElement.h"
#include "BaseClases/AdventureLocation.h"
#include "Widgets/WidgetManager.h"

SimpleGoalRenderer::SimpleGoalRenderer(AdventureLocation* location, CollectingItemGoalRendererListener* listener)
    : listener_(listener), location_(location) {}

SimpleGoalRenderer::~SimpleGoalRenderer() { deleteEntries(); }

void SimpleGoalRenderer::init(const std::vector<ActiveElement*>& elements) {
  // The sorted map fixes the order by raw label key, not by the translated text.
  std::map<std::string, std::vector<ActiveElement*>> groups;
  for (ActiveElement* element : elements) {
    if (element) groups[element->getLabel()].push_back(element);
  }
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  // Integer division: a list 642 wide gives slots of 160. With four columns, index 5 lands in
  // column 1 of row 1.
  const int slotWidth = bounds_.width / kColumns;
  int index = 0;
  for (const auto& group : groups) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    // Entries are placed from the configured screen size; only the width and height of the list's
    // own rectangle count, not its x and y.
    const int x = static_cast<int>(column * slotWidth + (config->getWidth() - bounds_.width) * 0.5);
    const int y = config->getHeight() + config->getOffsetY() + kTopMargin + kRowHeight * row - bounds_.height;
    ItemSlotButton* entry = new ItemSlotButton();
    entry->setRect(x, y, slotWidth, kRowHeight);
    if (widgetManager_) widgetManager_->addWidget(entry);
    entries_[index] = entry;
    for (ActiveElement* element : group.second) {
      entry->addItem(element);
      groupOfItem_[element->getId()] = index;
    }
    ++index;
  }
}

ItemSlotButton* SimpleGoalRenderer::getEntry(int index) const {
  auto entry = entries_.find(index);
  return entry == entries_.end() ? nullptr : entry->second;
}

ItemSlotButton* SimpleGoalRenderer::getEntryOfItem(int itemId) const {
  auto group = groupOfItem_.find(itemId);
  return group == groupOfItem_.end() ? nullptr : getEntry(group->second);
}

bool SimpleGoalRenderer::allEntriesDone() const {
  // A list without entries counts as done.
  for (const auto& entry : entries_) {
    if (entry.second && !entry.second->isDone()) return false;
  }
  return true;
}

void SimpleGoalRenderer::onEffectStarted(const int& itemId) {
  (void)itemId;
  ++runningEffects_;
}

void SimpleGoalRenderer::onEffectFinished(const int& itemId) {
  --runningEffects_;
  itemCollected(itemId);
}

void SimpleGoalRenderer::itemCollected(int itemId) {
  ActiveElement* element = nullptr;
  if (location_) {
    for (ActiveElement* item : location_->getItems()) {
      if (item->getId() == itemId) {
        element = item;
        break;
      }
    }
  }
  // removeItem ignores null, so an id the location does not know leaves the entry alone, yet the
  // listener still gets the event, with a null element.
  if (ItemSlotButton* entry = getEntryOfItem(itemId)) entry->removeItem(element);
  // Sent before the list-done event, so the puzzle has handled the last item when it hears that
  // the list is complete.
  if (listener_) listener_->onGoalRendererEvent(CollectingItemGoalRendererListener::EVENT_ITEM_COLLECTED, element);
  // An effect still running may belong to the last entry: wait for its end.
  if (runningEffects_ <= 0 && allEntriesDone() && listener_) {
    listener_->onGoalRendererEvent(CollectingItemGoalRendererListener::EVENT_LIST_DONE, nullptr);
  }
}

void SimpleGoalRenderer::onDetached() { deleteEntries(); }

void SimpleGoalRenderer::deleteEntries() {
  for (auto& entry : entries_) {
    if (widgetManager_ && entry.second) widgetManager_->removeWidget(entry.second);
    delete entry.second;
  }
  // Clearing matters because the destructor runs this again after onDetached and must not delete
  // the entries twice.
  entries_.clear();
}
