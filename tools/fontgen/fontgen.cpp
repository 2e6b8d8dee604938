// fontgen: rasterises a TrueType face with FreeType into a BMFont XML file (".fnt") and
// one page picture (PNG) beside it. Character codes are the bytes 32-255 of Windows-1252,
// which is the code page the engine's text is in.
//
//   fontgen <face.ttf> <pixel size> <out.fnt> [--grey | --outline]
//
// Pages are white glyphs with the coverage as alpha (RGBA), or with --grey an 8-bit grey
// picture whose level is the coverage (the engine turns such pages into alpha itself), or
// with --outline white glyphs inside a 1-pixel dark rim (RGBA; each cell 2 pixels larger).
// The engine places a glyph's left edge at the pen and advances by xadvance - xoffset, so
// a positive left bearing is baked into the glyph's rectangle and xoffset stays 0.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Unicode of the Windows-1252 bytes 0x80-0x9F; 0 where the byte is undefined.
const unsigned kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

unsigned toUnicode(unsigned code) {
  if (code >= 0x80 && code < 0xA0) return kCp1252High[code - 0x80];
  return code;  // ASCII and Latin-1 agree with Unicode
}

struct Glyph {
  unsigned code = 0;
  FT_UInt index = 0;
  int width = 0;  // cell, bearing included
  int height = 0;
  int yoffset = 0;
  int xadvance = 0;
  int x = 0;
  int y = 0;
  std::vector<unsigned char> coverage;  // width * height
  std::vector<unsigned char> rim;       // --outline: the coverage grown by one pixel
};

// Grows the cell by one pixel on every side and adds the rim: the largest coverage of
// each pixel's 3 x 3 neighbourhood.
void addOutline(Glyph& glyph) {
  if (glyph.width == 0 || glyph.height == 0) return;
  const int width = glyph.width + 2;
  const int height = glyph.height + 2;
  std::vector<unsigned char> inner(static_cast<size_t>(width * height), 0);
  for (int row = 0; row < glyph.height; ++row) {
    for (int column = 0; column < glyph.width; ++column) {
      inner[static_cast<size_t>((row + 1) * width + column + 1)] =
          glyph.coverage[static_cast<size_t>(row * glyph.width + column)];
    }
  }
  std::vector<unsigned char> rim(inner.size(), 0);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      unsigned char most = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int y = row + dy;
          const int x = column + dx;
          if (y < 0 || y >= height || x < 0 || x >= width) continue;
          most = std::max(most, inner[static_cast<size_t>(y * width + x)]);
        }
      }
      rim[static_cast<size_t>(row * width + column)] = most;
    }
  }
  glyph.width = width;
  glyph.height = height;
  glyph.yoffset -= 1;
  glyph.xadvance += 1;
  glyph.coverage.swap(inner);
  glyph.rim.swap(rim);
}

int roundPixels(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& pixels,
              bool grey) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  const size_t stride = static_cast<size_t>(width) * (grey ? 1 : 4);
  for (int row = 0; row < height; ++row) {
    png_write_row(png, const_cast<png_bytep>(&pixels[static_cast<size_t>(row) * stride]));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

// Shelf packing into a square-ish power-of-two page; returns the page height.
int pack(std::vector<Glyph>& glyphs, int pageWidth) {
  const int spacing = 1;
  int x = spacing;
  int y = spacing;
  int shelf = 0;
  for (Glyph& glyph : glyphs) {
    if (x + glyph.width + spacing > pageWidth) {
      x = spacing;
      y += shelf + spacing;
      shelf = 0;
    }
    glyph.x = x;
    glyph.y = y;
    x += glyph.width + spacing;
    shelf = std::max(shelf, glyph.height);
  }
  int height = 1;
  while (height < y + shelf + spacing) height *= 2;
  return height;
}

std::string baseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: fontgen <face.ttf> <pixel size> <out.fnt> [--grey | --outline]\n");
    return 2;
  }
  const std::string facePath = argv[1];
  const int pixelSize = std::atoi(argv[2]);
  const std::string outPath = argv[3];
  const bool grey = argc > 4 && std::string(argv[4]) == "--grey";
  const bool outline = argc > 4 && std::string(argv[4]) == "--outline";
  if (pixelSize <= 0 || pixelSize > 200) {
    std::fprintf(stderr, "fontgen: pixel size out of range\n");
    return 2;
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) || FT_New_Face(library, facePath.c_str(), 0, &face) ||
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize))) {
    std::fprintf(stderr, "fontgen: cannot open %s\n", facePath.c_str());
    return 1;
  }
  const int ascender = roundPixels(face->size->metrics.ascender);
  const int lineHeight = roundPixels(face->size->metrics.height);

  std::vector<Glyph> glyphs;
  for (unsigned code = 32; code <= 255; ++code) {
    const unsigned unicode = toUnicode(code);
    const FT_UInt index = unicode ? FT_Get_Char_Index(face, unicode) : 0;
    if (!index || FT_Load_Glyph(face, index, FT_LOAD_RENDER)) continue;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.code = code;
    glyph.index = index;
    const int bearing = slot->bitmap_left;
    const int pad = std::max(bearing, 0);
    const int advance = roundPixels(slot->advance.x);
    if (bitmap.width > 0 && bitmap.rows > 0) {
      glyph.width = static_cast<int>(bitmap.width) + pad;
      glyph.height = static_cast<int>(bitmap.rows);
      glyph.yoffset = ascender - slot->bitmap_top;
      glyph.coverage.assign(static_cast<size_t>(glyph.width * glyph.height), 0);
      for (int row = 0; row < glyph.height; ++row) {
        const unsigned char* source = bitmap.buffer + row * bitmap.pitch;
        std::copy(source, source + bitmap.width, &glyph.coverage[static_cast<size_t>(row * glyph.width + pad)]);
      }
    }
    // A glyph reaching left of its origin moves the following ones on by that much.
    glyph.xadvance = bearing < 0 ? advance - bearing : advance;
    if (outline) addOutline(glyph);
    glyphs.push_back(glyph);
  }

  int pageWidth = 128;
  int pageHeight = pack(glyphs, pageWidth);
  while (pageHeight > pageWidth) {
    pageWidth *= 2;
    pageHeight = pack(glyphs, pageWidth);
  }
  const size_t channels = grey ? 1 : 4;
  std::vector<unsigned char> pixels(static_cast<size_t>(pageWidth) * pageHeight * channels, 0);
  for (const Glyph& glyph : glyphs) {
    for (int row = 0; row < glyph.height; ++row) {
      for (int column = 0; column < glyph.width; ++column) {
        const unsigned char value = glyph.coverage[static_cast<size_t>(row * glyph.width + column)];
        const size_t at = (static_cast<size_t>(glyph.y + row) * pageWidth + glyph.x + column) * channels;
        if (grey) {
          pixels[at] = value;
        } else if (outline) {
          // Dark rim (alpha of the grown coverage), white where the glyph itself covers.
          const unsigned char alpha = glyph.rim[static_cast<size_t>(row * glyph.width + column)];
          const int level = alpha == 0 ? 0 : 40 + (215 * value) / alpha;
          pixels[at] = pixels[at + 1] = pixels[at + 2] = static_cast<unsigned char>(level);
          pixels[at + 3] = alpha;
        } else {
          pixels[at] = pixels[at + 1] = pixels[at + 2] = 255;
          pixels[at + 3] = value;
        }
      }
    }
  }

  std::string stem = baseName(outPath);
  const size_t dot = stem.rfind('.');
  if (dot != std::string::npos) stem = stem.substr(0, dot);
  const std::string pageName = stem + "_0.png";
  const size_t slash = outPath.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : outPath.substr(0, slash + 1);
  if (!writePng(folder + pageName, pageWidth, pageHeight, pixels, grey)) {
    std::fprintf(stderr, "fontgen: cannot write %s\n", (folder + pageName).c_str());
    return 1;
  }

  std::vector<std::string> kernings;
  if (FT_HAS_KERNING(face)) {
    for (const Glyph& left : glyphs) {
      for (const Glyph& right : glyphs) {
        FT_Vector delta;
        if (FT_Get_Kerning(face, left.index, right.index, FT_KERNING_DEFAULT, &delta)) continue;
        const int amount = roundPixels(delta.x);
        if (amount == 0) continue;
        std::ostringstream line;
        line << "    <kerning first=\"" << left.code << "\" second=\"" << right.code << "\" amount=\"" << amount
             << "\"/>\n";
        kernings.push_back(line.str());
      }
    }
  }

  std::ostringstream xml;
  xml << "<?xml version=\"1.0\"?>\n<font>\n";
  xml << "  <info face=\"" << face->family_name << "\" size=\"" << pixelSize
      << "\" bold=\"0\" italic=\"0\" charset=\"\" unicode=\"0\" stretchH=\"100\" smooth=\"1\" aa=\"1\" "
         "padding=\"0,0,0,0\" spacing=\"1,1\"/>\n";
  xml << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << ascender << "\" scaleW=\"" << pageWidth
      << "\" scaleH=\"" << pageHeight << "\" pages=\"1\" packed=\"0\"/>\n";
  xml << "  <pages>\n    <page id=\"0\" file=\"" << pageName << "\"/>\n  </pages>\n";
  xml << "  <chars count=\"" << glyphs.size() << "\">\n";
  for (const Glyph& glyph : glyphs) {
    xml << "    <char id=\"" << glyph.code << "\" x=\"" << glyph.x << "\" y=\"" << glyph.y << "\" width=\""
        << glyph.width << "\" height=\"" << glyph.height << "\" xoffset=\"0\" yoffset=\"" << glyph.yoffset
        << "\" xadvance=\"" << glyph.xadvance << "\" page=\"0\" chnl=\"15\"/>\n";
  }
  xml << "  </chars>\n";
  if (!kernings.empty()) {
    xml << "  <kernings count=\"" << kernings.size() << "\">\n";
    for (const std::string& line : kernings) xml << line;
    xml << "  </kernings>\n";
  }
  xml << "</font>\n";

  const std::string temporary = outPath + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary);
    out << xml.str();
    if (!out.good()) {
      std::fprintf(stderr, "fontgen: cannot write %s\n", temporary.c_str());
      return 1;
    }
  }
  if (std::rename(temporary.c_str(), outPath.c_str()) != 0) {
    std::fprintf(stderr, "fontgen: cannot write %s\n", outPath.c_str());
    return 1;
  }
  std::printf("%s: %zu glyphs, %zu kerning pairs, page %dx%d\n", outPath.c_str(), glyphs.size(), kernings.size(),
              pageWidth, pageHeight);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return 0;
}
