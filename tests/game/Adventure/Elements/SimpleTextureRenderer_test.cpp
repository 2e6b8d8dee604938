/*
 * Checks how an element's picture is loaded, tinted, hit-tested and drawn. Each test builds an
 * element, mostly from a short XML string, puts a renderer on it and then reads the element, the
 * screen's texture list or the draws that the canvas recorded. Init has to run before the pixel
 * hit test and before render, since that is where the texture is loaded and handed to the item.
 */
#include <gtest/gtest.h>

#include "Adventure/Elements/ClickThroughTextureRenderer.h"
#include "Adventure/Elements/CollectableItemRenderer.h"
#include "Adventure/Elements/SimpleTextureRenderer.h"
#include "LocationElements/AnimationElement.h"
#include "LocationElements/Item.h"
#include "RendererTestKit.h"
#include "Texture.h"

namespace {

using renderer_test::fromXml;
using renderer_test::kData;

// Four different channel values make a swapped or dropped channel visible in the drawn colour.
const char* const kTinted =
    "<Item id=\"2008\" x=\"10\" y=\"20\" layer=\"2\" r=\"200\" g=\"100\" b=\"50\" a=\"128\" angle=\"0\" "
    "image=\"Item.png\" enabled=\"true\" visible=\"true\"/>";
const char* const kUncoloured =
    "<Item id=\"2009\" x=\"10\" y=\"20\" layer=\"2\" angle=\"0\" image=\"Item.png\" enabled=\"true\" visible=\"true\"/>";

class TexturedItem : public renderer_test::RendererTest {};

TEST_F(TexturedItem, thePictureComesFromTheLocationFolderAndGoesToTheScreenAndTheItem) {
  Item item(nullptr);
  fromXml(&item, kTinted);
  SimpleTextureRenderer renderer(&item);
  // The count before init doubles as the index of the new texture: with n textures loaded, the
  // next one lands at index n.
  const int before = screen->getResourceManager()->getTextureCount();
  renderer.init(screen, kData);
  ASSERT_NE(nullptr, renderer.getTexture());
  EXPECT_EQ(16, renderer.getTexture()->getWidth());
  EXPECT_EQ(before + 1, screen->getResourceManager()->getTextureCount());
  EXPECT_EQ(renderer.getTexture(), screen->getResourceManager()->getTexture(before));
  EXPECT_EQ(renderer.getTexture(), item.getTexture()) << "for the item's pixel hit test";
  // The item stands at (10, 20), so (15, 25) on the screen is pixel (5, 5) of the picture and (10,
  // 20) is its pixel (0, 0).
  EXPECT_TRUE(item.hitTest(10 + 5, 20 + 5));
  EXPECT_FALSE(item.hitTest(10 + 0, 20 + 0)) << "transparent corner";
}

TEST_F(TexturedItem, drawsAtTheElementInTheItemsColourOpaqueWhiteWhenItHasNone) {
  struct Case {
    const char* xml;
    Color colour;
  };
  for (const Case& c : {Case{kTinted, Color(200, 100, 50, 128)}, Case{kUncoloured, Color(255, 255, 255, 255)}}) {
    Item item(nullptr);
    fromXml(&item, c.xml);
    SimpleTextureRenderer renderer(&item);
    renderer.init(screen, kData);
    // Both cases share the canvas; without the reset the second would count two draws.
    canvas.reset();
    renderer.render(&canvas);
    ASSERT_EQ(1u, canvas.draws.size());
    // The draw is recorded at (0, 0) although the XML places the item at (10, 20): render does not
    // add the item's position itself.
    EXPECT_EQ(0, canvas.draws[0].screenX);
    EXPECT_EQ(0, canvas.draws[0].screenY);
    const Color& drawn = canvas.draws[0].color;
    EXPECT_EQ(c.colour.r, drawn.r);
    EXPECT_EQ(c.colour.g, drawn.g);
    EXPECT_EQ(c.colour.b, drawn.b);
    EXPECT_EQ(c.colour.a, drawn.a);
  }
}

TEST_F(TexturedItem, aClickThroughPictureLetsEveryClickPass) {
  Item item(nullptr);
  fromXml(&item, kTinted);
  ClickThroughTextureRenderer* renderer = new ClickThroughTextureRenderer(&item);
  item.setRenderer(renderer);
  EXPECT_TRUE(item.isClickThrough()) << "from construction on";
  renderer->init(screen, kData);
  // The same point hits the item in the first test, with the same picture; here it must miss
  // because the item is click-through.
  EXPECT_FALSE(item.hitTest(15, 25));
  renderer->render(&canvas);
  EXPECT_EQ(1u, canvas.draws.size()) << "still drawn";
}

TEST_F(TexturedItem, aCollectableItemCanBeDrawnOverTheWidgets) {
  Item item(nullptr);
  CollectableItemRenderer renderer(&item);
  EXPECT_FALSE(renderer.isOverWidgets());
  renderer.drawOverWidgets();
  EXPECT_TRUE(renderer.isOverWidgets());
  renderer.drawUnderWidgets();
  EXPECT_FALSE(renderer.isOverWidgets());
}

TEST_F(TexturedItem, anElementThatIsNoItemLoadsAndDrawsNothing) {
  AnimationElement element;
  ClickThroughTextureRenderer renderer(&element);
  const int before = screen->getResourceManager()->getTextureCount();
  renderer.init(screen, kData);
  // Init left no texture behind, so render has to cope with a null one.
  renderer.render(&canvas);
  EXPECT_EQ(nullptr, renderer.getTexture());
  EXPECT_EQ(before, screen->getResourceManager()->getTextureCount());
  EXPECT_TRUE(canvas.draws.empty());
}

}  // namespace
