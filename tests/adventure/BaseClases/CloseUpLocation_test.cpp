/*
 * Drives a zooming close-up through opening, pointer input, drawing and closing, with pictures
 * built in memory. TestCloseUp fixes the rectangle and records the hooks it receives, Listener
 * records what the close-up and its input router announce, and RecordingGraphics turns drawing
 * into strings that can be compared. Some tests run the zoom through update; others set the zoom
 * factor directly, which skips the opening messages. Pointer events enter in the coordinates the
 * close-up itself is placed in and reach elements relative to its corner at 100, 40.
 */
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "ApplicationConfig.h"
#include "AssertCapture.h"
#include "BaseClases/ActiveElement.h"
#include "BaseClases/ActiveElementMouseHandler.h"
#include "BaseClases/CloseUpListener.h"
#include "BaseClases/CloseUpLocation.h"
#include "BaseClases/ElementMouseEvent.h"
#include "BaseClases/LocationInputListener.h"
#include "MouseEvent.h"
#include "BaseClases/ActiveElementRenderer.h"
#include "RecordingGraphics.h"
#include "ResourceManager.h"
#include "ScreenBase.h"
#include "SDLSurfaceImage.h"
#include "Texture.h"
#include "EmptyScreen.h"
#include "PictureTexture.h"

namespace {

// A picture in memory only: 100x50, opaque except a transparent 10x10 corner at the top left.
PictureTexture* cornerPicture() {
  // The surface is larger than the picture: only 100x50 pixels are painted, and the texture is
  // told that size separately. The caller has to take charge of the returned texture; the tests
  // hold it in a unique_ptr or hand it to a resource manager.
  SDLSurfaceImage* image = new SDLSurfaceImage(128, 64);
  for (int y = 0; y < 50; ++y) {
    // Alpha is 0 only where both coordinates are below 10, so pixel 5,5 is transparent and pixel
    // 50,20 is opaque. The outside tests rely on these two points.
    for (int x = 0; x < 100; ++x) image->setPixel(x, y, Color(9, 9, 9, (x < 10 && y < 10) ? 0 : 255));
  }
  return new PictureTexture(image, 100, 50);
}

// One object plays both listener roles, so a single list keeps the order between the close-up's
// messages and the router's. Entering and leaving elements is not recorded, which keeps hover
// changes out of the expected lists.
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
  // Id 12 is the number that appears in the expected "opened 12" and "closed 12". The rectangle
  // covers x 100 to 499 and y 40 to 339; changing it shifts nearly all the numbers in the tests
  // below.
  TestCloseUp() : CloseUpLocation(12, nullptr) {
    x_ = 100;
    y_ = 40;
    width_ = 400;
    height_ = 300;
  }
  // Jumps straight to a zoom state without startZoom, so no hook or listener message comes from
  // it. A factor of 1 makes the close-up behave as open.
  void setZoom(float zoom) { zoomFactor_ = zoom; }
  // Has to be called before the close-up is added to a screen, because adding it is what looks the
  // picture up. The path ends in a slash since the two parts together form the texture's full
  // name.
  void setPicture(const std::string& path, const std::string& fileName) {
    path_ = path;
    imageFileName_ = fileName;
  }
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
  // This close-up was never attached or zoomed, so its bounds have width 0 although its rectangle
  // is 400 wide. The router must point at the close-up's own element list, not at a copy, or
  // elements added later would be missed.
  TestCloseUp closeUp;
  EXPECT_EQ(closeUp.getLocationKind(), 1);
  EXPECT_EQ(closeUp.getLocationInput()->elements, &closeUp.getElements());
  EXPECT_EQ(closeUp.getBounds().width, 0);
}

TEST(CloseUpLocation, opensOver200MsTellingTheListenerTwiceThenClosesOnce) {
  TestCloseUp closeUp;
  Listener listener;
  // Both listeners must be in place before onAttached, since that call already sends the first
  // "opened 12".
  closeUp.setCloseUpListener(&listener);
  closeUp.getLocationInput()->listener = &listener;
  closeUp.onAttached();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"opened 12"}));
  EXPECT_TRUE(closeUp.isZooming());
  // From the moment of attaching, the bounds are as wide as the configured application, not 400
  // like the rectangle.
  EXPECT_EQ(closeUp.getBounds().width, ApplicationConfig::getSingleton()->getWidth());

  // The point lies inside the rectangle, so only the running zoom can explain why the press is
  // dropped.
  MouseEvent press = at(300, 200);
  closeUp.onMouseDown(&press);
  EXPECT_EQ(listener.heard.size(), 1u) << "input is ignored while zooming";

  // A full zoom takes 200 ms, so 100 ms moves the factor by 0.5 and the second step lands on 1.0,
  // which ends the zoom and sends the second "opened 12".
  closeUp.update(100, nullptr);
  EXPECT_FLOAT_EQ(closeUp.getZoomFactor(), 0.5f);
  closeUp.update(100, nullptr);
  EXPECT_FLOAT_EQ(closeUp.getZoomFactor(), 1.0f);
  EXPECT_FALSE(closeUp.isZooming());
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"opened 12", "opened 12"}));
  // The hooks fire once each, even though the listener heard about this first opening twice.
  EXPECT_EQ(closeUp.events, (std::vector<std::string>{"opening", "zoomedIn"}));

  // The same event that was dropped during the zoom now gets through. The close-up has no
  // elements, so the router reports empty space.
  closeUp.onMouseDown(&press);
  EXPECT_EQ(listener.heard.back(), "empty") << "open: presses reach the router";

  closeUp.startZoom(CloseUpLocation::ZOOM_OUT);
  closeUp.update(200, nullptr);
  EXPECT_FLOAT_EQ(closeUp.getZoomFactor(), 0.0f);
  EXPECT_EQ(listener.heard.back(), "closed 12");
  EXPECT_EQ(closeUp.getBounds().width, 0) << "closed: takes no more input";
  EXPECT_EQ(closeUp.events.back(), "zoomedOut");

  // Reopening goes through startZoom without onAttached, so the early message is absent and just
  // the one at full size remains. A single 200 ms step covers the whole zoom.
  listener.heard.clear();
  closeUp.startZoom(CloseUpLocation::ZOOM_IN);
  closeUp.update(200, nullptr);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"opened 12"})) << "a later opening tells once";
}

TEST(CloseUpLocation, drawingGrowsFromTheCentre) {
  TestCloseUp closeUp;
  // At factor 0.5 the drawing is 200x150 and starts at 200, 115, so it ends at 400, 265. Its
  // centre is 300, 190, the same as that of the full rectangle, which is what keeps the growth
  // centred.
  closeUp.setZoom(0.5f);
  RecordingGraphics g;
  closeUp.render(&g, nullptr);
  // Stops the test here if too little was drawn, because the lines below index into the list.
  ASSERT_GE(g.calls.size(), 3u);
  EXPECT_EQ(g.calls[0], "translate 200 115");  // 100 + 0.5 * 0.5 * 400, 40 + 0.5 * 0.5 * 300
  EXPECT_EQ(g.calls[1], "pushMatrix");
  EXPECT_EQ(g.calls[2], "scale 0.5 0.5");
  EXPECT_EQ(g.calls.back(), "popMatrix");
}

TEST(CloseUpLocation, outsideTestUsesTheRectangleThePictureBoundsAndTransparency) {
  TestCloseUp closeUp;
  std::unique_ptr<PictureTexture> owned(cornerPicture());
  PictureTexture& picture = *owned;
  struct Case {
    int x, y;
    bool outside;
    // The far edges are exclusive: 100 + 400 makes x 500 the first column outside, and 40 + 300
    // makes y 340 the first row outside, while 339 is still in.
    const char* what;
  } withoutPicture[] = {{99, 100, true, "left of the rectangle"},
                        {500, 100, true, "right edge"},
                        {150, 339, false, "inside"},
                        {150, 340, true, "bottom edge"}};
  for (const Case& c : withoutPicture) EXPECT_EQ(closeUp.isPointOutside(c.x, c.y), c.outside) << c.what;

  closeUp.setBackgroundTexture(&picture);
  // The corner is subtracted before the picture is asked: 105,45 becomes pixel 5,5 and 150,60
  // becomes 50,20. The last two become 150,20 and 50,160, past the 100x50 picture, and count as
  // outside although the 400x300 rectangle contains them.
  Case withPicture[] = {{105, 45, true, "transparent pixel"},
                        {150, 60, false, "opaque pixel"},
                        {250, 60, true, "beyond the picture's width"},
                        {150, 200, true, "beyond the picture's height"}};
  for (const Case& c : withPicture) EXPECT_EQ(closeUp.isPointOutside(c.x, c.y), c.outside) << c.what;

  // A texture that lost its in-memory image counts as no picture, and nothing is reported.
  std::unique_ptr<PictureTexture> ownedImageless(cornerPicture());
  PictureTexture& imageless = *ownedImageless;
  imageless.dropImage();
  closeUp.setBackgroundTexture(&imageless);
  AssertCapture reports;
  // This point was outside while the picture's transparent corner decided. Without an image the
  // rectangle alone decides, and it contains the point.
  EXPECT_FALSE(closeUp.isPointOutside(105, 45));
  EXPECT_EQ(reports.count(), 0);
  // The textures are declared after the close-up and so are destroyed before it. Detaching here
  // keeps the close-up from holding a pointer to a deleted texture.
  closeUp.setBackgroundTexture(nullptr);
}

TEST(CloseUpLocation, motionReportsCrossingTheEdgeOnce) {
  TestCloseUp closeUp;
  closeUp.setZoom(1.0f);
  // The first point is inside the rectangle and the second is above and left of it. A fresh
  // close-up counts the pointer as inside, so the first outside move is a crossing, the second is
  // silent, and the return is a crossing again.
  MouseEvent inside = at(150, 100), outside = at(10, 10);
  closeUp.onMouseMove(&outside);
  closeUp.onMouseMove(&outside);
  closeUp.onMouseMove(&inside);
  EXPECT_EQ(closeUp.events, (std::vector<std::string>{"outside", "inside"}));
}

// A 20 x 20 square placed in location coordinates; it writes down its presses and releases.
class Square : public ActiveElement {
 public:
  Square(int id, int x, int y, std::vector<std::string>* log) : log_(log) {
    id_ = id;
    x_ = x;
    y_ = y;
    // Both flags are set by hand because these squares are never read from XML.
    enabled_ = true;
    visible_ = true;
  }
  void save(Buffer&) override {}
  void load(Buffer&) override {}
  void initFromXml(TiXmlElement*) override {}
  // Half-open on both axes: a square at 10 is hit from 10 to 29 and missed at 30.
  bool hitTest(const int& x, const int& y) override { return x >= x_ && x < x_ + 20 && y >= y_ && y < y_ + 20; }
  void onMouseDown(ElementMouseEvent* e) override {
    log_->push_back("down " + std::to_string(e->event->x) + "," + std::to_string(e->event->y));
  }
  void onMouseUp(ElementMouseEvent* e) override {
    log_->push_back("up " + std::to_string(e->event->x) + "," + std::to_string(e->event->y));
  }
  void show(bool visible) { visible_ = visible; }

 private:
  std::vector<std::string>* log_;
};

// Drawing is noted in the same list as the graphics calls, so a test can see between which
// translations an element was drawn. Updates go to the separate log instead.
class NoteRenderer : public ActiveElementRenderer {
 public:
  NoteRenderer(ActiveElement* element, std::vector<std::string>* log) : ActiveElementRenderer(element), log_(log) {}
  // The cast is unchecked, so a test using this renderer must pass a RecordingGraphics to render.
  void render(Graphics* g) override { static_cast<RecordingGraphics*>(g)->calls.push_back("element " + id()); }
  void update(int ms) override { log_->push_back("update " + id() + " " + std::to_string(ms)); }
  void init(AdventureScreenBase*, const std::string&) override {}

 private:
  std::string id() const { return std::to_string(element_->getId()); }
  std::vector<std::string>* log_;
};

TEST(CloseUpLocation, pressAndReleaseWhileOpenReachElementsInLocationCoordinates) {
  TestCloseUp closeUp;  // at 100, 40
  std::vector<std::string> log;
  closeUp.getElements().push_back(new Square(1, 10, 10, &log));
  Listener listener;
  closeUp.getLocationInput()->listener = &listener;
  closeUp.setZoom(1.0f);

  // 115,55 less the corner 100,40 gives 15,15, which is on the square. The second point is 15,15
  // before that subtraction, so it would hit the square if the offset were forgotten.
  MouseEvent onSquare = at(115, 55), offSquare = at(15, 15);
  closeUp.onMouseDown(&onSquare);
  closeUp.onMouseUp(&onSquare);
  EXPECT_EQ(log, (std::vector<std::string>{"down 15,15", "up 15,15"}));
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"clicked"}));

  // No move event is sent between the two presses, so the router's remembered element is cleared
  // by hand.
  closeUp.getLocationInput()->hovered = nullptr;
  closeUp.onMouseDown(&offSquare);  // location point -85, -25
  EXPECT_EQ(listener.heard.back(), "empty");
  EXPECT_EQ(onSquare.x, 115) << "the widget's own event is left as it was";
}

TEST(CloseUpLocation, drawsVisibleElementsAtTheirPlaceAndUpdatesEveryRenderer) {
  TestCloseUp closeUp;
  std::vector<std::string> log;
  Square* shown = new Square(1, 10, 20, &log);
  Square* hidden = new Square(2, 30, 40, &log);
  hidden->show(false);
  closeUp.getElements().push_back(shown);
  closeUp.getElements().push_back(hidden);
  shown->setRenderer(new NoteRenderer(shown, &log));
  hidden->setRenderer(new NoteRenderer(hidden, &log));
  closeUp.setZoom(1.0f);

  RecordingGraphics g;
  closeUp.render(&g, nullptr);
  // Each element gets its own matrix and a pair of opposite translations. The hidden square still
  // gets that pair, but no "element 2" appears between them.
  EXPECT_EQ(g.calls, (std::vector<std::string>{"translate 100 40", "pushMatrix", "scale 1 1", "pushMatrix",
                                               "translate 10 20", "element 1", "translate -10 -20", "popMatrix",
                                               "pushMatrix", "translate 30 40", "translate -30 -40", "popMatrix",
                                               "popMatrix"}));
  closeUp.update(16, nullptr);
  // Visibility limits drawing only: the hidden square's renderer receives the 16 ms as well.
  EXPECT_EQ(log, (std::vector<std::string>{"update 1 16", "update 2 16"}));
}

TEST(CloseUpLocation, aMissingPictureLeavesTheOutsideTestToTheRectangle) {
  EmptyScreen screen;
  TestCloseUp* missing = new TestCloseUp();
  missing->setPicture("tests/data/content/Images/", "no-such-close-up.png");
  // Adding the widget triggers the search for the picture. When it fails the texture stays null,
  // and the rectangle answers for the points below.
  screen.addWidget(missing);
  EXPECT_EQ(missing->getBackgroundTexture(), nullptr);
  EXPECT_FALSE(missing->isPointOutside(150, 100)) << "inside the rectangle";
  EXPECT_TRUE(missing->isPointOutside(50, 100));

  // A picture already registered under the full path is reused, not loaded again.
  PictureTexture* picture = cornerPicture();
  // The key must equal the close-up's path and file name joined together, and it must be
  // registered before the widget is added.
  screen.getResourceManager()->addTexture("tests/data/content/Images/room.png", picture);
  TestCloseUp* known = new TestCloseUp();
  known->setPicture("tests/data/content/Images/", "room.png");
  screen.addWidget(known);
  EXPECT_EQ(known->getBackgroundTexture(), picture);
  // The point is inside the rectangle, so an outside answer can only come from the reused picture.
  EXPECT_TRUE(known->isPointOutside(105, 45)) << "transparent corner of the picture";
}

}  // namespace
