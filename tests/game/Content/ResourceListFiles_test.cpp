#include <gtest/gtest.h>

#include <SDL/SDL_image.h>

#include <set>
#include <string>

#include <tinyxml.h>

#include "System/ResourceLists.h"

// Every file every built-in resource list names is in Content/, normal and high sets: the
// lists check nothing, and a missing picture or font would only show as an empty one.

namespace {

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// The font's line height, or -1 when the file is not a BMFont XML file whose pages load.
int checkFont(const std::string& path, std::string& problem) {
  TiXmlDocument document(path);
  if (!document.LoadFile() || document.RootElement() == nullptr) {
    problem = "not readable";
    return -1;
  }
  const TiXmlElement* root = document.RootElement();
  const TiXmlElement* pages = root->FirstChildElement("pages");
  const TiXmlElement* chars = root->FirstChildElement("chars");
  if (pages == nullptr || pages->FirstChildElement("page") == nullptr || chars == nullptr ||
      chars->FirstChildElement("char") == nullptr) {
    problem = "no pages or glyphs";
    return -1;
  }
  for (const TiXmlElement* page = pages->FirstChildElement("page"); page; page = page->NextSiblingElement("page")) {
    const char* file = page->Attribute("file");
    SDL_Surface* picture = file != nullptr ? IMG_Load((folderOf(path) + file).c_str()) : nullptr;
    if (picture == nullptr) {
      problem = std::string("page does not load: ") + (file ? file : "(none)");
      return -1;
    }
    SDL_FreeSurface(picture);
  }
  int lineHeight = -1;
  const TiXmlElement* common = root->FirstChildElement("common");
  if (common != nullptr) common->QueryIntAttribute("lineHeight", &lineHeight);
  return lineHeight;
}

}  // namespace

TEST(ResourceListFiles, everyListedPictureAndFontIsThereAndLoads) {
  std::set<std::string> checked;
  for (const ResourceList* list : allResourceLists()) {
    for (size_t i = 0; i < list->count; ++i) {
      const ResourceEntry& entry = list->entries[i];
      if (!checked.insert(entry.file).second) continue;
      if (entry.kind == ResourceEntry::TEXTURE) {
        SDL_Surface* picture = IMG_Load(entry.file);
        EXPECT_NE(picture, nullptr) << list->name << " " << entry.id << ": " << entry.file;
        if (picture != nullptr) SDL_FreeSurface(picture);
      } else {
        std::string problem;
        EXPECT_GT(checkFont(entry.file, problem), 0) << list->name << " " << entry.id << ": " << entry.file << " "
                                                     << problem;
      }
    }
  }
  EXPECT_EQ(checked.size(), 133u) << "56 pictures and 11 fonts, 56 and 10 in the high set";
}

TEST(ResourceListFiles, highFontsAreLargerAndTheFindListFontFitsItsRows) {
  for (const char* name : {"TimesNew14", "CentSchool", "CentSchool24", "CentSchbook26", "Kuerst16", "Halvane30"}) {
    std::string problem;
    const int normal = checkFont(std::string("Content/Fonts/") + name + ".fnt", problem);
    const int high = checkFont(std::string("Content/Fonts_HIGH/") + name + ".fnt", problem);
    EXPECT_GT(high, normal) << name;
  }
  std::string problem;
  // The find list gives each entry a 24-pixel row in both sets.
  EXPECT_LE(checkFont("Content/Fonts/CentSchbookItem.fnt", problem), 24);
  EXPECT_LE(checkFont("Content/Fonts_HIGH/CentSchbookItem.fnt", problem), 24);
}
