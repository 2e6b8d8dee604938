#ifndef KGE_TESTS_GAME_SERVICES_H
#define KGE_TESTS_GAME_SERVICES_H

// Stand-ins for what the game supplies to the engine and the framework, each keeping the
// game's contract: the save header, the two volume entries, the default font, the six
// element generators under their XML tags, and the inventory bar's pick-up of an item.

class AdventureLocation;
class ActiveElement;
class Font;
class Inventory;
class SaveGame;
class Texture;

namespace GameServices {

// What the game's application returns as the save-game header.
extern const char* const kSaveGameHeader;

// "ActionArea", "Item", "Animation", "ConditionActionArea", "InteractiveActionArea" and
// "LockedActionArea", each making a new element with the owner as its listener.
void registerElementGenerators();

// For test fixtures: the factory holds exactly the six generators while this lives, and
// nothing after.
class ElementGeneratorsScope {
 public:
  ElementGeneratorsScope();
  ~ElementGeneratorsScope();
  ElementGeneratorsScope(const ElementGeneratorsScope&) = delete;
  ElementGeneratorsScope& operator=(const ElementGeneratorsScope&) = delete;
};
ActiveElement* createActionArea(AdventureLocation* owner);
ActiveElement* createItem(AdventureLocation* owner);
ActiveElement* createAnimationElement(AdventureLocation* owner);
ActiveElement* createConditionActionArea(AdventureLocation* owner);
ActiveElement* createInteractiveActionArea(AdventureLocation* owner);
ActiveElement* createLockedActionArea(AdventureLocation* owner);

// SOUND_VOLUME and MUSIC_VOLUME as int entries.
void registerVolumeEntries(SaveGame* saveGame, int soundVolume, int musicVolume);

// g_defaultFont from "Content/Fonts/CentSchool.fnt" (or the _HIGH set); needs GL.
Font* loadDefaultFont(bool highResolution = false);

// What the inventory bar does on a press on an item slot: the item, its picture and the
// pointer offset go into the held-item slot, the item leaves the bar, no listener call.
void pickUp(Inventory& inventory, int itemId, Texture* picture, int offsetX, int offsetY);

}  // namespace GameServices

#endif
