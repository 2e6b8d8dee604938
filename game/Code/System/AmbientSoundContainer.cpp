/*
 * Builds the ambient sounds configured for one location and passes frame time and stops on to
 * them. loadFromXml wraps each usable entry in an AmbientSound, which owns the Sound made for it.
 * Loading plays nothing: a sound must be started through its own start before update has a timer
 * to advance.
 */
#include "System/AmbientSoundContainer.h"

#include <tinyxml.h>

#include "MixSound.h"
#include "System/AmbientSound.h"
#include "XmlUtils.h"

const char* const AmbientSoundContainer::kSoundFile = "Content/Config/AmbientSounds.xml";

AmbientSoundContainer::AmbientSoundContainer(SoundFactory factory) : factory_(std::move(factory)) {}

AmbientSoundContainer::~AmbientSoundContainer() {
  for (AmbientSound* sound : sounds_) delete sound;
  sounds_.clear();
}

void AmbientSoundContainer::loadFromXml(int locationId, const std::string& fileName) {
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, fileName)) return;
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr || root->ValueStr() != "AmbientSoundContainer") return;
  const char* pathText = root->Attribute("path");
  const std::string path = pathText != nullptr ? pathText : "";

  for (const TiXmlElement* group = root->FirstChildElement("AmbientSounds"); group != nullptr;
       group = group->NextSiblingElement("AmbientSounds")) {
    // Reset for each group, so a group without a locationId counts as -1.
    int id = -1;
    group->QueryIntAttribute("locationId", &id);
    if (id != locationId) continue;
    for (const TiXmlElement* entry = group->FirstChildElement("Sound"); entry != nullptr;
         entry = entry->NextSiblingElement("Sound")) {
      const char* file = entry->Attribute("filename");
      int repeatDelay = -1;
      entry->QueryIntAttribute("repeatDelay", &repeatDelay);
      // -1 stands for a missing delay and drops the entry, while 0 is accepted.
      if (file == nullptr || *file == '\0' || repeatDelay == -1) continue;
      // Joined without a separator: "Snd/" and "rain.ogg" give "Snd/rain.ogg", so the path needs
      // its own final slash.
      const std::string soundPath = path + file;
      // An empty factory, the constructor's default, means a MixSound.
      Sound* sound = factory_ ? factory_(soundPath) : new MixSound(soundPath);
      sounds_.push_back(new AmbientSound(sound, repeatDelay));
    }
  }
}

void AmbientSoundContainer::update(int dt, ScreenBase* owner) {
  (void)owner;
  for (AmbientSound* sound : sounds_) sound->update(dt);
}

void AmbientSoundContainer::stopAll() {
  for (AmbientSound* sound : sounds_) sound->stop();
}
