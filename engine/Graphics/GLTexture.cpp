#include "GLTexture.h"

#include <GL/gl.h>
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include "FileUtils.h"
#include "ImageFilter.h"
#include "Log.h"
#include "OGL_FromSurface.h"
#include "ResourceManager.h"
#include "SDLSurfaceImage.h"
#include "StringUtils.h"

namespace {

// Whether every pixel of the picture at the canvas's top-left corner has full alpha.
bool pictureIsOpaque(const SDL_Surface* canvas, int width, int height) {
  if (!canvas || !canvas->pixels || canvas->format->BytesPerPixel != 4 || !canvas->format->Amask) return false;
  const Uint32 mask = canvas->format->Amask;
  const int rows = height < canvas->h ? height : canvas->h;
  const int columns = width < canvas->w ? width : canvas->w;
  for (int y = 0; y < rows; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(canvas->pixels) + y * canvas->pitch);
    for (int x = 0; x < columns; ++x) {
      if ((row[x] & mask) != mask) return false;
    }
  }
  return rows > 0 && columns > 0;
}

}  // namespace

int GLTexture::canvasSize(int size) {
  int canvas = 1;
  while (canvas < size && canvas < 0x8000) canvas <<= 1;
  return canvas;
}

std::string GLTexture::companionPath(const std::string& path) {
  std::string extension = FileUtils::getExtension(path);
  if (extension.empty()) return std::string();
  return FileUtils::removeExtension(path) + "_." + extension;
}

GLTexture::GLTexture(const char* path, ImageFilter* filter) : filter_(filter) {
  path_ = path ? path : "";
  loadFromFile(path, filter);
}

GLTexture::GLTexture(Image* image, ImageFilter* filter) : filter_(filter) {
  SDLSurfaceImage* given = dynamic_cast<SDLSurfaceImage*>(image);
  SDL_Surface* surface = given ? given->getSurface() : nullptr;
  if (surface) {
    sourceWidth_ = surface->w;
    sourceHeight_ = surface->h;
    SDL_SetAlpha(surface, 0, 0);
  }
  adoptSurface(surface, filter);
  delete image;
  upload();
}

GLTexture::~GLTexture() {
  if (loaded_ && hasGLName_) glDeleteTextures(1, &glName_);
  loaded_ = false;
}

GLTexture* GLTexture::getShared(const std::string& path, ResourceManager* resources) {
  if (!resources) return nullptr;
  if (GLTexture* known = dynamic_cast<GLTexture*>(resources->getTexture(path))) return known;
  GLTexture* texture = new GLTexture(path.c_str(), nullptr);
  resources->addTexture(path, texture);
  return texture;
}

void GLTexture::loadFromFile(const char* path, ImageFilter* filter) {
  if (!buildCanvas(path, filter)) {
    // A missing picture draws nothing instead of bringing the game down.
    Log().error() << "GLTexture: cannot load picture " << (path ? path : "(null)") << ": " << IMG_GetError();
    sourceWidth_ = sourceHeight_ = 1;
    delete image_;
    image_ = new SDLSurfaceImage(1, 1);
    upload();
    return;
  }
  upload();
  // Large pictures are mostly only drawn: their canvas goes, and the few whose pixels are
  // read (a close-up's background, the journal's pages) get it made again from the file. A
  // filtered picture keeps it, the filter not being ours to keep.
  fileBacked_ = !filter;
  const long canvasBytes = static_cast<long>(image_->getWidth()) * image_->getHeight() * 4;
  if (fileBacked_ && canvasBytes > kReleasedCanvasBytes) releaseImage();
}

void GLTexture::letImageGo() {
  if (fileBacked_ && image_) releaseImage();
}

bool GLTexture::buildCanvas(const char* path, ImageFilter* filter) {
  SDL_Surface* loaded = path ? IMG_Load(path) : nullptr;
  if (!loaded) return false;
  sourceWidth_ = loaded->w;
  sourceHeight_ = loaded->h;
  SDL_SetAlpha(loaded, 0, 0);
  adoptSurface(loaded, nullptr);
  SDL_FreeSurface(loaded);

  std::string extension = StringUtils::toUpper(FileUtils::getExtension(path));
  if (extension == "JPG" || extension == "JPEG") applyAlphaCompanion(path);
  if (filter) filter->apply(image_);
  return true;
}

void GLTexture::releaseImage() {
  delete image_;
  image_ = nullptr;
}

void GLTexture::restoreImage() {
  if (!canRestoreImage()) return;
  const int width = sourceWidth_;
  const int height = sourceHeight_;
  if (buildCanvas(path_.c_str(), nullptr) && sourceWidth_ == width && sourceHeight_ == height) return;
  // Gone or changed since it was drawn: a transparent canvas of the size drawn, so hit tests
  // miss instead of reading beyond it.
  Log().error() << "GLTexture: the picture " << path_ << " cannot be read again; its hit tests miss";
  sourceWidth_ = width;
  sourceHeight_ = height;
  delete image_;
  image_ = new SDLSurfaceImage(canvasSize(width), canvasSize(height));
}

void GLTexture::adoptSurface(SDL_Surface* surface, ImageFilter* filter) {
  delete image_;
  image_ = nullptr;
  SDL_Surface* canvas = nullptr;
  if (surface) canvas = OGL_ConvertToRGBA(surface, canvasSize(sourceWidth_), canvasSize(sourceHeight_));
  if (!canvas) {
    sourceWidth_ = sourceHeight_ = 1;
    image_ = new SDLSurfaceImage(1, 1);
  } else {
    image_ = new SDLSurfaceImage(canvas);
  }
  if (filter) filter->apply(image_);
}

void GLTexture::applyAlphaCompanion(const std::string& path) {
  std::string companion = companionPath(path);
  SDL_Surface* loaded = companion.empty() ? nullptr : IMG_Load(companion.c_str());
  if (!loaded) return;
  SDL_Surface* converted = OGL_ConvertToRGBA(loaded, image_->getWidth(), image_->getHeight());
  SDL_FreeSurface(loaded);
  if (!converted) return;
  SDLSurfaceImage alpha(converted);
  if (alpha.getWidth() == image_->getWidth() && alpha.getHeight() == image_->getHeight()) {
    for (int y = 0; y < image_->getHeight(); ++y) {
      for (int x = 0; x < image_->getWidth(); ++x) {
        Color mask = alpha.getPixel(x, y);
        Color pixel = image_->getPixel(x, y);
        pixel.a = static_cast<uint8_t>((mask.r + mask.g + mask.b) / 3);
        image_->setPixel(x, y, pixel);
      }
    }
  }
}

void GLTexture::upload() {
  SDLSurfaceImage* canvas = dynamic_cast<SDLSurfaceImage*>(image_);
  OGL_TextureInfo* info = OGL_FromSurface(canvas ? canvas->getSurface() : nullptr);
  if (!info) {
    Log().error() << "GLTexture: cannot upload " << path_ << ": " << SDL_GetError();
    // An empty transparent picture in its place: drawing it draws nothing, hit tests miss.
    delete image_;
    canvas = new SDLSurfaceImage(1, 1);
    image_ = canvas;
    sourceWidth_ = sourceHeight_ = 1;
    info = OGL_FromSurface(canvas->getSurface());
  }
  width_ = sourceWidth_;
  height_ = sourceHeight_;
  opaque_ = pictureIsOpaque(canvas ? canvas->getSurface() : nullptr, width_, height_);
  // A new GL texture filters linearly.
  nearest_ = false;
  if (!info) {
    hasGLName_ = false;
    textureWidth_ = textureHeight_ = 1;
    loaded_ = true;
    return;
  }
  glName_ = info->name;
  hasGLName_ = true;
  textureWidth_ = info->surfaceWidth;
  textureHeight_ = info->surfaceHeight;
  delete info;
  loaded_ = true;
}

void GLTexture::loadDeferred() {
  if (!deferred_) return;
  loadFromFile(path_.c_str(), filter_);
  clearDeferred();
}

void GLTexture::bind() { glBindTexture(GL_TEXTURE_2D, hasGLName_ ? glName_ : 0); }

void GLTexture::reload() {
  if (!loaded_) return;
  // Reloaded without an unload first (a composer re-uploading its changed image): the
  // old texture is still ours and would leak.
  if (hasGLName_) glDeleteTextures(1, &glName_);
  hasGLName_ = false;
  // A canvas let go is made for the upload alone: nobody holds it.
  const bool released = canRestoreImage();
  if (released) restoreImage();
  upload();
  if (released) releaseImage();
}

void GLTexture::unload() {
  if (!loaded_) return;
  if (hasGLName_) glDeleteTextures(1, &glName_);
  hasGLName_ = false;
}
