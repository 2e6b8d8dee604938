#ifndef KGE_GL_TEXTURE_H
#define KGE_GL_TEXTURE_H

#include <string>

#include "Texture.h"

class ImageFilter;
class ResourceManager;
struct SDL_Surface;

// The OpenGL texture. A picture that cannot be loaded logs an ERROR with its path and
// becomes an empty 1x1 transparent texture, so nothing downstream crashes.
class GLTexture : public Texture {
 public:
  // Loads at once; filter may be null (it is not owned).
  GLTexture(const char* path, ImageFilter* filter);
  // Takes ownership of an SDLSurfaceImage: builds the canvas from it and deletes it.
  GLTexture(Image* image, ImageFilter* filter);
  ~GLTexture() override;

  // The texture registered under the path, or a new one registered there.
  static GLTexture* getShared(const std::string& path, ResourceManager* resources);
  // Picture path -> its JPEG alpha companion: "a/door.jpg" -> "a/door_.jpg".
  static std::string companionPath(const std::string& path);
  // Smallest power of two not below the size (1 stays 1).
  static int canvasSize(int size);

  void loadDeferred() override;
  void bind() override;
  void reload() override;
  void unload() override;

  unsigned getGLName() const { return glName_; }

 private:
  void loadFromFile(const char* path, ImageFilter* filter);
  void adoptSurface(SDL_Surface* surface, ImageFilter* filter);
  void applyAlphaCompanion(const std::string& path);
  void upload();

  unsigned glName_ = 0;
  bool hasGLName_ = false;
  ImageFilter* filter_ = nullptr;  // not owned
  int sourceWidth_ = 0;
  int sourceHeight_ = 0;
};

#endif
