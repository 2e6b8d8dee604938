/*
 * Supplies the engine with the element generators, volume entries, default font and item pick-up
 * that tests need. The generators go into the singleton factory, which maps a tag to a function
 * creating a new element. That factory and the default font are global, so a change made by one
 * test stays visible to the next unless it is undone.
 */
#include "GameServices.h"

#include "AngelFont.h"
#include "BaseClases/AdventureLocation.h"
#include "ExtraClasses/ConditionActionArea.h"
#include "ExtraClasses/InteractiveActionArea.h"
#include "ExtraClasses/LockedActionArea.h"
#include "GenericEntry.h"
#include "Inventory/HeldItemSlot.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/AnimationElement.h"
#include "LocationElements/Item.h"
#include "SaveGame.h"
#include "Utilities/ActiveElementFactory.h"

namespace GameServices {

const char* const kSaveGameHeader = "MSG_FM001";

ActiveElement* createActionArea(AdventureLocation* owner) { return new ActionArea(owner); }
ActiveElement* createItem(AdventureLocation* owner) { return new Item(owner); }
// AnimationElement takes no owner; the parameter is there so that the function has the same
// signature as the other generators.
ActiveElement* createAnimationElement(AdventureLocation*) { return new AnimationElement(); }
ActiveElement* createConditionActionArea(AdventureLocation* owner) { return new ConditionActionArea(owner); }
ActiveElement* createInteractiveActionArea(AdventureLocation* owner) { return new InteractiveActionArea(owner); }
ActiveElement* createLockedActionArea(AdventureLocation* owner) { return new LockedActionArea(owner); }

void registerElementGenerators() {
  ActiveElementFactory* factory = ActiveElementFactory::getSingleton();
  factory->registerGenerator("ActionArea", &createActionArea);
  factory->registerGenerator("Item", &createItem);
  factory->registerGenerator("Animation", &createAnimationElement);
  factory->registerGenerator("ConditionActionArea", &createConditionActionArea);
  factory->registerGenerator("InteractiveActionArea", &createInteractiveActionArea);
  factory->registerGenerator("LockedActionArea", &createLockedActionArea);
}

ElementGeneratorsScope::ElementGeneratorsScope() {
  // Clearing first drops generators left by earlier code, so only the six registered next remain.
  ActiveElementFactory::getSingleton()->reset();
  registerElementGenerators();
}

// Empties the factory instead of restoring its former content, so when two scopes are nested, the
// end of the inner one leaves the outer one without generators.
ElementGeneratorsScope::~ElementGeneratorsScope() { ActiveElementFactory::getSingleton()->reset(); }

void registerVolumeEntries(SaveGame* saveGame, int soundVolume, int musicVolume) {
  saveGame->addEntry("SOUND_VOLUME", new GenericEntry<int>(soundVolume));
  saveGame->addEntry("MUSIC_VOLUME", new GenericEntry<int>(musicVolume));
}

Font* loadDefaultFont(bool highResolution) {
  // The previous default font is destroyed here, so pointers returned by earlier calls must no
  // longer be used. On the first call a null pointer is harmless to delete.
  delete g_defaultFont;
  g_defaultFont = new AngelFont(highResolution ? "Content/Fonts_HIGH/CentSchool.fnt" : "Content/Fonts/CentSchool.fnt");
  return g_defaultFont;
}

void pickUp(Inventory& inventory, int itemId, Texture* picture, int offsetX, int offsetY) {
  InventoryItem* item = inventory.getItem(itemId);
  HeldItemSlot* slot = inventory.getHeldSlot();
  // Checked before anything is written, so an unknown item or a missing slot leaves the inventory
  // unchanged.
  if (!item || !slot) return;
  slot->item = item;
  slot->picture = picture;
  slot->offsetX = offsetX;
  slot->offsetY = offsetY;
  item->equipped = false;
}

}  // namespace GameServices
