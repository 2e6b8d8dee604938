/*
 * Holds sounds under one name and plays a randomly picked one. fromXml builds the group from a
 * Sound element with one file, or from a RandomSound element with one sound for each Sound child.
 * Unless the group is global, play notes the owner that asked, and release removes it and unloads
 * the sounds once no owner is left. The group deletes its sounds.
 */
#include "LazySFXGroup.h"

#include <algorithm>

#include <tinyxml.h>

#include "LazySound.h"
#include "RandomGenerator.h"
#include "XmlUtils.h"

namespace {

// TinyXML returns null for a missing attribute, and a std::string must not be built from null.
std::string textAttribute(const TiXmlElement* element, const char* name) {
  const char* value = element->Attribute(name);
  return value != nullptr ? value : "";
}

// A missing or unreadable attribute counts as false, so a group is tied to its owners unless the
// file says otherwise.
bool globalAttribute(const TiXmlElement* element) {
  bool global = false;
  if (XmlUtils::queryBoolAttribute(element, "global", &global) != TIXML_SUCCESS) global = false;
  return global;
}

}  // namespace

LazySFXGroup::LazySFXGroup(const std::string& name, bool global) : global_(global), name_(name) {}

LazySFXGroup::~LazySFXGroup() {
  for (kge::LazySound* sound : sounds_) delete sound;
}

LazySFXGroup* LazySFXGroup::fromXml(const TiXmlElement* element, const std::string& path) {
  if (element == nullptr) return nullptr;
  const std::string kind = element->ValueStr();
  if (kind != "Sound" && kind != "RandomSound") return nullptr;
  LazySFXGroup* group = new LazySFXGroup(textAttribute(element, "name"), globalAttribute(element));
  if (kind == "Sound") {
    group->addSound(new kge::LazySound(path + textAttribute(element, "fileName")));
    return group;
  }
  for (const TiXmlElement* child = element->FirstChildElement("Sound"); child != nullptr;
       child = child->NextSiblingElement("Sound")) {
    group->addSound(new kge::LazySound(path + textAttribute(child, "fileName")));
  }
  return group;
}

void LazySFXGroup::addSound(kge::LazySound* sound) {
  if (sound != nullptr) sounds_.push_back(sound);
}

void LazySFXGroup::play(const void* owner, int loops, int fadeInMs) {
  kge::LazySound* sound = RandomGenerator::getSingleton()->pickRandom(sounds_);
  if (sound == nullptr) return;
  // An owner is listed once however often it plays, so a single release is enough to remove it.
  if (!global_ && std::find(owners_.begin(), owners_.end(), owner) == owners_.end()) {
    owners_.push_back(owner);
  }
  if (fadeInMs > 0) {
    sound->fadeIn(loops, fadeInMs);
  } else if (loops != 0) {
    sound->playLooped(loops);
  } else {
    sound->play();
  }
}

void LazySFXGroup::fadeOut(int ms) {
  for (kge::LazySound* sound : sounds_) sound->fadeOut(ms);
}

void LazySFXGroup::release(const void* owner) {
  // A global group records no owners, so without this test its empty list would unload the sounds
  // on the first release.
  if (owner == nullptr || global_) return;
  auto found = std::find(owners_.begin(), owners_.end(), owner);
  if (found != owners_.end()) owners_.erase(found);
  if (!owners_.empty()) return;
  for (kge::LazySound* sound : sounds_) sound->unload();
}
