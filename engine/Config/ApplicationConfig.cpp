/*
 * Copies an XML configuration file into the fields of a single shared object and switches the
 * mouse cursor from the list read there. Loading works section by section: a section or attribute
 * that is absent leaves its fields as they were, so a second file can override only part of the
 * first. The version read at the start decides which language layout is looked for further down.
 * setCursor then indexes the loaded cursor list and hands the texture to the running SDL
 * application.
 */
#include "ApplicationConfig.h"

#include <tinyxml.h>

#include <cstdlib>

#include "Assert.h"
#include "GLTexture.h"
#include "SDLGameApp.h"
#include "XmlUtils.h"

namespace {

// Created by the first getSingleton call and owned here until destroySingleton.
ApplicationConfig* g_applicationConfig = nullptr;

// Missing attributes keep the field's current value.
void readInt(const TiXmlElement* element, const char* name, int& field) {
  // Only an absent attribute keeps the old value. One that is present but not numeric, such as
  // width="abc", stores 0, because atoi returns 0 for it.
  const char* text = element->Attribute(name);
  if (text) field = std::atoi(text);
}

void readText(const TiXmlElement* element, const char* name, std::string& field) {
  const char* text = element->Attribute(name);
  if (text) field = text;
}

}  // namespace

ApplicationConfig* ApplicationConfig::getSingleton() {
  if (!g_applicationConfig) g_applicationConfig = new ApplicationConfig();
  return g_applicationConfig;
}

// Pointers obtained earlier from getSingleton dangle after this. The next getSingleton call builds
// a fresh object, without the values loaded before.
void ApplicationConfig::destroySingleton() {
  delete g_applicationConfig;
  g_applicationConfig = nullptr;
}

void ApplicationConfig::loadFromFile(const std::string& path) {
  TiXmlDocument document;
  // A document that fails to load leaves all fields untouched, as does one without a Config root.
  if (!XmlUtils::loadDocument(document, path, TIXML_ENCODING_LEGACY)) return;
  const TiXmlElement* root = document.FirstChildElement("Config");
  if (!root) {
    KGE_ASSERT(false && "ApplicationConfig::loadFromFile - ERROR: no Config element.");
    return;
  }

  if (const char* version = root->Attribute("version")) {
    const std::string text = version;
    // "1.10" splits into major 1 and minor 10, so the minor part is a whole number and not a
    // decimal fraction. Without a dot, substr(0, npos) takes the entire text as the major part.
    const size_t dot = text.find('.');
    versionMajor_ = std::atoi(text.substr(0, dot).c_str());
    // "2" is version 2.0.
    versionMinor_ = dot == std::string::npos ? 0 : std::atoi(text.substr(dot + 1).c_str());
  }

  const TiXmlElement* application = root->FirstChildElement("Application");
  // A missing Application element does not end the load; the sections below are still read.
  if (KGE_VERIFY(application && "ApplicationConfig::loadFromFile - WARNING: no Application element.")) {
    if (const TiXmlElement* resolution = application->FirstChildElement("ScreenResolution")) {
      readInt(resolution, "width", width_);
      readInt(resolution, "height", height_);
      readInt(resolution, "bitDepth", bitDepth_);
    }
    if (const TiXmlElement* caption = application->FirstChildElement("WindowCaption")) {
      readText(caption, "name", windowCaption_);
    }
  }

  if (const TiXmlElement* savegame = root->FirstChildElement("Savegame")) {
    readText(savegame, "folder", saveGameFolder_);
    readText(savegame, "filename", saveGameFileName_);
  }
  if (const TiXmlElement* credits = root->FirstChildElement("Credits")) {
    readText(credits, "filename", creditsFileName_);
  }

  // Version 1.0 names one language directly, 1.1 lists several and picks one. With any other
  // version neither layout is read and the language fields keep their values.
  if (versionMajor_ == 1 && versionMinor_ == 0) {
    if (const TiXmlElement* language = root->FirstChildElement("Language")) {
      readText(language, "active", activeLanguage_);
      readText(language, "labels", labelsFileName_);
    }
  } else if (versionMajor_ == 1 && versionMinor_ == 1) {
    if (const TiXmlElement* supported = root->FirstChildElement("SupportedLanguages")) {
      // Has to be read before the loop, which compares each language's code with it.
      readText(supported, "startingLanguage", startingLanguage_);
      languages_.clear();
      // Every element from the first Language on is a language, whatever its name;
      // comments between them are not.
      for (const TiXmlElement* language = supported->FirstChildElement("Language"); language;
           language = language->NextSiblingElement()) {
        // A new object per element, so a missing attribute cannot inherit the previous language's
        // value.
        LanguageInfo info;
        readText(language, "active", info.code);
        readText(language, "labels", info.labelsFile);
        readText(language, "flag", info.flagFile);
        languages_.push_back(info);
        // The labels file follows the starting language. If two entries share that code the later
        // one wins; if none matches, the active language and labels file stay unchanged.
        if (info.code == startingLanguage_) {
          labelsFileName_ = info.labelsFile;
          activeLanguage_ = startingLanguage_;
        }
      }
    }
  }

  // A list in the file is the whole list: reading a second file replaces it.
  if (const TiXmlElement* logos = root->FirstChildElement("LogoScreens")) {
    logoScreens_.clear();
    for (const TiXmlElement* screen = logos->FirstChildElement("Screen"); screen;
         screen = screen->NextSiblingElement("Screen")) {
      LogoScreenInfo info;
      readText(screen, "type", info.type);
      readText(screen, "folder", info.folder);
      readText(screen, "filename", info.fileName);
      logoScreens_.push_back(info);
    }
  }

  if (const TiXmlElement* cursors = root->FirstChildElement("MouseCursors")) {
    readText(cursors, "folder", cursorFolder_);
    cursors_.clear();
    for (const TiXmlElement* cursor = cursors->FirstChildElement("Cursor"); cursor;
         cursor = cursor->NextSiblingElement("Cursor")) {
      CursorInfo info;
      readInt(cursor, "id", info.id);
      readText(cursor, "imageFile", info.imageFile);
      cursors_.push_back(info);
    }
  }
  // An index chosen earlier may not fit the new list, so the choice is dropped, even when the file
  // has no MouseCursors section.
  currentCursor_ = -1;

  if (const TiXmlElement* volume = root->FirstChildElement("Volume")) {
    readInt(volume, "soundVolume", soundVolume_);
    readInt(volume, "musicVolume", musicVolume_);
  }

  if (const TiXmlElement* fullscreen = root->FirstChildElement("FullscreenMode")) {
    if (const char* mode = fullscreen->Attribute("mode")) {
      const std::string text = mode;
      // The comparison is case-sensitive, and an unknown mode such as "fullscreen" leaves the
      // current setting in place.
      if (text == "auto") fullscreenMode_ = 0;
      else if (text == "windowed") fullscreenMode_ = 1;
      else if (text == "fullScreen") fullscreenMode_ = 2;
    }
  }
}

bool ApplicationConfig::setCursor(int index) {
  // The index is a position in cursors_, not the id from the file: with three cursors, 0 to 2 are
  // accepted. On refusal currentCursor_ is unchanged.
  if (!g_sdlApp || index < 0 || index >= static_cast<int>(cursors_.size())) return false;
  currentCursor_ = index;
  // Plain concatenation: the folder carries its own trailing "/".
  const std::string path = cursorFolder_ + cursors_[static_cast<size_t>(index)].imageFile;
  g_sdlApp->setCursor(new GLTexture(path.c_str(), nullptr));
  return true;
}
