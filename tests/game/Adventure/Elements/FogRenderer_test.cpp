/*
 * Checks how a fog renderer turns an asset file into a fog widget and moves and draws it. The
 * fixture builds an animation element for the given file and calls init, where the asset is read
 * and the widget made; update then moves the fog and render draws it. When the asset can't be used
 * there is no widget, and update and render must cope with that.
 */
#include <gtest/gtest.h>

#include <string>

#include "Adventure/Elements/FogRenderer.h"
#include "AssertCapture.h"
#include "LocationElements/AnimationElement.h"
#include "LocationElements/Item.h"
#include "RendererTestKit.h"
#include "Texture.h"
#include "Widgets/FogWidget.h"

namespace {

using renderer_test::fromXml;
using renderer_test::kData;

class FogElement : public renderer_test::RendererTest {
 protected:
  // init reads the asset in here, so a test that looks for reports has to create its capture
  // before this call.
  FogRenderer* make(const std::string& file) {
    fromXml(&element, "<Animation id=\"2603\" x=\"0\" y=\"200\" layer=\"30\" type=\"ANIMATION_XML\" filename=\"" +
                          file + "\" enabled=\"true\" visible=\"true\"/>");
    FogRenderer* renderer = new FogRenderer(&element);
    element.setRenderer(renderer);
    renderer->init(screen, kData);
    return renderer;
  }

  AnimationElement element;
};

TEST_F(FogElement, theFogPictureComesFromTheLocationFolderAndDriftsAtTheAssetsPace) {
  FogRenderer* renderer = make("Fog.xml");
  FogWidget* fog = renderer->getFogWidget();
  ASSERT_NE(nullptr, fog);
  EXPECT_EQ(2000, fog->getTransitDuration());
  EXPECT_TRUE(fog->isDrifting());
  renderer->update(1000);
  // 1000 of the 2000 ms are half a transit, and half of 1024 is 512; the minus sign means to the
  // left.
  EXPECT_EQ(-512, fog->getOffset()) << "half of the 1024 pixel screen";
  renderer->render(&canvas);
  ASSERT_EQ(2u, canvas.draws.size());
  EXPECT_EQ(64, canvas.draws[0].texture->getWidth()) << "tests/data/renderers/Fog.png";
  EXPECT_EQ(-512, canvas.draws[0].screenX);
  // The second copy joins the first without a gap: -512 + 64 = -448.
  EXPECT_EQ(-448, canvas.draws[1].screenX);
}

TEST_F(FogElement, withoutATransitTimeTheFogStandsStill) {
  FogRenderer* renderer = make("FogStill.xml");
  ASSERT_NE(nullptr, renderer->getFogWidget());
  // The asset's default of -1 reaches the widget unchanged and stands for no drift.
  EXPECT_EQ(-1, renderer->getFogWidget()->getTransitDuration());
  renderer->update(5000);
  renderer->render(&canvas);
  ASSERT_EQ(2u, canvas.draws.size());
  EXPECT_EQ(0, canvas.draws[0].screenX);
}

TEST_F(FogElement, badAssetFilesAreReportedAndNothingIsDrawn) {
  struct Case {
    const char* file;
    const char* report;
  };
  // The reports carry a backslash before each inner quote, which is why the literals spell out
  // both characters.
  for (const Case& c : {Case{"Missing.xml", "ERROR: FogRenderer - Fog animation file not loaded."},
                        Case{"NoRoot.xml", "ERROR: FogRenderer - xml element \\\"AnimationElement\\\" not defined."},
                        Case{"FogMissing.xml", "ERROR: FogRenderer - xml element \\\"XMLFog\\\" not defined."}}) {
    AssertCapture reports;
    FogRenderer* renderer = make(c.file);
    EXPECT_TRUE(reports.contains(c.report)) << c.file;
    EXPECT_EQ(nullptr, renderer->getFogWidget());
    renderer->update(100);
    // The canvas belongs to the fixture and is used again for each file, so it is cleared right
    // before the draw that is checked.
    canvas.reset();
    renderer->render(&canvas);
    EXPECT_TRUE(canvas.draws.empty());
  }
}

TEST_F(FogElement, anElementThatIsNoAnimationDrawsNothing) {
  Item item(nullptr);
  FogRenderer renderer(&item);
  AssertCapture reports;
  renderer.init(screen, kData);
  renderer.render(&canvas);
  // An element of the wrong kind is not an error: init leaves the widget null and reports nothing.
  EXPECT_EQ(0, reports.count());
  EXPECT_EQ(nullptr, renderer.getFogWidget());
}

}  // namespace
