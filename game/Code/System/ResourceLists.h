#ifndef KRV_SYSTEM_RESOURCE_LISTS_H
#define KRV_SYSTEM_RESOURCE_LISTS_H

#include <cstddef>
#include <string>
#include <vector>

#include "System/ResourceHandles.h"

class ResourceManager;

// The game's fixed art and fonts, one built-in list per screen or use. Each list makes
// every object from its file, stores it in its g_ handle and registers it under its id
// in the manager it is given (which then owns it). Where a list has a "high" twin, the
// caller picks it with isHighVariant. The lists check nothing: a missing file is the
// loader's business.

// True only for the variant "high", exactly (case-sensitive).
bool isHighVariant(const std::string& variant);

// Screens' lists, into the screen's own manager.
void registerMainMenuResources(ResourceManager* resources);
void registerPlayerProfilesResources(ResourceManager* resources);
void registerPlayerProfilesResourcesHigh(ResourceManager* resources);
void registerNameEntryResources(ResourceManager* resources);
void registerNameEntryResourcesHigh(ResourceManager* resources);
void registerWorldLocationResources(ResourceManager* resources);
void registerWorldLocationResourcesHigh(ResourceManager* resources);
void registerHiddenObjectResources(ResourceManager* resources);
void registerHiddenObjectResourcesHigh(ResourceManager* resources);
void registerGameGuiResources(ResourceManager* resources);
void registerGameGuiResourcesHigh(ResourceManager* resources);
void registerInventoryResources(ResourceManager* resources);
void registerInventoryResourcesHigh(ResourceManager* resources);
void registerJournalResources(ResourceManager* resources);
void registerJournalResourcesHigh(ResourceManager* resources);
void registerMiniGameResources(ResourceManager* resources);
// Into the application's manager, once at start-up; also makes FONT_CENT_SCHOOL the
// engine's default font.
void registerGlobalResources(ResourceManager* resources);
void registerGlobalResourcesHigh(ResourceManager* resources);

// The world list's sparkle texture 1-4 as registered in that screen's manager, or null
// (another kind of screen, a number out of range, no manager). Renderers take sparkles
// from here rather than through the handles, which follow the newest world screen.
Texture* getSparkleTexture(const ResourceManager* screenResources, int number);

// The tables themselves, for checks over the content.
struct ResourceEntry {
  enum Kind { TEXTURE, FONT };
  const char* id;
  Kind kind;
  const char* file;  // relative to the working directory
  Texture** texture;  // the handle of a texture entry, else null
  Font** font;        // the handle of a font entry, else null
};

struct ResourceList {
  const char* name;  // the register function's name
  const ResourceEntry* entries;
  size_t count;
};

// All eighteen lists, each normal list followed by its high twin where there is one.
const std::vector<const ResourceList*>& allResourceLists();

#endif
