#include "SystemInfo.h"

#include <SDL.h>
#include <tinyxml.h>

#include <algorithm>

#include "Assert.h"
#include "XmlUtils.h"

// A zero height (a configuration without size) gives aspect 0 rather than a NaN.
Resolution::Resolution(int w, int h)
    : width(w), height(h), aspect(h != 0 ? static_cast<float>(w) / static_cast<float>(h) : 0.0f) {}

bool Resolution::comesBefore(const Resolution& a, const Resolution& b) {
  if (a.width != b.width) return a.width > b.width;
  return a.height > b.height;
}

SystemInfo::SystemInfo(const std::string& path) {
  std::vector<Resolution> modes;
  SDL_Rect** listed = SDL_ListModes(nullptr, SDL_FULLSCREEN | SDL_HWSURFACE);
  // Null: no mode at all; -1: any size goes. Neither gives a list.
  if (listed && listed != reinterpret_cast<SDL_Rect**>(-1)) {
    for (int i = 0; listed[i]; ++i) modes.emplace_back(listed[i]->w, listed[i]->h);
  }
  setModes(modes);
  // Before the first mode set, the current size is the desktop's.
  const SDL_VideoInfo* info = SDL_GetVideoInfo();
  if (info) desktop_ = Resolution(info->current_w, info->current_h);
  if (!path.empty()) loadConfigurations(path);
}

SystemInfo::SystemInfo(const std::string& path, const std::vector<Resolution>& modes, const Resolution& desktop)
    : desktop_(desktop) {
  setModes(modes);
  if (!path.empty()) loadConfigurations(path);
}

SystemInfo::~SystemInfo() {
  delete requestedSize_;
  delete surfaceSize_;
}

void SystemInfo::setModes(const std::vector<Resolution>& modes) {
  modes_ = modes;
  std::stable_sort(modes_.begin(), modes_.end(), Resolution::comesBefore);
  if (!modes_.empty()) modeAspect_ = modes_.front().aspect;
}

void SystemInfo::loadConfigurations(const std::string& path) {
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, path, TIXML_ENCODING_LEGACY)) return;
  const TiXmlElement* root = document.FirstChildElement("SystemInfo");
  if (!root) return;
  const TiXmlElement* configurations = root->FirstChildElement("Configurations");
  if (!configurations) return;
  const TiXmlElement* element = configurations->FirstChildElement("Default");
  if (!element) {
    // Without the element the walk is meant to start at, take every configuration.
    KGE_ASSERT(false && "SystemInfo - WARNING: Configurations has no Default element.");
    element = configurations->FirstChildElement();
  }
  for (; element; element = element->NextSiblingElement()) {
    const char* alias = element->Attribute("alias");
    int width = 0;
    int height = 0;
    element->QueryIntAttribute("width", &width);
    element->QueryIntAttribute("height", &height);
    configurations_[alias ? alias : ""] = Resolution(width, height);
  }
}

std::string SystemInfo::getConfigurationAlias() const {
  if (configurations_.empty()) return defaultAlias_;
  std::string candidate = defaultAlias_;
  for (const auto& entry : configurations_) {
    if (entry.second.covers(desktop_)) return candidate;
    candidate = entry.first;
  }
  // Nothing is large enough: the smallest set, not the last one looked at.
  return defaultAlias_;
}

void SystemInfo::setCurrentResolution(const Resolution& windowSize) {
  const SDL_Surface* surface = SDL_GetVideoSurface();
  if (KGE_VERIFY(surface && "SystemInfo::setCurrentResolution - ERROR: no video surface.")) {
    delete surfaceSize_;
    surfaceSize_ = new Resolution(surface->w, surface->h);
  }
  delete requestedSize_;
  requestedSize_ = new Resolution(windowSize);
}
