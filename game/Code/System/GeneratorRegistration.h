#ifndef KRV_SYSTEM_GENERATOR_REGISTRATION_H
#define KRV_SYSTEM_GENERATOR_REGISTRATION_H

#include <string>

#include "Logic/LocationDescriptor.h"

class ActiveElement;
class AdventureLocation;

namespace kge {
class LogoSequenceManager;
}

// The game's half of the framework's registries: the functions that make the game's
// locations (by journey type), scene elements (by XML tag), renderers (by category) and
// logo clips (by type), and the order the application registers them in.
namespace GeneratorRegistration {

// The renderer categories file read before any renderer generator is registered.
extern const char* const kRendererCategoriesFile;

// Every journey type, in the game's order; an existing entry of a type is replaced.
void registerLocationGenerators();
// "ActionArea", "Item", "Animation", "ConditionActionArea", "InteractiveActionArea",
// "LockedActionArea".
void registerElementGenerators();
// The categories file, then the generators of categories 0 to 10 that exist.
void registerRendererGenerators();
// "IMAGE", "ANIMATION" and "VIDEO" (a type that already has a creator keeps it).
void registerClipCreators(kge::LogoSequenceManager& sequence);

// Journey entry attributes: the integer (else the fallback) and the text (else empty).
int attributeInt(const LocationDescriptor::Attributes& attributes, const std::string& name, int fallback);
std::string attributeText(const LocationDescriptor::Attributes& attributes, const std::string& name);

// The element generators, each a new element owned by the caller.
ActiveElement* createActionArea(AdventureLocation* owner);
ActiveElement* createItem(AdventureLocation* owner);
ActiveElement* createAnimationElement(AdventureLocation* owner);
ActiveElement* createConditionActionArea(AdventureLocation* owner);
ActiveElement* createInteractiveActionArea(AdventureLocation* owner);
ActiveElement* createLockedActionArea(AdventureLocation* owner);

}  // namespace GeneratorRegistration

#endif
