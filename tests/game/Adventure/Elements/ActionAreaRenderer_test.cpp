/*
 * Runs ActionAreaRenderer over areas parsed from small XML elements and checks the sparkles,
 * label, animation or frame strip it ends up with. Each area gets its XML first, then a renderer,
 * then init with the screen and data path, and only after that update or render. Tests of a single
 * area go through the fixture's make, while tests that loop over cases build a fresh area and
 * renderer on the stack for each one. What was drawn is read back from the recording canvas and
 * from the fonts' lists of drawn texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "Adventure/Elements/ActionAreaRenderer.h"
#include "Animation.h"
#include "Animation/Animation2D.h"
#include "Animation/AnimationPlayer.h"
#include "AssertCapture.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/Item.h"
#include "RendererTestKit.h"
#include "Widgets/SparkleEffect.h"

namespace {

using renderer_test::fromXml;
using renderer_test::kData;

// The fixed position, 300 by 200 size and layer 3 are the source of the numbers expected in the
// tests below, so a change here must be carried through them. The extra text is pasted in as raw
// attributes and has to bring its own quotes.
std::string areaXml(int id, int locationId, const std::string& extra = "") {
  return "<ActionArea id=\"" + std::to_string(id) + "\" x=\"40\" y=\"30\" layer=\"3\" width=\"300\" height=\"200\" " +
         "locationId=\"" + std::to_string(locationId) + "\" enabled=\"true\" visible=\"true\" " + extra + "/>";
}

class AreaRenderer : public renderer_test::RendererTest {
 protected:
  // The XML is parsed before init, which picks the label, sparkles and asset from the area's
  // attributes. After setRenderer the area owns the renderer, so tests must not delete the
  // returned pointer.
  ActionAreaRenderer* make(const std::string& xml) {
    fromXml(&area, xml);
    renderer = new ActionAreaRenderer(&area);
    area.setRenderer(renderer);
    renderer->init(screen, kData);
    return renderer;
  }

  ActionArea area{nullptr};
  ActionAreaRenderer* renderer = nullptr;  // owned by the area
};

TEST_F(AreaRenderer, areasLeadingToHiddenObjectScenesSparkleContinuously) {
  addSparkleTextures();
  struct Case {
    int target;
    bool sparkles;
  };
  // Targets on both sides of each limit pin the range as 1000 to 1999 inclusive: 999 and 2000 get
  // no sparkles.
  for (const Case& c : {Case{999, false}, Case{1000, true}, Case{1500, true}, Case{1999, true}, Case{2000, false}}) {
    ActionArea probe(nullptr);
    fromXml(&probe, areaXml(2001, c.target));
    // Not handed to the probe with setRenderer, since an area owns the renderer it is given and
    // this one lives on the stack. Declared after the area, it is also destroyed before it.
    ActionAreaRenderer probeRenderer(&probe);
    probeRenderer.init(screen, kData);
    // An assertion that ends the test, because the lines below dereference the pointer.
    ASSERT_EQ(c.sparkles, probeRenderer.getSparkles() != nullptr) << c.target;
    if (!c.sparkles) continue;
    const SparkleEffect* sparkles = probeRenderer.getSparkles();
    EXPECT_EQ(6u, sparkles->getSparkles().size());
    EXPECT_TRUE(sparkles->isRunning()) << "continuous: no burst cycle";
    EXPECT_EQ(nullptr, sparkles->getCycleTimer());
    EXPECT_EQ(300 - 8, sparkles->getSpanWidth()) << "the area less the first texture";
    EXPECT_EQ(200 - 8, sparkles->getSpanHeight());
    EXPECT_EQ(40, sparkles->getBounds().x);
    EXPECT_EQ(30, sparkles->getBounds().y);
  }
}

TEST_F(AreaRenderer, aScreenWithoutSparkleTexturesGetsNoSparklesWhateverTheHandlesHold) {
  // Handles left by an earlier world screen: they are never read.
  PictureTexture stale(std::string(kData) + "Sparkle.png");
  Texture** handles[] = {&g_WORLD_SPARKLE_1, &g_WORLD_SPARKLE_2, &g_WORLD_SPARKLE_3, &g_WORLD_SPARKLE_4};
  for (Texture** handle : handles) *handle = &stale;
  // Target 1201 lies in the sparkling range and Bursts.xml asks for bursts, so both ways of
  // getting sparkles are tried at once.
  make(areaXml(2001, 1201, "overParticle=\"Bursts.xml\""));
  // Cleared before the check because the handles are globals and would otherwise keep pointing at
  // the local texture after the test ends.
  for (Texture** handle : handles) *handle = nullptr;
  EXPECT_EQ(nullptr, renderer->getSparkles());
}

TEST_F(AreaRenderer, anAssetAskingForSparklesMakesBurstsThatReplaceTheContinuousOnes) {
  addSparkleTextures();
  make(areaXml(2003, 1201, "overParticle=\"Bursts.xml\""));
  const SparkleEffect* sparkles = renderer->getSparkles();
  ASSERT_NE(nullptr, sparkles);
  // Five sparkles and a cycle timer tell the bursts from the continuous effect, which target 1201
  // alone would give: six sparkles and no timer.
  EXPECT_EQ(5u, sparkles->getSparkles().size());
  EXPECT_FALSE(sparkles->isRunning()) << "a burst starts after its first wait";
  EXPECT_NE(nullptr, sparkles->getCycleTimer());
}

TEST_F(AreaRenderer, labelsUseKuerstForAreas4036To4039AndTimesElsewhere) {
  struct Case {
    int id;
    Font* font;
  };
  for (const Case& c : {Case{4035, &times}, Case{4036, &kuerst}, Case{4039, &kuerst}, Case{4040, &times}}) {
    ActionArea probe(nullptr);
    fromXml(&probe, areaXml(c.id, -1, "label=\"SIGN\""));
    ActionAreaRenderer probeRenderer(&probe);
    probeRenderer.init(screen, kData);
    EXPECT_EQ(c.font, probeRenderer.getLabelFont()) << c.id;
  }
}

TEST_F(AreaRenderer, aLabelWithoutItsFontFallsBackToTheDefaultFontOrIsNotDrawn) {
  g_FONT_TIMES_14 = nullptr;
  make(areaXml(2010, -1, "label=\"SIGN\""));
  EXPECT_EQ(&school, renderer->getLabelFont());
  renderer->render(&canvas);
  ASSERT_EQ(1u, school.drawn.size());
  // Cleared after init, yet the next call returns null: the font is looked up on each request, not
  // kept from init.
  g_FONT_CENT_SCHOOL = nullptr;
  EXPECT_EQ(nullptr, renderer->getLabelFont());
  renderer->render(&canvas);  // nothing to draw with, and no crash
  // Still the one text from the first render.
  EXPECT_EQ(1u, school.drawn.size());
}

TEST_F(AreaRenderer, theLabelIsLookedUpAndCentredInTheAreaInWhite) {
  make(areaXml(2010, -1, "label=\"SIGN\""));
  EXPECT_EQ("error::label not found! -> SIGN", renderer->getLabelText());
  renderer->render(&canvas);
  ASSERT_EQ(1u, times.drawn.size());
  // The test font counts 10 per character. The 31 characters of the fallback text make 310, wider
  // than the area, so x is (300 - 310) / 2 = -5 and the text overhangs both sides equally.
  const int width = 10 * static_cast<int>(renderer->getLabelText().size());
  EXPECT_EQ((300 - width) / 2, times.drawn[0].x);
  // Gives 93. The area's own 40 and 30 are not added, as the position is relative to the area.
  EXPECT_EQ((200 - 14) / 2, times.drawn[0].y);
  EXPECT_EQ(255, times.drawn[0].color.a);
  // No label, no text.
  ActionArea plain(nullptr);
  fromXml(&plain, areaXml(2011, -1));
  ActionAreaRenderer plainRenderer(&plain);
  plainRenderer.init(screen, kData);
  plainRenderer.render(&canvas);
  EXPECT_EQ(1u, times.drawn.size());
}

TEST_F(AreaRenderer, aSizedAnimationIsCentredInTheAreaWhateverItsPosition) {
  make(areaXml(2001, -1, "overParticle=\"Glow.xml\""));
  Animation2D* glow = renderer->getXmlAnimation();
  ASSERT_NE(nullptr, glow);
  EXPECT_EQ(glow, screen->getAnimationPlayer()->getAnimation(2001)) << "loaded under the area's id";
  EXPECT_TRUE(glow->isPlaying());
  // 300 x 200 area, 100 x 50 animation: (100, 75), beyond two screens right and below.
  EXPECT_EQ(2048 + 100, glow->getBounds().x);
  // Centring gives (300 - 100) / 2 = 100 and (200 - 50) / 2 = 75, so the bounds start at 2148 and
  // 1611.
  EXPECT_EQ(1536 + 75, glow->getBounds().y);
  EXPECT_EQ(3, glow->getBounds().z) << "at the area's layer";
}

TEST_F(AreaRenderer, anUnsizedAnimationStandsAtItsPosition) {
  make(areaXml(2001, -1, "overParticle=\"Placed.xml\""));
  ASSERT_NE(nullptr, renderer->getXmlAnimation());
  EXPECT_EQ(2048 + 7, renderer->getXmlAnimation()->getBounds().x);
  EXPECT_EQ(1536 + 9, renderer->getXmlAnimation()->getBounds().y);
  EXPECT_EQ(0, renderer->getDisplayMode());
}

TEST_F(AreaRenderer, displayModeOneDrawsTheAnimationOnlyUnderThePointer) {
  make(areaXml(2001, -1, "overParticle=\"Glow.xml\""));
  ASSERT_EQ(1, renderer->getDisplayMode());
  renderer->render(&canvas);
  EXPECT_TRUE(canvas.draws.empty());
  // The pointer state is set on the area alone, and the renderer picks it up at the next render
  // without another init.
  area.onMouseEnter();
  renderer->render(&canvas);
  ASSERT_EQ(1u, canvas.draws.size());
  // Drawn back at the element: the centred position inside the area.
  EXPECT_EQ(100, canvas.draws[0].screenX);
  // The 2048 and 1536 added to the bounds are taken off again for drawing.
  EXPECT_EQ(75, canvas.draws[0].screenY);
  area.onMouseLeave();
  // Drops the earlier draw, so an empty list speaks for the last render only.
  canvas.reset();
  renderer->render(&canvas);
  EXPECT_TRUE(canvas.draws.empty());
}

TEST_F(AreaRenderer, aStripRunsOneFramePerFrameTimeAtItsPosition) {
  make(areaXml(2002, -1, "overParticle=\"StripFull.xml\""));
  Animation* strip = renderer->getStrip();
  ASSERT_NE(nullptr, strip);
  EXPECT_EQ(5, renderer->getStripRect().x);
  EXPECT_EQ(6, renderer->getStripRect().y);
  EXPECT_EQ(16, renderer->getStripRect().width);
  EXPECT_EQ(0, strip->getCurrentFrame()) << "action areas ignore randomFrame";
  // 99 and then 1 add up to the 100 of one frame, which shows that time is carried over between
  // updates.
  renderer->update(99);
  EXPECT_EQ(0, strip->getCurrentFrame());
  renderer->update(1);
  EXPECT_EQ(1, strip->getCurrentFrame());
  renderer->update(250);  // at most one frame per update
  EXPECT_EQ(2, strip->getCurrentFrame());
  renderer->update(100);
  renderer->update(100);
  // The strip has four frames, so two steps from frame 2 go to 3 and back to 0.
  EXPECT_EQ(0, strip->getCurrentFrame()) << "wraps";
  renderer->render(&canvas);
  ASSERT_EQ(1u, canvas.draws.size());
  EXPECT_EQ(5, canvas.draws[0].screenX);
  EXPECT_EQ(6, canvas.draws[0].screenY);
  EXPECT_EQ(16u, canvas.draws[0].width) << "at scale 1 x 1";
}

TEST_F(AreaRenderer, otherParticleTypesAndMissingChildrenMakeNothing) {
  for (const char* file : {"Nothing.xml", "Empty.xml", "FogMissing.xml"}) {
    ActionArea probe(nullptr);
    fromXml(&probe, areaXml(2001, -1, std::string("overParticle=\"") + file + "\""));
    ActionAreaRenderer probeRenderer(&probe);
    // Created before init so that it catches whatever loading the asset reports, and anew for each
    // file so counts don't mix.
    AssertCapture reports;
    probeRenderer.init(screen, kData);
    EXPECT_EQ(0, reports.count()) << file;
    EXPECT_EQ(nullptr, probeRenderer.getStrip()) << file;
    EXPECT_EQ(nullptr, probeRenderer.getXmlAnimation()) << file;
  }
}

TEST_F(AreaRenderer, badAssetFilesAreReportedAndTheLabelAndSparklesStay) {
  addSparkleTextures();
  struct Case {
    const char* file;
    const char* report;
  };
  // The first two files fail at loading, while the third gets past that and fails on its node,
  // hence the other message.
  for (const Case& c : {Case{"Missing.xml", "Error loading animation element particle xml."},
                        Case{"Broken.xml", "Error loading animation element particle xml."},
                        Case{"NoRoot.xml", "Error reading AnimationElement xml node."}}) {
    ActionArea probe(nullptr);
    fromXml(&probe, areaXml(2001, 1201, std::string("label=\"SIGN\" overParticle=\"") + c.file + "\""));
    ActionAreaRenderer probeRenderer(&probe);
    AssertCapture reports;
    probeRenderer.init(screen, kData);
    EXPECT_TRUE(reports.contains(c.report)) << c.file;
    EXPECT_NE(nullptr, probeRenderer.getSparkles()) << c.file;
    // The font is shared by all cases, so its list is emptied to let each one count from zero.
    times.drawn.clear();
    probeRenderer.render(&canvas);
    EXPECT_EQ(1u, times.drawn.size()) << c.file;
  }
}

TEST_F(AreaRenderer, anElementThatIsNoAreaDrawsNothing) {
  // An Item stands in for an element of another type: init, update and render must all accept it
  // quietly, without a report or a draw.
  Item item(nullptr);
  ActionAreaRenderer probe(&item);
  AssertCapture reports;
  probe.init(screen, kData);
  probe.update(100);
  probe.render(&canvas);
  EXPECT_EQ(0, reports.count());
  EXPECT_TRUE(canvas.draws.empty());
  EXPECT_TRUE(times.drawn.empty());
}

}  // namespace
