#ifndef KGE_FONT_H
#define KGE_FONT_H

#include <string>

#include "Color.h"
#include "DeferableResource.h"
#include "Rect.h"
#include "ReferenceCountable.h"

class Graphics;
class ImageGraphics;

// Alignment codes taken by every text operation:
//   horizontal: 1 right, 2 centre, anything else left;
//   vertical:   2 centre, 4 bottom, anything else top.
// "CENTER" 2, "RIGHT" 1, "TOP" 3, "BOTTOM" 4 (any case), anything else 0.
int parseAlignment(const std::string& keyword);

// A bitmap font. Text is a byte string, one character (0-255) per byte. The layout
// operations (wrapping, alignment in a rectangle, background, rotation) live here on top
// of the few primitives a concrete font supplies.
class Font : public ReferenceCountable, public DeferableResource {
 public:
  Font() = default;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Loads from the kept path when the font was marked deferred (never, in this engine).
  void loadDeferred() override = 0;
  virtual ~Font() = default;

  // Sum of the advances of every line; line breaks add nothing.
  virtual int getTextWidth(const std::string& text) const = 0;
  // Software drawing into an image: laid out as drawTextInRect.
  virtual void renderTextInRect(ImageGraphics* graphics, const Rect& rect, const std::string& text,
                                const Color& color, int hAlign, int vAlign, bool wrap, bool useAlpha);
  virtual void renderText(ImageGraphics* graphics, int x, int y, const std::string& text, const Color& color,
                          bool useAlpha) = 0;
  // As drawTextInRect, over a box of the text block's height; transparent white draws no box.
  virtual void drawTextInRectWithBackground(Graphics* graphics, const Rect& rect, const std::string& text,
                                            const Color& textColor, const Color& background, int hAlign,
                                            int vAlign, bool wrap);
  // Splits at line feeds (wrapping first at the rectangle's width when wrap is set) and
  // aligns the block of lines inside the rectangle; it may overflow it.
  virtual void drawTextInRect(Graphics* graphics, const Rect& rect, const std::string& text, const Color& color,
                              int hAlign, int vAlign, bool wrap);
  // One block of text with its top-left corner at (x, y); line feeds start new lines.
  virtual void drawText(Graphics* graphics, int x, int y, const std::string& text, const Color& color) = 0;
  // drawTextInRect rotated by angle degrees about the rectangle's centre.
  virtual void drawTextInRectRotated(Graphics* graphics, const Rect& rect, float angle, const std::string& text,
                                     const Color& color, int hAlign, int vAlign, bool wrap);
  // Around a display-mode change, by the resource registry: release, then reload.
  virtual void reloadGLResources() = 0;
  virtual void releaseGLResources() = 0;
  // Breaks at single spaces only; line feeds already in the text stay inside their words.
  virtual void wrapText(const std::string& in, std::string& out, int maxWidth) const;
  // Keeps existing line feeds and breaks at spaces or tabs.
  virtual void wrapTextKeepingBreaks(const std::string& in, std::string& out, int maxWidth) const;

  // Vertical distance between lines in every operation.
  int getLineHeight() const { return lineHeight_; }

 protected:
  int lineHeight_ = 0;
};

// The engine's default font; set by the game's start-up before any screen is shown.
extern Font* g_defaultFont;

#endif
