/*
 * Loads asset files into an ElementAsset and compares each value read with what the file should
 * give. load returns a result code and fills a type, three has-flags and one structure per kind of
 * asset; the flags tell which structures the file described. The later tests cover the defaults
 * and show that a failed load also clears what an earlier one left.
 */
#include <gtest/gtest.h>

#include "Adventure/Elements/ElementAsset.h"

namespace {

// A std::string and not a plain pointer, so that adding a literal or a file name from a case table
// joins the two.
const std::string kData = "tests/data/renderers/";

TEST(ElementAsset, readsEveryAttributeOfAStrip) {
  ElementAsset asset;
  ASSERT_EQ(ElementAsset::LOADED, asset.load(kData + "StripFull.xml"));
  EXPECT_EQ(ElementAsset::STRIP_ANIMATION, asset.particleType);
  ASSERT_TRUE(asset.hasStrip);
  EXPECT_FALSE(asset.hasXmlAnimation);
  EXPECT_FALSE(asset.hasFog);
  const StripAsset& s = asset.strip;
  // The strip's texture comes back with the asset's folder in front, ready to be loaded. The fog
  // texture further down stays a bare name, so whoever uses it has to add the folder.
  EXPECT_EQ("tests/data/renderers/Strip.png", s.textureFileName);
  EXPECT_EQ(5, s.posX);
  EXPECT_EQ(6, s.posY);
  EXPECT_EQ(16, s.frameWidth);
  EXPECT_EQ(8, s.frameHeight);
  EXPECT_EQ(2, s.numColumns);
  EXPECT_EQ(2, s.numRows);
  EXPECT_EQ(4, s.frameCount);
  EXPECT_EQ(100, s.frameDuration);
  EXPECT_FLOAT_EQ(1.5f, s.scaleX);
  EXPECT_FLOAT_EQ(2.0f, s.scaleY);
  EXPECT_TRUE(s.randomFrame);
}

TEST(ElementAsset, readsAKeyFrameAnimationAndAFog) {
  ElementAsset glow;
  ASSERT_EQ(ElementAsset::LOADED, glow.load(kData + "Glow.xml"));
  EXPECT_EQ(ElementAsset::XML_ANIMATION, glow.particleType);
  ASSERT_TRUE(glow.hasXmlAnimation);
  EXPECT_EQ("tests/data/renderers/Pulse.xml", glow.xmlAnimation.fileName);
  EXPECT_EQ(7, glow.xmlAnimation.posX);
  EXPECT_EQ(9, glow.xmlAnimation.posY);
  EXPECT_TRUE(glow.xmlAnimation.hasSize);
  EXPECT_EQ(100, glow.xmlAnimation.width);
  EXPECT_EQ(50, glow.xmlAnimation.height);
  EXPECT_EQ(1, glow.xmlAnimation.displayMode);

  ElementAsset fog;
  ASSERT_EQ(ElementAsset::LOADED, fog.load(kData + "Fog.xml"));
  // A file may load without naming a type. Code that looks for a fog must therefore ask hasFog and
  // not the type.
  EXPECT_EQ(-1, fog.particleType);
  ASSERT_TRUE(fog.hasFog);
  EXPECT_EQ("Fog.png", fog.fog.fogTexture);
  EXPECT_EQ(2000, fog.fog.transitDuration);
}

// Missing attributes and unreadable values alike keep the defaults.
TEST(ElementAsset, missingAndUnreadableAttributesKeepTheirDefaults) {
  for (const char* file : {"Empty.xml", "BadValues.xml"}) {
    SCOPED_TRACE(file);
    ElementAsset asset;
    ASSERT_EQ(ElementAsset::LOADED, asset.load(kData + file));
    EXPECT_EQ(-1, asset.particleType);
    // The flags say that the part is present in the file, not that its values are usable. A user
    // still has to expect -1 for frame sizes, counts and durations.
    ASSERT_TRUE(asset.hasXmlAnimation && asset.hasStrip && asset.hasFog);
    EXPECT_EQ("", asset.xmlAnimation.fileName);
    EXPECT_EQ(-1, asset.xmlAnimation.posX);
    EXPECT_EQ(-1, asset.xmlAnimation.posY);
    EXPECT_FALSE(asset.xmlAnimation.hasSize);  // a width alone is not a size
    EXPECT_EQ(0, asset.xmlAnimation.displayMode);
    EXPECT_EQ("", asset.strip.textureFileName);
    EXPECT_EQ(-1, asset.strip.frameWidth);
    EXPECT_EQ(-1, asset.strip.frameCount);
    EXPECT_EQ(-1, asset.strip.frameDuration);
    EXPECT_FLOAT_EQ(1.0f, asset.strip.scaleX);  // a scale of 0 is ignored
    EXPECT_FLOAT_EQ(1.0f, asset.strip.scaleY);
    EXPECT_FALSE(asset.strip.randomFrame);
    EXPECT_EQ("", asset.fog.fogTexture);
    EXPECT_EQ(-1, asset.fog.transitDuration);
  }
}

TEST(ElementAsset, badFilesSayWhyAndLeaveNothingOfAnEarlierLoad) {
  struct Case {
    const char* file;
    ElementAsset::LoadResult result;
  };
  // A missing file and one that can't be parsed give the same result; only a file that parses but
  // lacks the expected root is told apart.
  for (const Case& c : {Case{"Missing.xml", ElementAsset::FILE_NOT_LOADED},
                        Case{"Broken.xml", ElementAsset::FILE_NOT_LOADED},
                        Case{"NoRoot.xml", ElementAsset::NO_ROOT}}) {
    ElementAsset asset;
    // A good strip is loaded into the same object first. Without it the checks below would pass on
    // fresh defaults even if load forgot to reset.
    ASSERT_EQ(ElementAsset::LOADED, asset.load(kData + "StripFull.xml"));
    EXPECT_EQ(c.result, asset.load(kData + c.file)) << c.file;
    EXPECT_EQ(-1, asset.particleType) << c.file;
    EXPECT_FALSE(asset.hasStrip) << c.file;
  }
}

}  // namespace
