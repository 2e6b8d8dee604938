#ifndef KGE_RESOURCE_MANAGER_H
#define KGE_RESOURCE_MANAGER_H

#include <functional>
#include <map>
#include <string>
#include <vector>

class Font;
class Music;
class Texture;

// A registry of loaded resources under string ids; it owns what is registered. Textures
// also have indices, which are never reused.
class ResourceManager {
 public:
  enum ReleaseFlags { FONTS = 1, TEXTURES = 2, ALL = 3 };

  ResourceManager() = default;
  virtual ~ResourceManager();
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  // A known name keeps its index; its old texture is deleted (registering the very same
  // object again changes nothing).
  void addTexture(const std::string& name, Texture* texture);
  Texture* getTexture(const std::string& name) const;
  Texture* getTexture(int index) const;
  // -1 for an unknown name.
  int getTextureIndex(const std::string& name) const;
  int getTextureCount() const { return static_cast<int>(textures_.size()); }
  // Keeps a texture without a name (owned, released, reloaded and deleted with the named
  // ones) and returns its index.
  int appendTexture(Texture* texture);

  void addFont(const std::string& name, Font* font);
  Font* getFont(const std::string& name) const;
  void addMusic(const std::string& name, Music* music);
  Music* getMusic(const std::string& name) const;

  // Around a display-mode change: textures (flag 2) and fonts (flag 1) drop and rebuild
  // their GL side.
  void releaseResources(int flags);
  void reloadResources(int flags);

  // Run at the start of the destructor, while every object is still registered, so that
  // whoever keeps pointers into the registry can drop them. A hook set again under the
  // same key replaces the earlier one.
  using DestroyHook = std::function<void(const ResourceManager& manager)>;
  void setDestroyHook(const std::string& key, DestroyHook hook);

 private:
  std::vector<Texture*> textures_;            // owned
  std::map<std::string, int> textureIndex_;
  std::map<std::string, Font*> fonts_;        // owned
  std::map<std::string, Music*> music_;       // owned (left alone once audio is closed)
  std::map<std::string, DestroyHook> destroyHooks_;
};

#endif
