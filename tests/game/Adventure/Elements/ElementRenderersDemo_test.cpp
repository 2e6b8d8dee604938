/*
 * Loads a whole demo location through the game's own config, resource lists and renderer factory,
 * and checks on real pixels that the elements are drawn. For each region the scene is rendered
 * once with its elements and once with all of them hidden, and the mean colour difference must
 * exceed a threshold. Before that the test starts what needs a trigger and runs the location until
 * the rope's blink is bright. The last frame is saved as a screenshot.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Adventure/Elements/AnimationRenderer.h"
#include "Adventure/Elements/BlinkingCollectableItemRenderer.h"
#include "Adventure/Locations/PlainWorldLocation.h"
#include "ApplicationConfig.h"
#include "AssertCapture.h"
#include "ElementGeneratorsScope.h"
#include "GLGraphics.h"
#include "GLTexture.h"
#include "GLTestWindow.h"
#include "LabelManager.h"
#include "LocationElements/ActionArea.h"
#include "ResourceManager.h"
#include "SeededRandom.h"
#include "System/GeneratorRegistration.h"
#include "System/ResourceLists.h"
#include "FakeGameApp.h"
#include "Utilities/ActiveElementRendererFactory.h"

namespace {

const char* const kDemo = "tests/data/renderers/Demo/";

// The mean difference of red, green and blue between two frames over a rectangle.
double meanDifference(const std::vector<Color>& a, const std::vector<Color>& b) {
  // Averages over the three channels as well as the pixels: a single pixel that differs by 30 in
  // red alone gives 30 / 3 = 10. The second frame is indexed by the first one's size, so both must
  // come from rectangles of the same size.
  double sum = 0.0;
  for (size_t i = 0; i < a.size(); ++i) {
    sum += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
  }
  return a.empty() ? 0.0 : sum / (3.0 * a.size());
}

// The demo scene at the sample's resolution, drawn by the game's renderers through the
// game's categories file.
class RendererDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GLTestWindow::open(1366, 768)) << "needs an X display (xvfb-run)";
    ApplicationConfig::getSingleton()->loadFromFile("Content/Config/ApplicationConfig.xml");
    app.getGameMessages()->load(std::string(kDemo) + "Labels.xml");
    registerGlobalResources(app.getResourceManager());
    // The factory is a singleton shared with other tests, so it is reset before the game's
    // generators go in and again in TearDown.
    factory->reset();
    GeneratorRegistration::registerRendererGenerators();
    // Seeded before the location exists, so that its renderers draw their random waits from a
    // known start.
    reseedRandom(2024, 0);
    location = new PlainWorldLocation(1);
    location->setPath(kDemo);
    location->loadFromXml(std::string(kDemo) + "Demo.xml");
    location->loadResources();
    // What the world screen's list registers, with a glint of the demo's own.
    for (int i = 1; i <= 4; ++i) {
      location->getResourceManager()->addTexture(
          "WORLD_SPARKLE_" + std::to_string(i), new GLTexture((std::string(kDemo) + "Glint.png").c_str(), nullptr));
    }
    // Entered last, once the elements, their resources and the four sparkle names are in place.
    location->onEnter(&app);
  }
  void TearDown() override {
    // Deleted here and not with the fixture, while the app it was entered with, a member, is still
    // alive.
    delete location;
    factory->reset();
  }

  template <typename R>
  R* rendererOf(int id) {
    for (ActiveElement* element : location->getElements()) {
      // The cast gives null for a renderer of another class, so callers can't tell that from an id
      // that is not in the scene.
      if (element->getId() == id) return dynamic_cast<R*>(element->getRenderer());
    }
    return nullptr;
  }
  ActiveElement* element(int id) {
    for (ActiveElement* e : location->getElements()) {
      if (e->getId() == id) return e;
    }
    return nullptr;
  }
  std::vector<Color> frame(int x, int y, int w, int h, bool withElements) {
    std::vector<bool> visible;
    // Notes each element's visibility before hiding it, because some may already be invisible and
    // must not be switched on afterwards.
    for (ActiveElement* e : location->getElements()) {
      visible.push_back(e->isVisible());
      if (!withElements) e->setVisible(false);
    }
    GLGraphics* g = GLTestWindow::beginFrame();
    location->render(g);
    // Restored by index, which needs render to leave the list of elements as it was. The frame is
    // already drawn, so this doesn't affect the pixels read next.
    for (size_t i = 0; i < visible.size(); ++i) location->getElements()[i]->setVisible(visible[i]);
    return GLTestWindow::readPixels(x, y, w, h);
  }

  FakeGameApp app;
  ElementGeneratorsScope generators;
  ActiveElementRendererFactory* factory = ActiveElementRendererFactory::getSingleton();
  PlainWorldLocation* location = nullptr;  // deleted by the test
};

TEST_F(RendererDemo, everyCategoryDrawsItsElement) {
  ASSERT_EQ(15u, location->getElements().size());
  for (ActiveElement* e : location->getElements()) EXPECT_NE(nullptr, e->getRenderer()) << e->getId();
  BlinkingCollectableItemRenderer* rope = rendererOf<BlinkingCollectableItemRenderer>(9001);
  ASSERT_NE(nullptr, rope);
  AnimationRenderer* brazier = rendererOf<AnimationRenderer>(2806);
  ASSERT_NE(nullptr, brazier);
  brazier->playAnimation(location);
  // The cast is unchecked: element 2001 of the demo file has to be there and has to be an
  // ActionArea.
  static_cast<ActionArea*>(element(2001))->onMouseEnter();  // the glow under the pointer

  // Frames of 16 ms until the rope is at the height of a blink (it waits 10 to 25 s).
  int ms = 0;
  // The longest wait and the two-second rise take about 27 s, so 30 s always include a peak. At 16
  // ms a step the alpha grows by about 2 on average, so the loop stops shortly after 200.
  while (rope->getBlinkAlpha() < 200 && ms < 30000) {
    location->update(16);
    ms += 16;
  }
  ASSERT_GE(rope->getBlinkAlpha(), 200) << "after " << ms << " ms";

  struct Region {
    const char* what;
    int x, y, w, h;
    double least;  // mean colour change the element must make there
  };
  // The limits depend on how much of its rectangle an element covers, since unchanged pixels pull
  // the mean down: a tenth of the area changed by 60 gives only 6. Solid pictures get 20, sparse
  // or faint ones as little as 1.
  for (const Region& r : {Region{"label", 860, 400, 220, 40, 2.0}, Region{"map strip", 408, 428, 64, 64, 4.0},
                          Region{"glow and sparkles", 100, 380, 200, 160, 4.0},
                          Region{"gulls", 600, 60, 384, 144, 1.0}, Region{"fish", 900, 520, 120, 60, 20.0},
                          Region{"fog", 0, 150, 1366, 300, 2.0}, Region{"blinking rope", 300, 620, 64, 64, 10.0},
                          Region{"plain stone", 450, 640, 80, 60, 20.0}, Region{"crate", 40, 600, 200, 120, 20.0},
                          Region{"banner", 1240, 440, 90, 142, 20.0}, Region{"flag", 1200, 300, 66, 92, 10.0},
                          Region{"collectables", 600, 650, 148, 50, 5.0}}) {
    // No update runs between the two frames, so both show the same moment and differ by the
    // elements alone.
    const std::vector<Color> with = frame(r.x, r.y, r.w, r.h, true);
    const std::vector<Color> without = frame(r.x, r.y, r.w, r.h, false);
    EXPECT_GT(meanDifference(with, without), r.least) << r.what;
  }
  // The blink tints the rope green.
  const Color ring = frame(300 + 32, 620 + 8, 1, 1, true)[0];
  // The sample lies at (332, 628), in the middle column of the rope's region and 8 pixels below
  // its top. Tan has more red than green, so the order only turns round under the tint.
  EXPECT_GT(ring.g, ring.r) << "green over the tan rope";

  // Called for the drawing, not for the pixel: the whole scene is rendered whatever rectangle is
  // asked for.
  frame(0, 0, 1, 1, true);
  GLTestWindow::saveScreenshot("renderer_demo.bmp");
}

}  // namespace
