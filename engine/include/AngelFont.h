#ifndef KGE_ANGEL_FONT_H
#define KGE_ANGEL_FONT_H

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Font.h"

class Texture;

// One glyph of a BMFont file.
struct CharDescriptor {
  int id = -1;  // the character code; -1 in a record made empty
  int x = 0;    // rectangle on the page, in pixels
  int y = 0;
  int width = 0;
  int height = 0;
  int xoffset = 0;
  int yoffset = 0;
  int page = 0;  // index into the font's pages
  int xadvance = 0;
  int16_t kerning[256] = {};  // amount added before the following character (0-255)
};

// A font read from the XML form of the AngelCode BMFont tool (".fnt"): one texture per
// page picture and a glyph table with kerning.
class AngelFont : public Font {
 public:
  // Pages past this many are not read (their glyphs are measured, never drawn).
  static constexpr size_t kMaxPages = 256;

  // Loads the file at once. A file that cannot be read gives an empty font.
  explicit AngelFont(const char* path);
  ~AngelFont() override;

  void loadDeferred() override;
  int getTextWidth(const std::string& text) const override;
  // Copies the glyphs in the page's own colours; the colour is not applied.
  void renderText(ImageGraphics* graphics, int x, int y, const std::string& text, const Color& color,
                  bool useAlpha) override;
  void drawText(Graphics* graphics, int x, int y, const std::string& text, const Color& color) override;
  void reloadGLResources() override;
  void releaseGLResources() override;

  // The record stored under the code, or null.
  const CharDescriptor* findChar(uint16_t code) const;
  size_t getCharCount() const { return chars_.size(); }
  // Pages in file order; a page whose picture did not load is null.
  size_t getPageCount() const { return pages_.size(); }
  Texture* getPage(size_t index) const { return index < pages_.size() ? pages_[index] : nullptr; }

 private:
  void loadXml(const std::string& path);
  // The glyph to draw for a text byte, or null (no record, emptied record, or no page).
  const CharDescriptor* drawableChar(unsigned char ch) const;
  Texture* pageOf(const CharDescriptor& glyph) const;
  // The pen walk shared by both drawing paths: each drawable glyph with its pen offsets.
  void forEachGlyph(const std::string& text,
                    const std::function<void(const CharDescriptor&, int, int)>& drawGlyph) const;

  std::map<uint16_t, CharDescriptor> chars_;
  std::vector<Texture*> pages_;  // owned; null where the picture did not load
};

#endif
