#ifndef KGE_TESTS_PICTURE_TEXTURE_H
#define KGE_TESTS_PICTURE_TEXTURE_H

#include <string>

#include "Texture.h"

// A texture made from a picture file without OpenGL: its image serves the pixel hit tests
// and its size the layout; bind, reload and unload do nothing.
class Image;

class PictureTexture : public Texture {
 public:
  explicit PictureTexture(const std::string& path);
  // A picture already in memory (owned from now on) whose used part is width x height;
  // the texture has the image's size.
  PictureTexture(Image* image, int width, int height);
  // Deletes the picture: pixel tests then find none.
  void dropImage();
  void loadDeferred() override {}
  void bind() override {}
  void reload() override {}
  void unload() override {}
};

#endif
