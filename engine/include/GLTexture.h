#ifndef KGE_GL_TEXTURE_H
#define KGE_GL_TEXTURE_H

#include <string>

#include "Texture.h"

class ImageFilter;
class ResourceManager;
struct SDL_Surface;

// The OpenGL texture. A picture that cannot be loaded logs an ERROR with its path and
// becomes an empty 1x1 transparent texture, so nothing downstream crashes. A picture loaded
// from a file keeps no CPU canvas until someone asks for it.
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
  // A canvas of a picture loaded from its file goes after the upload only above this size:
  // small pictures are the buttons, items and icons that hit tests read all the time.
  static const int kReleasedCanvasBytes = 1024 * 1024;
  // Smallest power of two not below the size (1 stays 1).
  static int canvasSize(int size);

  void loadDeferred() override;
  void bind() override;
  void reload() override;
  void unload() override;
  void letImageGo() override;

  unsigned getGLName() const { return glName_; }

 protected:
  bool canRestoreImage() const override { return fileBacked_ && !image_; }
  void restoreImage() override;

 private:
  void loadFromFile(const char* path, ImageFilter* filter);
  // The canvas from the file (with its alpha companion and the filter); false when the file
  // cannot be read, leaving the texture as it was.
  bool buildCanvas(const char* path, ImageFilter* filter);
  void releaseImage();
  void adoptSurface(SDL_Surface* surface, ImageFilter* filter);
  void applyAlphaCompanion(const std::string& path);
  void upload();

  unsigned glName_ = 0;
  bool hasGLName_ = false;
  ImageFilter* filter_ = nullptr;  // not owned
  int sourceWidth_ = 0;
  int sourceHeight_ = 0;
  bool fileBacked_ = false;  // loaded from its file unfiltered: the file makes the canvas again
};

#endif
