/*
 * Returns the texture registered under a path, loading and registering it first if needed; null
 * without manager or path.
 */
#include "Menus/ScreenTexture.h"

#include "GLTexture.h"
#include "ResourceManager.h"

Texture* loadScreenTexture(ResourceManager* resources, const std::string& file) {
  if (!resources || file.empty()) return nullptr;
  if (Texture* known = resources->getTexture(file)) return known;
  Texture* texture = new GLTexture(file.c_str(), nullptr);
  resources->addTexture(file, texture);
  return texture;
}
