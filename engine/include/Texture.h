#ifndef KGE_TEXTURE_H
#define KGE_TEXTURE_H

#include "DeferableResource.h"
#include "ReferenceCountable.h"

class Image;

// A picture as an OpenGL texture plus its CPU-side copy (for pixel hit tests and for
// re-uploading after a display-mode change). Two sizes: the picture size, used for layout,
// pixel regions and hit tests, and the allocated (power-of-two) size, used only to turn
// pixels into texture coordinates.
class Texture : public ReferenceCountable, public DeferableResource {
 public:
  Texture() = default;
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  virtual void bind() = 0;
  // Uploads the CPU-side image again (after unload).
  virtual void reload() = 0;
  // Deletes the GL texture; the CPU-side image stays.
  virtual void unload() = 0;

  // The CPU-side canvas (picture at its top-left corner), made again from its file when it
  // was let go after the upload; null is reported.
  Image* getImage() const;
  // For callers to whom a missing image is normal (no report).
  bool hasImage() const { return image_ != nullptr || canRestoreImage(); }
  // The caller reads the pixels from now on (a hit-tested picture): the canvas is made at
  // once instead of in the middle of play.
  void keepImage() {
    if (!image_ && canRestoreImage()) restoreImage();
  }
  // The caller is done with the canvas for now (a page composed from it): a texture that
  // can make it again from its file lets it go. Earlier getImage results are gone with it.
  virtual void letImageGo() {}
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  int getTextureWidth() const { return textureWidth_; }
  int getTextureHeight() const { return textureHeight_; }
  bool isLoaded() const { return loaded_; }
  // Every pixel of the picture is fully opaque (known from the last upload).
  bool isOpaque() const { return opaque_; }
  // The filtering the GL texture has now, kept by the renderer: linear after an upload.
  bool isNearest() const { return nearest_; }
  void setNearest(bool nearest) { nearest_ = nearest; }

 protected:
  // A texture that let its canvas go makes it again here, at the size it had.
  virtual bool canRestoreImage() const { return false; }
  virtual void restoreImage() {}

  Image* image_ = nullptr;  // owned
  bool loaded_ = false;
  bool opaque_ = false;
  bool nearest_ = false;
  int width_ = 0;
  int height_ = 0;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
};

#endif
