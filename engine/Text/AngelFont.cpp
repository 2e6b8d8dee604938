/*
 * Reads a bitmap font from an XML file and its page pictures, then measures and draws text with
 * it, one byte per character. loadXml fills lineHeight_, pages_ and chars_ in that order, either
 * from the constructor or later through loadDeferred. getTextWidth and forEachGlyph advance by the
 * same sum of advance, offset and kerning, so alignment based on a measured line fits the drawn
 * one. drawText and renderText share the walk in forEachGlyph and differ in what they do with each
 * glyph. The font owns its page textures and deletes them in the destructor.
 */
#include "AngelFont.h"

#include <SDL.h>
#include <tinyxml.h>

#include "Assert.h"
#include "GLTexture.h"
#include "Graphics.h"
#include "Image.h"
#include "ImageFilter.h"
#include "ImageGraphics.h"
#include "SDLSurfaceImage.h"
#include "UVRect.h"
#include "XmlUtils.h"

namespace {

// Metrics beyond this are cut down when the file is read: no page picture is larger, and
// sums of a few of them stay far inside int.
const int kMaxMetric = 1 << 15;

// Reads an int attribute into value (left alone when absent) and holds it within the metric
// range; a value beyond it is reported.
void readMetric(const TiXmlElement* element, const char* name, int& value) {
  // An absent attribute leaves value as the caller set it, which is how a char inherits from the
  // one before it. A value of 40000 is cut to 32768, and -40000 to -32768.
  element->QueryIntAttribute(name, &value);
  if (value > kMaxMetric || value < -kMaxMetric) {
    KGE_ASSERT(false && "AngelFont::loadXml - ERROR: font metric out of range.");
    value = value > 0 ? kMaxMetric : -kMaxMetric;
  }
}

const unsigned char kCarriageReturn = 13;
const unsigned char kLineFeed = 10;

// Grey pages become white glyphs whose alpha is the grey level. Textures keep the filter
// pointer for a deferred reload, so it must outlive them.
ImageFilter* intensityAsAlpha() {
  static IntensityAsAlphaImageFilter filter;
  return &filter;
}

// The region is given by its corners in page pixels, not by a size: a glyph at (10, 20) that is 8
// wide and 12 high gives 10, 20, 18, 32.
UVRect glyphRegion(const CharDescriptor& glyph) {
  return UVRect(static_cast<float>(glyph.x), static_cast<float>(glyph.y), static_cast<float>(glyph.x + glyph.width),
                static_cast<float>(glyph.y + glyph.height));
}

}  // namespace

AngelFont::AngelFont(const char* path) {
  path_ = path ? path : "";
  // With deferral on only the path is recorded. Until loadDeferred runs there are no glyphs, so
  // text measures 0 and nothing is drawn.
  if (DeferableResource::isDeferredLoadingEnabled()) {
    markDeferred(path_);
  } else {
    loadXml(path_);
  }
}

AngelFont::~AngelFont() {
  for (Texture* page : pages_) delete page;
}

// The guard matters because loadXml appends to pages_ without emptying it: a second load would put
// another set of pages behind the first, while the glyphs' page numbers kept pointing at the old
// ones.
void AngelFont::loadDeferred() {
  if (!isDeferred()) return;
  loadXml(getPath());
  clearDeferred();
}

void AngelFont::loadXml(const std::string& path) {
  // Page files are named relative to the font file: "fonts/a.fnt" gives the prefix "fonts/", and a
  // path without a slash gives none.
  const size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  if (!folder.empty()) folder += "/";

  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, path, TIXML_ENCODING_LEGACY)) return;
  const TiXmlElement* root = document.FirstChildElement("font");
  if (!root) {
    KGE_ASSERT(false && "AngelFont::loadXml - ERROR: no font element.");
    return;
  }

  const TiXmlElement* common = root->FirstChildElement("common");
  // Without a common element lineHeight_ keeps the value it had, and loading goes on.
  if (KGE_VERIFY(common && "AngelFont::loadXml - ERROR: no common element.")) readMetric(common, "lineHeight", lineHeight_);

  const TiXmlElement* pages = root->FirstChildElement("pages");
  KGE_ASSERT(pages && "AngelFont::loadXml - ERROR: no pages element.");
  for (const TiXmlElement* page = pages ? pages->FirstChildElement("page") : nullptr; page;
       page = page->NextSiblingElement("page")) {
    // Every page is a picture to load: a file listing thousands would take minutes.
    if (pages_.size() >= kMaxPages) {
      KGE_ASSERT(false && "AngelFont::loadXml - ERROR: more pages than a font can have.");
      break;
    }
    // A page that fails keeps its slot, so the glyphs' page numbers stay right.
    const char* file = page->Attribute("file");
    if (!file) {
      KGE_ASSERT(false && "AngelFont::loadXml - ERROR: page without file.");
      pages_.push_back(nullptr);
      continue;
    }
    SDLSurfaceImage* image = new SDLSurfaceImage((folder + file).c_str());
    if (!image->getSurface()) {
      KGE_ASSERT(false && "AngelFont::loadXml - ERROR: page picture not loaded.");
      delete image;
      pages_.push_back(nullptr);
      continue;
    }
    // An 8-bit page is taken as grey and gets its alpha from the filter; pages of any other depth
    // are loaded without one.
    const bool grey = image->getSurface()->format->BitsPerPixel == 8;
    pages_.push_back(new GLTexture(image, grey ? intensityAsAlpha() : nullptr));
  }

  const TiXmlElement* chars = root->FirstChildElement("chars");
  KGE_ASSERT(chars && "AngelFont::loadXml - ERROR: no chars element.");
  // An absent attribute repeats the previous char's value; the id does not.
  CharDescriptor previous;
  previous.id = 0;
  for (const TiXmlElement* element = chars ? chars->FirstChildElement("char") : nullptr; element;
       element = element->NextSiblingElement("char")) {
    CharDescriptor glyph;
    glyph.id = 0;
    // The id starts at 0 for each element, so a char without one is stored under code 0 and cannot
    // overwrite the glyph read before it.
    element->QueryIntAttribute("id", &glyph.id);
    glyph.x = previous.x;
    glyph.y = previous.y;
    glyph.width = previous.width;
    glyph.height = previous.height;
    glyph.xoffset = previous.xoffset;
    glyph.yoffset = previous.yoffset;
    glyph.xadvance = previous.xadvance;
    glyph.page = previous.page;
    readMetric(element, "x", glyph.x);
    readMetric(element, "y", glyph.y);
    readMetric(element, "width", glyph.width);
    readMetric(element, "height", glyph.height);
    readMetric(element, "xoffset", glyph.xoffset);
    readMetric(element, "yoffset", glyph.yoffset);
    readMetric(element, "xadvance", glyph.xadvance);
    element->QueryIntAttribute("page", &glyph.page);
    // Still measured, never drawn.
    KGE_ASSERT((glyph.page >= 0 && static_cast<size_t>(glyph.page) < pages_.size()) &&
               "AngelFont::loadXml - ERROR: char on a page that does not exist.");
    // A code listed twice keeps the later glyph. Kernings are stored inside the glyphs, so they
    // can only be read once this loop is done.
    chars_[static_cast<uint16_t>(glyph.id)] = glyph;
    previous = glyph;
  }

  const TiXmlElement* kernings = root->FirstChildElement("kernings");
  // Declared outside the loop on purpose: an absent attribute repeats the value of the previous
  // kerning element.
  int first = 0;
  int second = 0;
  int amount = 0;
  for (const TiXmlElement* element = kernings ? kernings->FirstChildElement("kerning") : nullptr; element;
       element = element->NextSiblingElement("kerning")) {
    element->QueryIntAttribute("first", &first);
    element->QueryIntAttribute("second", &second);
    element->QueryIntAttribute("amount", &amount);
    // The table is indexed by the second character, and the text loops look it up with an unsigned
    // char, so only 0 to 255 can be used.
    if (second < 0 || second > 255) continue;
    auto found = chars_.find(static_cast<uint16_t>(first));
    if (found == chars_.end()) continue;
    found->second.kerning[second] = static_cast<int16_t>(amount);
  }
}

const CharDescriptor* AngelFont::findChar(uint16_t code) const {
  const auto found = chars_.find(code);
  return found == chars_.end() ? nullptr : &found->second;
}

const CharDescriptor* AngelFont::drawableChar(unsigned char ch) const {
  const CharDescriptor* glyph = findChar(ch);
  return glyph && glyph->id != -1 ? glyph : nullptr;
}

// Null stands for two cases, a page number outside pages_ and the empty slot of a page that
// failed. Both drawing methods then skip the glyph, but the pen still moves on by its advance.
Texture* AngelFont::pageOf(const CharDescriptor& glyph) const {
  if (glyph.page < 0 || static_cast<size_t>(glyph.page) >= pages_.size()) return nullptr;
  return pages_[static_cast<size_t>(glyph.page)];
}

// Gives the width of one line. Line feeds add nothing and do not start the sum again, so a text of
// several lines measures as all its lines together; callers that place lines split the text first.
int AngelFont::getTextWidth(const std::string& text) const {
  // A long text of wide glyphs may pass the int range: summed in 64 bits.
  int64_t width = 0;
  const CharDescriptor* previous = nullptr;
  for (const char byte : text) {
    // Plain char may be signed: without the cast, byte 0xE9 would be looked up as 65513 instead of
    // 233.
    const unsigned char ch = static_cast<unsigned char>(byte);
    const CharDescriptor* glyph = findChar(ch);
    // Line ends and characters without a glyph add no width and also break the kerning pair, so
    // the next glyph is not kerned against one further back.
    if (ch == kCarriageReturn || ch == kLineFeed || !glyph || glyph->id != ch) {
      previous = nullptr;
      continue;
    }
    // With advance 10 and offset 1 for the first glyph, 8 and 2 for the second and a kerning of -1
    // between them, the width is 9 + 6 - 1 = 14.
    width += glyph->xadvance - glyph->xoffset;
    if (previous) width += previous->kerning[ch];
    previous = glyph;
  }
  return clampToInt32(width);
}

void AngelFont::forEachGlyph(const std::string& text,
                             const std::function<void(const CharDescriptor&, int, int)>& drawGlyph) const {
  int64_t penX = 0;
  int64_t penY = 0;
  const CharDescriptor* previous = nullptr;
  for (const char byte : text) {
    const unsigned char ch = static_cast<unsigned char>(byte);
    // A line feed moves the pen down one line and back to the left edge; a carriage return only
    // breaks the kerning pair.
    if (ch == kLineFeed) {
      penY += lineHeight_;
      penX = 0;
    }
    const CharDescriptor* glyph = drawableChar(ch);
    if (ch == kCarriageReturn || ch == kLineFeed || !glyph) {
      previous = nullptr;
      continue;
    }
    // Kerning is added before the callback because it shifts this glyph, not the next: after a
    // glyph that advanced the pen to 9, a kerning of -1 puts this one at 8.
    if (previous) penX += previous->kerning[ch];
    // The glyph's left edge is the pen position: xoffset is added and taken off again.
    drawGlyph(*glyph, clampToInt32(penX), clampToInt32(penY));
    penX += glyph->xadvance - glyph->xoffset;
    previous = glyph;
  }
}

void AngelFont::drawText(Graphics* graphics, int x, int y, const std::string& text, const Color& color) {
  // Glyphs from grey pages are white all over and carry their shape in alpha alone, so without
  // blending they would show as solid boxes.
  graphics->enableBlending(true);
  forEachGlyph(text, [&](const CharDescriptor& glyph, int penX, int penY) {
    Texture* page = pageOf(glyph);
    if (page) {
      // The three parts of y are added in 64 bits and clamped once; adding them as int could
      // overflow before any clamp.
      graphics->drawTextureUV(addClamped(x, penX), clampToInt32(int64_t{y} + penY + glyph.yoffset), page,
                              glyphRegion(glyph), color);
    }
  });
}

void AngelFont::renderText(ImageGraphics* graphics, int x, int y, const std::string& text, const Color& color,
                           bool useAlpha) {
  // Glyphs are copied in the page's own colours.
  (void)color;
  // Copies from each page's picture instead of drawing its texture, at the pen positions drawText
  // would use. A page that has no picture is passed over.
  forEachGlyph(text, [&](const CharDescriptor& glyph, int penX, int penY) {
    Texture* page = pageOf(glyph);
    Image* source = page ? page->getImage() : nullptr;
    if (source) {
      graphics->drawImage(static_cast<int16_t>(addClamped(x, penX)),
                          static_cast<int16_t>(clampToInt32(int64_t{y} + penY + glyph.yoffset)), source,
                          glyphRegion(glyph), useAlpha);
    }
  });
}

void AngelFont::reloadGLResources() {
  for (Texture* page : pages_) {
    if (page) page->reload();
  }
}

// Only the textures are affected: chars_ and lineHeight_ stay, so text can still be measured while
// the pages are unloaded. Null slots are pages that failed to load.
void AngelFont::releaseGLResources() {
  for (Texture* page : pages_) {
    if (page) page->unload();
  }
}
