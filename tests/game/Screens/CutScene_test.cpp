/*
 * Checks how a cut scene turns XML into SequenceInfo entries and how it is saved and restored. The
 * tests hand a fixture to initFromXML and compare the entries, the next location id and the
 * reported messages. An AssertCapture must exist before a reading that is expected to fail,
 * because the reports are looked up in it afterwards.
 */
#include <gtest/gtest.h>

#include "AssertCapture.h"
#include "Buffer.h"
#include "Screens/CutScene.h"
#include "Screens/SequenceInfo.h"

namespace {

TEST(CutSceneFile, sequencesKeepDocumentOrderAndSkipOtherElements) {
  CutScene scene(20017, "tests/data/cutscenes/Mixed.xml");
  AssertCapture capture;
  scene.initFromXML("tests/data/cutscenes/Mixed.xml");
  ASSERT_EQ(3u, scene.getSequences().size());
  EXPECT_EQ(20018, scene.getNextLocationId());

  const SequenceInfo* video = scene.getSequences()[0];
  EXPECT_EQ(SequenceInfo::kVideo, video->kind);
  EXPECT_EQ(10, video->x);
  EXPECT_EQ(-1, video->y) << "only one coordinate given: the other stays -1";
  ASSERT_NE(nullptr, video->subtitle);
  EXPECT_EQ("tests/data/cutscenes/sub.xml", video->subtitle->fileName);
  EXPECT_EQ(3, video->subtitle->displayArea.width);
  EXPECT_EQ(40, video->subtitle->textColor.a);
  EXPECT_EQ(7, video->subtitle->layer);

  const SequenceInfo* animation = scene.getSequences()[1];
  EXPECT_EQ(SequenceInfo::kAnimation, animation->kind);
  EXPECT_EQ(5, animation->x);
  EXPECT_EQ(6, animation->y);
  EXPECT_EQ(3, animation->layer);
  // The subtitle object is there although its node could not be read, so a null check alone does
  // not tell whether there are subtitles to show.
  ASSERT_NE(nullptr, animation->subtitle);
  EXPECT_TRUE(animation->subtitle->fileName.empty());
  EXPECT_TRUE(capture.contains("Error reading Subtitle node."));
  EXPECT_EQ(0, animation->subtitle->displayArea.width) << "a subtitle without a file keeps its defaults";

  const SequenceInfo* second = scene.getSequences()[2];
  EXPECT_EQ(-1, second->x);
  EXPECT_EQ(-1, second->y);
  EXPECT_EQ("Content/Shaders/VideoYCbCr.frag", second->getShaderFileName());
  EXPECT_EQ(nullptr, second->subtitle);
}

TEST(CutSceneFile, anAnimationWithoutFileEndsTheReading) {
  CutScene scene(20017, "tests/data/cutscenes/BrokenAnimation.xml");
  AssertCapture capture;
  scene.initFromXML("tests/data/cutscenes/BrokenAnimation.xml");
  // What was read up to the failure is kept: one sequence, and the next location 7 as well.
  EXPECT_EQ(1u, scene.getSequences().size());
  EXPECT_TRUE(capture.contains("attribute \\\"fileName\\\" not defined"));
  EXPECT_EQ(7, scene.getNextLocationId());
}

TEST(CutSceneFile, missingOrEmptyFileIsReported) {
  AssertCapture capture;
  CutScene scene(20017, "");
  scene.initFromXML("");
  EXPECT_TRUE(capture.contains("CutScene::initFromXML: Filename is empty."));
  EXPECT_TRUE(capture.contains("CutScene::initFromXml: Xml load failed."));
  EXPECT_TRUE(scene.getSequences().empty());
}

TEST(CutSceneSave, pathFileAndNextLocationRoundTrip) {
  CutScene scene(20017, "Content/CutScenes/Storm/Storm.xml");
  scene.setPath("Content/CutScenes/Storm/");
  scene.initFromXML("tests/data/cutscenes/Mixed.xml");
  Buffer buffer;
  scene.save(buffer);
  // Saving leaves the position behind the written data; loading has to start at its beginning.
  buffer.rewind();
  CutScene restored(20017, "");
  restored.load(buffer);
  EXPECT_EQ("Content/CutScenes/Storm/", restored.getPath());
  EXPECT_EQ(20018, restored.getNextLocationId());
  // Nothing left over means load takes exactly the bytes save wrote, so data stored behind a scene
  // would still line up.
  EXPECT_EQ(0, buffer.bytesLeft());
}

}  // namespace
