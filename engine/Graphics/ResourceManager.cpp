/*
 * Owns textures, fonts and music and deletes them in its destructor. Textures sit in a vector with
 * a name-to-index map beside it, so they can be found by name or by number; fonts and music sit in
 * maps and share the replace and find templates. releaseResources and reloadResources pass the
 * request on to the textures and fonts chosen by the flags, while the objects themselves stay
 * registered.
 */
#include "ResourceManager.h"

#include "Font.h"
#include "GameApp.h"
#include "Music.h"
#include "Texture.h"

// Hooks run before anything is deleted, because they receive this manager and may still look up
// resources in it.
ResourceManager::~ResourceManager() {
  // Moved out first: a hook must not see (or change) the hooks still to run.
  std::map<std::string, DestroyHook> hooks;
  hooks.swap(destroyHooks_);
  for (auto& named : hooks) {
    if (named.second) named.second(*this);
  }
  for (Texture*& texture : textures_) {
    delete texture;
    texture = nullptr;
  }
  textures_.clear();
  textureIndex_.clear();
  for (auto& named : fonts_) delete named.second;
  fonts_.clear();
  // Once the audio device is closed a music object can no longer be freed safely.
  if (!g_audioClosed) {
    for (auto& named : music_) delete named.second;
  }
  music_.clear();
}

// The manager takes ownership. A known name keeps its index while the old texture is deleted, so
// stored indices stay valid but stored pointers to the old texture do not. Adding the same pointer
// again must change nothing, or the slot would hold a deleted object.
void ResourceManager::addTexture(const std::string& name, Texture* texture) {
  auto found = textureIndex_.find(name);
  if (found == textureIndex_.end()) {
    textureIndex_[name] = static_cast<int>(textures_.size());
    textures_.push_back(texture);
    return;
  }
  Texture*& slot = textures_[found->second];
  if (slot == texture) return;
  delete slot;
  slot = texture;
}

// Gets no entry in the name map, so the returned index is the way to find this texture again.
int ResourceManager::appendTexture(Texture* texture) {
  textures_.push_back(texture);
  return static_cast<int>(textures_.size()) - 1;
}

Texture* ResourceManager::getTexture(const std::string& name) const {
  auto found = textureIndex_.find(name);
  return found == textureIndex_.end() ? nullptr : textures_[found->second];
}

// Out-of-range numbers give null, so the -1 that getTextureIndex returns for an unknown name can
// be passed straight in.
Texture* ResourceManager::getTexture(int index) const {
  if (index < 0 || index >= static_cast<int>(textures_.size())) return nullptr;
  return textures_[index];
}

int ResourceManager::getTextureIndex(const std::string& name) const {
  auto found = textureIndex_.find(name);
  return found == textureIndex_.end() ? -1 : found->second;
}

namespace {

// Follows the same ownership rule as addTexture: the replaced object is deleted, unless it is the
// very one being added.
template <typename T>
void replaceNamed(std::map<std::string, T*>& map, const std::string& name, T* object) {
  auto found = map.find(name);
  if (found == map.end()) {
    map[name] = object;
    return;
  }
  if (found->second == object) return;
  delete found->second;
  found->second = object;
}

template <typename T>
T* findNamed(const std::map<std::string, T*>& map, const std::string& name) {
  auto found = map.find(name);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace

void ResourceManager::addFont(const std::string& name, Font* font) { replaceNamed(fonts_, name, font); }

Font* ResourceManager::getFont(const std::string& name) const { return findNamed(fonts_, name); }

void ResourceManager::addMusic(const std::string& name, Music* music) { replaceNamed(music_, name, music); }

Music* ResourceManager::getMusic(const std::string& name) const { return findNamed(music_, name); }

// A second hook under the same key replaces the first. The map is sorted, so the destructor runs
// the hooks in key order, not in the order they were set.
void ResourceManager::setDestroyHook(const std::string& key, DestroyHook hook) {
  destroyHooks_[key] = std::move(hook);
}

// The flags are bits, so one call can cover textures and fonts together; music is not affected.
void ResourceManager::releaseResources(int flags) {
  if (flags & TEXTURES) {
    for (Texture* texture : textures_) {
      if (texture) texture->unload();
    }
  }
  if (flags & FONTS) {
    for (auto& named : fonts_) {
      if (named.second) named.second->releaseGLResources();
    }
  }
}

void ResourceManager::reloadResources(int flags) {
  if (flags & TEXTURES) {
    for (Texture* texture : textures_) {
      if (texture) texture->reload();
    }
  }
  if (flags & FONTS) {
    for (auto& named : fonts_) {
      if (named.second) named.second->reloadGLResources();
    }
  }
}
