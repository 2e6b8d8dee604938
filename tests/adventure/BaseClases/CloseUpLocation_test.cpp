#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApplicationConfig.h"
#include "BaseClases/ActiveElement.h"
#include "BaseClases/ActiveElementMouseHandler.h"
#include "BaseClases/CloseUpListener.h"
#include "BaseClases/CloseUpLocation.h"
#include "BaseClases/LocationInputListener.h"
#include "MouseEvent.h"
#include "RecordingGraphics.h"
#include "SDLSurfaceImage.h"
#include "Texture.h"

namespace {

// A picture in memory only: 100x50, opaque except a transparent 10x10 corner at the top left.
class PictureTexture : public Texture {
 public:
  PictureTexture() {
    SDLSurfaceImage* image = new SDLSurfaceImage(128, 64);
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 100; ++x) image->setPixel(x, y, Color(9, 9, 9, (x < 10 && y < 10) ? 0 : 255));
    }
    image_ = image;
    width_ = 100;
    height_ = 50;
    textureWidth_ = 128;
    textureHeight_ = 64;
    loaded_ = true;
  }
  void loadDeferred() override {}
  void bind() override {}
  void reload() override {}
  void unload() override {}
};

class Listener : public CloseUpListener, public LocationInputListener {
 public:
  std::vector<std::string> heard;
  void closeUpOpened(int id) override { heard.push_back("opened " + std::to_string(id)); }
  void closeUpClosed(int id) override { heard.push_back("closed " + std::to_string(id)); }
  void elementClicked(ActiveElement*) override { heard.push_back("clicked"); }
  void emptySpaceClicked() override { heard.push_back("empty"); }
  void elementEntered(ActiveElement*) override {}
  void elementLeft(ActiveElement*) override {}
};

// The geometry a location file would give: x 100, y 40, 400 x 300.
class TestCloseUp : public CloseUpLocation {
 public:
  TestCloseUp() : CloseUpLocation(12, nullptr) {
    x_ = 100;
    y_ = 40;
    width_ = 400;
    height_ = 300;
  }
  void setZoom(float zoom) { zoomFactor_ = zoom; }
  std::vector<std::string> events;
  void onZoomedIn() override { events.push_back("zoomedIn"); }
  void onZoomedOut() override { events.push_back("zoomedOut"); }
  void onOpening() override { events.push_back("opening"); }
  void onPointerOutside() override { events.push_back("outside"); }
  void onPointerInside() override { events.push_back("inside"); }
};

MouseEvent at(int x, int y) {
  MouseEvent e;
  e.x = x;
  e.y = y;
  return e;
}

TEST(CloseUpLocation, isACloseUpKindWithItsOwnRouter) {
  TestCloseUp closeUp;
  EXPECT_EQ(closeUp.getLocationKind(), 1);
  EXPECT_EQ(closeUp.getLocationInput()->elements, &closeUp.getElements());
  EXPECT_EQ(closeUp.getBounds().width, 0);
}

TEST(CloseUpLocation, opensOver200MsTellingTheListenerTwiceThenClosesOnce) {
  TestCloseUp closeUp;
  Listener listener;
  closeUp.setCloseUpListener(&listener);
  closeUp.getLocationInput()->listener = &listener;
  closeUp.onAttached();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"opened 12"}));
  EXPECT_TRUE(closeUp.isZooming());
  EXPECT_EQ(closeUp.getBounds().width, ApplicationConfig::getSingleton()->getWidth());

  MouseEvent press = at(300, 200);
  closeUp.onMouseDown(&press);
  EXPECT_EQ(listener.heard.size(), 1u) << "input is ignored while zooming";

  closeUp.update(100, nullptr);
  EXPECT_FLOAT_EQ(closeUp.getZoomFactor(), 0.5f);
  closeUp.update(100, nullptr);
  EXPECT_FLOAT_EQ(closeUp.getZoomFactor(), 1.0f);
  EXPECT_FALSE(closeUp.isZooming());
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"opened 12", "opened 12"}));
  EXPECT_EQ(closeUp.events, (std::vector<std::string>{"opening", "zoomedIn"}));

  closeUp.onMouseDown(&press);
  EXPECT_EQ(listener.heard.back(), "empty") << "open: presses reach the router";

  closeUp.startZoom(CloseUpLocation::ZOOM_OUT);
  closeUp.update(200, nullptr);
  EXPECT_FLOAT_EQ(closeUp.getZoomFactor(), 0.0f);
  EXPECT_EQ(listener.heard.back(), "closed 12");
  EXPECT_EQ(closeUp.getBounds().width, 0) << "closed: takes no more input";
  EXPECT_EQ(closeUp.events.back(), "zoomedOut");

  listener.heard.clear();
  closeUp.startZoom(CloseUpLocation::ZOOM_IN);
  closeUp.update(200, nullptr);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"opened 12"})) << "a later opening tells once";
}

TEST(CloseUpLocation, drawingGrowsFromTheCentre) {
  TestCloseUp closeUp;
  closeUp.setZoom(0.5f);
  RecordingGraphics g;
  closeUp.render(&g, nullptr);
  ASSERT_GE(g.calls.size(), 3u);
  EXPECT_EQ(g.calls[0], "translate 200 115");  // 100 + 0.5 * 0.5 * 400, 40 + 0.5 * 0.5 * 300
  EXPECT_EQ(g.calls[1], "pushMatrix");
  EXPECT_EQ(g.calls[2], "scale 0.5 0.5");
  EXPECT_EQ(g.calls.back(), "popMatrix");
}

TEST(CloseUpLocation, outsideTestUsesTheRectangleThePictureBoundsAndTransparency) {
  TestCloseUp closeUp;
  PictureTexture picture;
  struct Case {
    int x, y;
    bool outside;
    const char* what;
  } withoutPicture[] = {{99, 100, true, "left of the rectangle"},
                        {500, 100, true, "right edge"},
                        {150, 339, false, "inside"},
                        {150, 340, true, "bottom edge"}};
  for (const Case& c : withoutPicture) EXPECT_EQ(closeUp.isPointOutside(c.x, c.y), c.outside) << c.what;

  closeUp.setBackgroundTexture(&picture);
  Case withPicture[] = {{105, 45, true, "transparent pixel"},
                        {150, 60, false, "opaque pixel"},
                        {250, 60, true, "beyond the picture's width"},
                        {150, 200, true, "beyond the picture's height"}};
  for (const Case& c : withPicture) EXPECT_EQ(closeUp.isPointOutside(c.x, c.y), c.outside) << c.what;
  closeUp.setBackgroundTexture(nullptr);
}

TEST(CloseUpLocation, motionReportsCrossingTheEdgeOnce) {
  TestCloseUp closeUp;
  closeUp.setZoom(1.0f);
  MouseEvent inside = at(150, 100), outside = at(10, 10);
  closeUp.onMouseMove(&outside);
  closeUp.onMouseMove(&outside);
  closeUp.onMouseMove(&inside);
  EXPECT_EQ(closeUp.events, (std::vector<std::string>{"outside", "inside"}));
}

}  // namespace
