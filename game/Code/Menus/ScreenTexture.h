#ifndef KRV_MENUS_SCREEN_TEXTURE_H
#define KRV_MENUS_SCREEN_TEXTURE_H

#include <string>

class ResourceManager;
class Texture;

// A picture named by a menu file, registered in the screen's own manager under its path.
// A file named twice (two strips on one sheet) is loaded once: registering it again would
// delete the texture the first user holds.
Texture* loadScreenTexture(ResourceManager* resources, const std::string& file);

#endif
