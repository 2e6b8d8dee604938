/*
 * Maps names to sound groups read from XML and passes play, fade and release requests on to them.
 * The shared instance is created by the first getSingleton call and lasts until destroySingleton.
 * Groups from several load calls add up, and requests for unknown names are ignored.
 */
#include "LazySFXManager.h"

#include <tinyxml.h>

#include "LazySFXGroup.h"
#include "XmlUtils.h"

LazySFXManager* g_lazySFXManager = nullptr;

LazySFXManager* LazySFXManager::getSingleton() {
  if (g_lazySFXManager == nullptr) g_lazySFXManager = new LazySFXManager();
  return g_lazySFXManager;
}

// The groups go with the instance; a later getSingleton creates a new manager without them.
void LazySFXManager::destroySingleton() {
  delete g_lazySFXManager;
  g_lazySFXManager = nullptr;
}

LazySFXManager::~LazySFXManager() {
  for (auto& entry : groups_) delete entry.second;
}

void LazySFXManager::load(const std::string& path) {
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, path, TIXML_ENCODING_LEGACY)) return;
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr || root->ValueStr() != "LazySFX") return;
  const char* folder = root->Attribute("path");
  // The prefix is joined to file names as it stands, so it must bring its own separator: "sfx/"
  // and "a.wav" give "sfx/a.wav".
  const std::string prefix = folder != nullptr ? folder : "";
  for (const TiXmlElement* child = root->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    LazySFXGroup* group = LazySFXGroup::fromXml(child, prefix);
    if (group == nullptr) continue;
    // A new name gets a null slot here, for which the delete does nothing.
    LazySFXGroup*& slot = groups_[group->getName()];
    delete slot;  // a later group of the same name replaces the earlier one
    slot = group;
  }
}

void LazySFXManager::play(const void* owner, const std::string& name, int loops, int fadeInMs) {
  LazySFXGroup* group = getGroup(name);
  if (group != nullptr) group->play(owner, loops, fadeInMs);
}

void LazySFXManager::fadeOut(const std::string& name, int ms) {
  LazySFXGroup* group = getGroup(name);
  if (group != nullptr) group->fadeOut(ms);
}

void LazySFXManager::release(const void* owner) {
  // The manager keeps no record of who played what, so it asks each group, and the group's own
  // owner list decides.
  for (auto& entry : groups_) entry.second->release(owner);
}

LazySFXGroup* LazySFXManager::getGroup(const std::string& name) const {
  auto found = groups_.find(name);
  return found != groups_.end() ? found->second : nullptr;
}
