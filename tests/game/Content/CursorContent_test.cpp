#include <gtest/gtest.h>

#include <SDL/SDL_image.h>

#include <string>

#include "ApplicationConfig.h"

// In custom mode every cursor id a scene asks for is a position in the configured picture
// list: without a picture there the pointer would vanish (the platform one is blanked).

TEST(CursorContent, bothApplicationConfigurationsHaveAPictureForEveryCursorId) {
  for (const char* file : {"Content/Config/ApplicationConfig.xml", "Content/Config/ApplicationConfig_HIGH.xml"}) {
    ApplicationConfig::destroySingleton();
    ApplicationConfig* config = ApplicationConfig::getSingleton();
    config->loadFromFile(file);
    ASSERT_GE(config->getCursors().size(), 10u) << file << ": positions 0 to 9 (ids 0-4 and 9 are used)";
    for (const CursorInfo& cursor : config->getCursors()) {
      const std::string path = config->getCursorFolder() + cursor.imageFile;
      SDL_Surface* picture = IMG_Load(path.c_str());
      EXPECT_NE(picture, nullptr) << file << ": " << path;
      if (picture != nullptr) {
        EXPECT_EQ(picture->w, 32);
        EXPECT_EQ(picture->h, 32);
        SDL_FreeSurface(picture);
      }
    }
  }
  ApplicationConfig::destroySingleton();
}
