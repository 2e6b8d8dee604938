#ifndef KRV_TESTS_RENDERER_TEST_KIT_H
#define KRV_TESTS_RENDERER_TEST_KIT_H

// What the element renderer tests share: a scene screen with its animation player and
// resources, elements built from XML text, the global fonts as recording stand-ins and
// the world screen's sparkle textures.

#include <gtest/gtest.h>

#include <string>
#include <tinyxml.h>

#include "BaseClases/ActiveElement.h"
#include "FakeGameApp.h"
#include "FixedWidthFont.h"
#include "PictureTexture.h"
#include "RecordingGraphics.h"
#include "GLTestWindow.h"
#include "KGEBridge/AdventureScreenBase.h"
#include "ResourceManager.h"
#include "System/ResourceHandles.h"

namespace renderer_test {

const char* const kData = "tests/data/renderers/";

class SceneScreen : public AdventureScreenBase {};

// Reads one element from its XML text (the location's own reading of that tag).
template <typename T>
T* fromXml(T* element, const std::string& xml) {
  TiXmlDocument document;
  document.Parse(xml.c_str());
  element->initFromXml(document.RootElement());
  return element;
}

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)";
    screen = new SceneScreen();
    screen->init();
    g_FONT_TIMES_14 = &times;
    g_FONT_KUERST_16 = &kuerst;
    g_FONT_CENT_SCHOOL = &school;
  }
  void TearDown() override {
    delete screen;
    g_FONT_TIMES_14 = nullptr;
    g_FONT_KUERST_16 = nullptr;
    g_FONT_CENT_SCHOOL = nullptr;
  }

  // WORLD_SPARKLE_1 to _4 of 8 x 8 in the screen's own resources, as a world screen has them.
  void addSparkleTextures() {
    for (int i = 1; i <= 4; ++i) {
      screen->getResourceManager()->addTexture(
          "WORLD_SPARKLE_" + std::to_string(i),
          new PictureTexture(std::string(kData) + "Sparkle.png"));
    }
  }

  FakeGameApp app;  // 1024 x 768: animation widgets stand at (2048, 1536)
  SceneScreen* screen = nullptr;
  FixedWidthFont times{10, 14};
  FixedWidthFont kuerst{10, 16};
  FixedWidthFont school{10, 20};
  RecordingGraphics canvas;
};

}  // namespace renderer_test

#endif
