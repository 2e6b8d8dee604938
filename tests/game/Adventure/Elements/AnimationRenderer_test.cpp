/*
 * Drives the strip and key-frame renderers of animation elements with asset files from the test
 * data folder. The fixture builds an element from XML text, gives it a renderer and calls init,
 * which loads the asset; the tests then call update, render, playAnimation and stopAnimation and
 * read the state back. Strips are checked by frame index and scale, key-frame animations by what
 * the screen's animation player and its list of loaded ids hold under the element's id. Asset
 * errors show up during init, so a test that counts reports has to set up its capture before the
 * renderer is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Adventure/Elements/AnimationRenderer.h"
#include "Adventure/Elements/PlayAnimationRenderer.h"
#include "Animation.h"
#include "Animation/Animation2D.h"
#include "Animation/AnimationPlayer.h"
#include "AssertCapture.h"
#include "LocationElements/AnimationElement.h"
#include "LocationElements/Item.h"
#include "RecordingGraphics.h"
#include "RendererTestKit.h"
#include "SeededRandom.h"

namespace {

using renderer_test::fromXml;
using renderer_test::kData;

// The type stays ANIMATION_STRIP for key-frame files such as Placed.xml too. Those tests still get
// a key-frame animation, so the asset file decides what is loaded, not this attribute.
std::string animationXml(int id, const std::string& file) {
  return "<Animation id=\"" + std::to_string(id) + "\" x=\"100\" y=\"50\" layer=\"4\" type=\"ANIMATION_STRIP\" " +
         "filename=\"" + file + "\" enabled=\"true\" visible=\"true\"/>";
}

class AnimatedElement : public renderer_test::RendererTest {
 protected:
  // The element gets the renderer before init runs and keeps it, so tests use the returned pointer
  // without deleting it. A second call in one test puts a new renderer on the same element, so a
  // pointer from the first call should not be used after that.
  template <typename R>
  R* make(const std::string& file, int id = 2005) {
    fromXml(&element, animationXml(id, file));
    R* renderer = new R(&element);
    element.setRenderer(renderer);
    renderer->init(screen, kData);
    return renderer;
  }
  // Counts entries instead of asking whether the id is there, so an id registered twice would give
  // 2 and fail the tests that expect 1.
  int loadedCount(int id) const {
    const auto& ids = screen->getLoadedAnimationIds();
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
  }

  // A fixture member, so it is destroyed after TearDown has deleted the screen: the renderer it
  // holds outlives the screen it was initialised with.
  AnimationElement element;
};

TEST_F(AnimatedElement, aStripStartsOnARandomFrameAndIsDrawnAtTheElementWithItsScale) {
  // The picture's upload may draw from the shared source on the GL side, so only the range
  // and the spread of the start frames are checked.
  std::set<int> starts;
  // Twelve seeds make a chance failure unlikely: with four equally likely frames, all twelve
  // starts agree with a probability of (1/4) to the power of 11.
  for (unsigned seed = 1; seed <= 12; ++seed) {
    reseedRandom(seed, 0);
    AnimationElement probe;
    fromXml(&probe, animationXml(2005, "StripFull.xml"));
    // This renderer is not handed to the probe, so the scope destroys it, and before the probe it
    // points to, because it is declared later.
    AnimationRenderer renderer(&probe);
    renderer.init(screen, kData);
    ASSERT_NE(nullptr, renderer.getStrip());
    // StripFull.xml has four frames, so the valid indices are 0 to 3.
    EXPECT_LT(renderer.getStrip()->getCurrentFrame(), 4);
    starts.insert(renderer.getStrip()->getCurrentFrame());
  }
  EXPECT_GE(starts.size(), 2u) << "not always the same frame";
  AnimationRenderer* renderer = make<AnimationRenderer>("StripFull.xml");
  // The asset itself says posX 5 and posY 6, so a zero here can't come from missing values.
  EXPECT_EQ(0, renderer->getStripRect().x) << "an element's strip ignores posX";
  EXPECT_EQ(0, renderer->getStripRect().y);
  EXPECT_FLOAT_EQ(1.5f, renderer->getScaleX());
  EXPECT_FLOAT_EQ(2.0f, renderer->getScaleY());
  RecordingGraphics g;
  renderer->render(&g);
  EXPECT_EQ((std::vector<std::string>{"scale 1.5 2"}), g.callsNamed("scale"));
  EXPECT_EQ(1u, g.callsNamed("drawTextureScaled").size());
}

TEST_F(AnimatedElement, aScaleOfZeroKeepsOneAndWithoutRandomFrameTheStripStartsAtZero) {
  AnimationRenderer* renderer = make<AnimationRenderer>("StripOnly.xml");
  ASSERT_NE(nullptr, renderer->getStrip());
  EXPECT_EQ(0, renderer->getStrip()->getCurrentFrame());
  EXPECT_FLOAT_EQ(1.0f, renderer->getScaleX());
  renderer->update(100);
  EXPECT_EQ(1, renderer->getStrip()->getCurrentFrame());
}

TEST_F(AnimatedElement, aRandomStartOnAStripWithoutFramesStaysInside) {
  // Has to exist before make, because the random start is chosen inside init. With a frame count
  // of 0 there is no valid index to choose, and the strip must stay at 0 without a report.
  AssertCapture reports;
  AnimationRenderer* renderer = make<AnimationRenderer>("StripNoFrames.xml");
  ASSERT_NE(nullptr, renderer->getStrip());
  EXPECT_EQ(0, renderer->getStrip()->getFrameCount());
  EXPECT_EQ(0, reports.count()) << "no frame past the end is asked for";
  // Nothing is expected of these two calls except that they get through a strip without frames.
  renderer->update(500);
  renderer->render(&canvas);
}

TEST_F(AnimatedElement, aKeyFrameAnimationPlaysUnderTheElementsIdOutsideThePicture) {
  AnimationRenderer* renderer = make<AnimationRenderer>("Placed.xml");
  Animation2D* animation = renderer->getXmlAnimation();
  ASSERT_NE(nullptr, animation);
  EXPECT_EQ(2005, renderer->getAnimationId());
  EXPECT_EQ(animation, screen->getAnimationPlayer()->getAnimation(2005));
  EXPECT_TRUE(animation->isPlaying());
  // The animation widget stands off the screen at twice the app's 1024 x 768, that is at (2048,
  // 1536), and the asset adds its own position of 7 and 9. The element's x of 100 and y of 50
  // enter neither sum; only its layer 4 arrives, as z.
  EXPECT_EQ(2048 + 7, animation->getBounds().x);
  EXPECT_EQ(1536 + 9, animation->getBounds().y);
  EXPECT_EQ(4, animation->getBounds().z);
  renderer->render(&canvas);
  ASSERT_EQ(1u, canvas.draws.size());
  EXPECT_EQ(7, canvas.draws[0].screenX) << "drawn back at the element";
  EXPECT_EQ(9, canvas.draws[0].screenY);
}

TEST_F(AnimatedElement, stopUnloadsTheAnimationAndPlayLoadsItAgain) {
  AnimationRenderer* renderer = make<AnimationRenderer>("Placed.xml");
  ASSERT_EQ(1, loadedCount(2005));
  // Stopping has to clear three places: the renderer's own pointer, the player's entry for the id
  // and the screen's list of loaded ids.
  renderer->stopAnimation(screen);
  EXPECT_FALSE(renderer->isPlaying());
  EXPECT_TRUE(renderer->isUnloaded());
  EXPECT_EQ(nullptr, renderer->getXmlAnimation());
  EXPECT_EQ(nullptr, screen->getAnimationPlayer()->getAnimation(2005));
  EXPECT_EQ(0, loadedCount(2005)) << "the screen no longer unloads it";
  renderer->render(&canvas);
  EXPECT_TRUE(canvas.draws.empty());

  renderer->playAnimation(screen);
  EXPECT_TRUE(renderer->isPlaying());
  EXPECT_FALSE(renderer->isUnloaded());
  ASSERT_NE(nullptr, renderer->getXmlAnimation());
  EXPECT_TRUE(renderer->getXmlAnimation()->isPlaying());
  // The reloaded animation must be placed anew; without that step it would miss the off-screen
  // offset that render takes back.
  EXPECT_EQ(2048 + 7, renderer->getXmlAnimation()->getBounds().x);
  EXPECT_EQ(1, loadedCount(2005));
}

TEST_F(AnimatedElement, withoutAnAnimationPlayerPlayAndStopReportEachStep) {
  AnimationRenderer* renderer = make<AnimationRenderer>("Placed.xml");
  // Unloads on the real screen first, so that the later play has to load again and needs a player.
  // The capture starts after this call and counts only what happens on the bare screen.
  renderer->stopAnimation(screen);
  renderer_test::SceneScreen bare;  // never entered: no player
  AssertCapture reports;
  renderer->playAnimation(&bare);
  EXPECT_EQ(1, reports.count());
  renderer->stopAnimation(&bare);
  // The count runs on from the play above: one report from playing plus two from stopping.
  EXPECT_EQ(3, reports.count());
  EXPECT_TRUE(reports.contains("Animation player is 0."));
}

TEST_F(AnimatedElement, aPlayAnimationRendererLoadsButWaitsForPlay) {
  PlayAnimationRenderer* renderer = make<PlayAnimationRenderer>("Placed.xml", 2806);
  Animation2D* animation = renderer->getXmlAnimation();
  ASSERT_NE(nullptr, animation);
  // Here init only loads. The plain renderer's animation is already playing at this point.
  EXPECT_FALSE(renderer->isPlaying());
  EXPECT_FALSE(animation->isPlaying());
  renderer->playAnimation(screen);
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_EQ(animation, renderer->getXmlAnimation()) << "not loaded again";
}

TEST_F(AnimatedElement, aPlayAnimationRendererStripStandsStillUntilPlay) {
  PlayAnimationRenderer* renderer = make<PlayAnimationRenderer>("StripOnly.xml");
  renderer->update(300);
  EXPECT_EQ(0, renderer->getStrip()->getCurrentFrame());
  renderer->playAnimation(screen);
  // The 300 ms before play must not be saved up: 100 ms after it the strip is at frame 1, just
  // like the plain renderer's.
  renderer->update(100);
  EXPECT_EQ(1, renderer->getStrip()->getCurrentFrame());
}

TEST_F(AnimatedElement, badAssetFilesAreReported) {
  struct Case {
    const char* file;
    const char* report;
  };
  for (const Case& c : {Case{"Missing.xml", "Error loading animation element particle xml."},
                        Case{"NoRoot.xml", "Error reading AnimationElement xml node."}}) {
    // A new capture for each file starts the count at zero, and it stands before make because init
    // does the reporting.
    AssertCapture reports;
    AnimationRenderer* renderer = make<AnimationRenderer>(c.file);
    EXPECT_TRUE(reports.contains(c.report)) << c.file;
    // An ASSERT, because the next line reads the first report and needs one to be there.
    ASSERT_EQ(1, reports.count());
    EXPECT_NE(std::string::npos, reports.reports()[0].file.find("Adventure/Elements/AnimationRenderer"));
    EXPECT_EQ(nullptr, renderer->getStrip());
  }
}

TEST_F(AnimatedElement, anElementOfAnotherKindOrWithoutFileDrawsNothing) {
  Item item(nullptr);
  AnimationRenderer onItem(&item);
  AnimationElement unnamed;
  AnimationRenderer onUnnamed(&unnamed);
  AssertCapture reports;
  // The item is no animation element and the other element names no file. Both are legal and stay
  // silent, unlike a named file that can't be loaded, which is reported.
  for (AnimationRenderer* renderer : {&onItem, &onUnnamed}) {
    renderer->init(screen, kData);
    renderer->update(100);
    renderer->render(&canvas);
  }
  EXPECT_EQ(0, reports.count());
  EXPECT_TRUE(canvas.draws.empty());
}

}  // namespace
