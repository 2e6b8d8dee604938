/*
 * Drives buttons, check boxes, sliders and image widgets with made-up mouse events and time steps,
 * then compares listener reports, colours and recorded draw calls with exact values. Some tests go
 * through the screen and its widget manager, which covers routing, attachment and layers; others
 * call a control's handlers directly, where a null screen is enough. Fades advance only through
 * the milliseconds passed to update, so no test depends on real time. Textures are told apart by
 * address, which is why the fixture keeps one object per picture. Widgets added to the screen are
 * not deleted by the tests.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EmptyScreen.h"
#include "FakeGameApp.h"
#include "FixedWidthFont.h"
#include "InputEvents.h"
#include "PictureTexture.h"
#include "RecordingGraphics.h"
#include "ResourceManager.h"
#include "Widgets/Button.h"
#include "Widgets/ButtonListener.h"
#include "Widgets/CheckBox.h"
#include "Widgets/CheckBoxListener.h"
#include "Widgets/ImageWidget.h"
#include "Widgets/Slider.h"
#include "Widgets/SliderListener.h"
#include "Widgets/WidgetManager.h"


namespace {

const char* kButtonPicture = "tests/data/controls/button.png";  // 100 x 40, 10-pixel transparent corners
const char* kBoxPicture = "tests/data/controls/box.png";        // 20 x 20, opaque

// Button and check box events share one text log, so their order can be compared. Slider values
// stay floats, in separate lists for moves and releases, so they can be compared with a tolerance.
struct Recorder : kge::ButtonListener, kge::CheckBoxListener, kge::SliderListener {
  void onButton(int id, int event) override { log.push_back("button " + std::to_string(id) + ":" + std::to_string(event)); }
  void onCheckBox(int id, bool checked) override {
    log.push_back("box " + std::to_string(id) + ":" + (checked ? "on" : "off"));
  }
  void onSliderMoved(int id, float value) override {
    (void)id;
    moved.push_back(value);
  }
  void onSliderReleased(int id, float value) override {
    (void)id;
    released.push_back(value);
  }
  std::vector<std::string> log;
  std::vector<float> moved;
  std::vector<float> released;
};

// Covers the whole screen under the controls and logs what reaches it.
class Backdrop : public Widget {
 public:
  // Writes to the same log as the controls, which makes the order of events between two widgets
  // visible.
  explicit Backdrop(std::vector<std::string>* log) : log_(log) { setBounds(Rect(0, 0, 1024, 768)); }
  void onMouseDown(MouseEvent*) override { log_->push_back("backdrop down"); }
  void onMouseUp(MouseEvent*) override { log_->push_back("backdrop up"); }
  void onMouseEnter() override { log_->push_back("backdrop enter"); }
  void onMouseLeave() override { log_->push_back("backdrop leave"); }

 private:
  std::vector<std::string>* log_;
};

class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() : screen_(new EmptyScreen(&app_)) {}
  // The destructor body runs before the members are destroyed, so the widgets' screen goes while
  // the textures, the recorder and the app still exist.
  ~ControlsTest() override { delete screen_; }

  void step(int ms) {
    screen_->update(ms);
  }

  FakeGameApp app_;
  EmptyScreen* screen_;
  PictureTexture buttonPicture_{kButtonPicture};
  PictureTexture boxPicture_{kBoxPicture};
  Recorder recorder_;
};

}  // namespace

// The number after the colon is the button event: 0 press, 1 release, 2 pointer enters, 3 pointer
// leaves.
TEST_F(ControlsTest, buttonEventTableThroughTheWidgetManager) {
  Backdrop* backdrop = new Backdrop(&recorder_.log);
  // The button keeps its default z and still gets the events where the two overlap, so z 1 puts
  // the backdrop underneath although it was added first.
  backdrop->setZ(1);
  screen_->addWidget(backdrop);
  auto* button = new kge::Button(&recorder_, 9, &buttonPicture_, &buttonPicture_, "", nullptr, Color());
  button->setPosition(100, 100);
  screen_->addWidget(button);

  struct Step {
    const char* name;
    MouseEvent event;
    std::vector<std::string> expected;
  };
  // The steps form one continuous story: hover and press state carry over from row to row, so they
  // can't be reordered. In the last two rows the button holds the pointer from its press: the
  // backdrop gets no enter event during the drag and no release, even though the pointer is over
  // it.
  const std::vector<Step> steps = {
      {"pointer enters", mouseMove(150, 120), {"button 9:2"}},
      {"press", mouseDown(150, 120), {"button 9:0"}},
      {"release", mouseUp(150, 120), {"button 9:1"}},
      {"transparent corner is not the button", mouseMove(101, 101), {"button 9:3", "backdrop enter"}},
      {"press on the corner reaches the widget below", mouseDown(101, 101), {"backdrop down"}},
      {"release there too", mouseUp(101, 101), {"backdrop up"}},
      {"back over the picture", mouseMove(150, 120), {"backdrop leave", "button 9:2"}},
      {"press again", mouseDown(150, 120), {"button 9:0"}},
      {"drag off with the button held", mouseMove(400, 400, MouseEvent::BUTTON_LEFT), {"button 9:3"}},
      {"release over another widget still reports", mouseUp(400, 400), {"button 9:1"}},
  };
  // Clearing the log per step ties each expectation to one event, and an unexpected extra report
  // fails at the step that caused it.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    recorder_.log.clear();
    screen_->send(s.event);
    EXPECT_EQ(s.expected, recorder_.log);
  }
}

// The over picture here is the opaque box, so a rejected corner can only come from the normal
// picture's alpha. At (100, 100) the 100 x 40 picture covers x 100 to 199 and y 100 to 139, which
// makes x 200 the first column outside.
TEST_F(ControlsTest, buttonHitTestReadsTheNormalPicturesAlpha) {
  kge::Button button(&recorder_, 1, &buttonPicture_, &boxPicture_, "", nullptr, Color());
  button.setPosition(100, 100);
  EXPECT_EQ(100, button.getBounds().width);
  EXPECT_EQ(40, button.getBounds().height);
  EXPECT_FALSE(button.contains(100, 100));  // corner
  EXPECT_FALSE(button.contains(199, 139));  // corner
  EXPECT_TRUE(button.contains(150, 120));
  EXPECT_TRUE(button.contains(100, 120));   // left edge, middle
  EXPECT_FALSE(button.contains(200, 120));  // outside
}

TEST_F(ControlsTest, buttonFadesInOnlyOnceAttached) {
  auto* button = new kge::Button(&recorder_, 1, &buttonPicture_, &buttonPicture_, "ok", nullptr, Color(10, 20, 30, 200));
  // Time that passes before the button is attached must not count, or it would appear already
  // faded in.
  button->update(1000, screen_);
  EXPECT_EQ(0, button->getCurrentColor().a);
  screen_->addWidget(button);
  step(250);
  // Halfway through the 500 ms fade the alpha is 255 * 250 / 500 = 127.5, cut to 127. The label
  // scales its own alpha the same way: 200 / 2 = 100.
  EXPECT_EQ(127, button->getCurrentColor().a);
  EXPECT_EQ(100, button->getLabelDrawColor().a);
  step(250);
  EXPECT_EQ(255, button->getCurrentColor().a);
  EXPECT_EQ(200, button->getLabelDrawColor().a);
  EXPECT_EQ(Color(10, 20, 30, 200), button->getLabelDrawColor());
}

TEST_F(ControlsTest, controlAttachedAgainOrDisabledBeforehandFadesInFromTransparent) {
  auto* button = new kge::Button(&recorder_, 1, &buttonPicture_, &buttonPicture_, "", nullptr, Color());
  button->setEnabled(false);  // grey and opaque before it is shown
  screen_->addWidget(button);
  // Disabling made the button opaque, but attaching resets the alpha to 0. The fade then changes
  // only the alpha, so it ends on the disabled grey.
  EXPECT_EQ(0, button->getCurrentColor().a);
  step(250);
  EXPECT_EQ(127, button->getCurrentColor().a);
  step(250);
  EXPECT_EQ(Color(128, 128, 128, 255), button->getCurrentColor());

  // Removing a widget does not delete it, so the same pointer can be added again. The second
  // attachment restarts the fade from 0 instead of keeping the finished one.
  screen_->getWidgetManager()->removeWidget(button);
  screen_->getWidgetManager()->addWidget(button);
  step(250);
  EXPECT_EQ(127, button->getCurrentColor().a);
  step(250);
  EXPECT_EQ(255, button->getCurrentColor().a);
}

// A duration of 0 does not mean an instant appearance: no fade runs, and the alpha keeps the 0 it
// got on attachment however much time passes.
TEST_F(ControlsTest, buttonWithZeroEntryFadeStaysInvisible) {
  auto* button = new kge::Button(&recorder_, 1, &buttonPicture_, &buttonPicture_, "", nullptr, Color());
  button->setEntryFadeDuration(0);
  screen_->addWidget(button);
  step(600);
  EXPECT_EQ(0, button->getCurrentColor().a);
}

// Each change of direction starts a new 300 ms fade from the current alpha, not from 0 or 255.
// After 150 ms in, the alpha is 127; 150 ms of fading out halves that to 63, and the next 150 ms
// bring it to 0.
TEST_F(ControlsTest, overTextureFadesWithThePointerFromWhereItWas) {
  kge::Button button(&recorder_, 1, &buttonPicture_, &boxPicture_, "", nullptr, Color());
  button.onMouseEnter();
  EXPECT_TRUE(button.isHovered());
  button.update(150, nullptr);
  EXPECT_EQ(127, button.getOverColor().a);
  button.onMouseLeave();
  button.update(150, nullptr);
  EXPECT_EQ(63, button.getOverColor().a);
  button.update(150, nullptr);
  EXPECT_EQ(0, button.getOverColor().a);
  button.onMouseEnter();
  button.update(300, nullptr);
  EXPECT_EQ(255, button.getOverColor().a);
}

TEST_F(ControlsTest, disabledButtonIsDrawnGreyAndOpaque) {
  FixedWidthFont font;
  kge::Button button(&recorder_, 1, &buttonPicture_, &boxPicture_, "ok", &font, Color(255, 255, 255, 255));
  button.setEnabled(false);
  RecordingGraphics canvas;
  button.render(&canvas, nullptr);
  // The main picture and the over picture are both drawn even when the pointer was never on the
  // button. The label goes to the font's own list and is not counted here.
  ASSERT_EQ(2u, canvas.draws.size());
  EXPECT_EQ(Color(128, 128, 128, 255), canvas.draws[0].color);
  EXPECT_EQ(&boxPicture_, canvas.draws[1].texture);
  ASSERT_EQ(1u, font.drawn.size());
  EXPECT_EQ(Color(128, 128, 128, 255), font.drawn[0].color);
  button.setEnabled(true);
  // Enabling restores full white at once, without another fade.
  EXPECT_EQ(Color(255, 255, 255, 255), button.getCurrentColor());
}

TEST_F(ControlsTest, buttonLabelIsCentredInItsRectangle) {
  FixedWidthFont font(10, 20);
  kge::Button button(&recorder_, 1, &buttonPicture_, &buttonPicture_, "ok", &font, Color());
  RecordingGraphics canvas;
  button.render(&canvas, nullptr);
  ASSERT_EQ(1u, font.drawn.size());
  // Two characters of 10 pixels make the text 20 wide, so x is 40 and y is 10. The button was not
  // positioned, and the label is centred in its whole 100 x 40 area.
  EXPECT_EQ((100 - 20) / 2, font.drawn[0].x);
  EXPECT_EQ((40 - 20) / 2, font.drawn[0].y);
}

// A missing texture is allowed: the button gets an empty rectangle, which contains no point, not
// even its own origin.
TEST_F(ControlsTest, buttonWithoutTextureHasNoSizeAndDrawsNothing) {
  kge::Button button(&recorder_, 1, nullptr, nullptr, "ok", nullptr, Color());
  EXPECT_EQ(0, button.getBounds().width);
  EXPECT_EQ(0, button.getBounds().height);
  EXPECT_FALSE(button.contains(0, 0));
  RecordingGraphics canvas;
  button.render(&canvas, nullptr);
  EXPECT_TRUE(canvas.draws.empty());
}

// Layer 5 is added first and has the smaller z, and the plain image has the largest, so neither
// the order of adding nor z can explain the expected order. Only the layer can.
TEST_F(ControlsTest, overlayLayersDrawAfterTheMainPassInLayerOrderAtTheirDepth) {
  auto* high = new kge::Button(&recorder_, 5, &buttonPicture_, &buttonPicture_, "", nullptr, Color());
  high->setOverlayLayer(5);
  high->setZ(1);
  auto* low = new kge::Button(&recorder_, 1, &boxPicture_, &boxPicture_, "", nullptr, Color());
  low->setOverlayLayer(1);
  low->setZ(2);
  PictureTexture plainPicture(kBoxPicture);
  auto* plain = new ImageWidget(&plainPicture, 0, 0, false, 0);
  plain->setZ(50);
  screen_->addWidget(high);
  screen_->addWidget(low);
  screen_->addWidget(plain);
  RecordingGraphics canvas;
  screen_->getWidgetManager()->render(&canvas, screen_);
  // The image draws once and each button twice, main and over picture: index 0 is the image, 1 and
  // 2 are layer 1, 3 and 4 are layer 5.
  ASSERT_EQ(5u, canvas.draws.size());
  EXPECT_EQ(&plainPicture, canvas.draws[0].texture);
  EXPECT_EQ(0, canvas.draws[0].depth);
  EXPECT_EQ(&boxPicture_, canvas.draws[1].texture);
  EXPECT_EQ(1, canvas.draws[1].depth);
  EXPECT_EQ(&buttonPicture_, canvas.draws[3].texture);
  EXPECT_EQ(5, canvas.draws[3].depth);
  // Each layer raises the depth to its own number, so it has to be put back or later drawing would
  // inherit depth 5.
  EXPECT_EQ(0, canvas.getDepth());
}

TEST_F(ControlsTest, buttonFromXmlReadsItsAttributesAndLabel) {
  ResourceManager resources;
  resources.addTexture("tests/data/controls/button.png", new PictureTexture(kButtonPicture));
  resources.addTexture("tests/data/controls/box.png", new PictureTexture(kBoxPicture));
  FixedWidthFont* font = new FixedWidthFont();
  // The font is registered with the app's resource manager, not with the local one passed to
  // initFromXml, and the label still finds it. Textures come from the local one, under the path
  // prefix plus the file name.
  app_.getResourceManager()->addFont("fixed", font);
  TiXmlDocument doc;
  doc.Parse(
      "<Button id='4' layer='2' x='10' y='20' entryFadeDuration='100' overTextureFadeDuration='50'>"
      "<Texture normal='button.png' over='box.png'/>"
      "<Label name='TEST_YES' fontName='fixed' rect='Rect(1,2,30,40)' verticalAlign='3' horizontalAlign='1'"
      " color='Color(1,2,3,4)' disabledColor='Color(5,6,7,8)'/></Button>");
  // The caller owns the returned button. It is declared after the resources, so it is destroyed
  // before the textures it points to.
  std::unique_ptr<kge::Button> button(
      kge::Button::initFromXml(&recorder_, doc.RootElement(), &resources, "tests/data/controls/"));
  ASSERT_TRUE(button);
  EXPECT_EQ(4, button->getId());
  EXPECT_EQ(2, button->getOverlayLayer());
  EXPECT_EQ(10, button->getBounds().x);
  EXPECT_EQ(20, button->getBounds().y);
  EXPECT_EQ(100, button->getEntryFadeDuration());
  EXPECT_EQ(50, button->getOverFadeDuration());
  EXPECT_EQ(resources.getTexture("tests/data/controls/button.png"), button->getNormalTexture());
  EXPECT_EQ(resources.getTexture("tests/data/controls/box.png"), button->getOverTexture());
  // The label's name is a key into the text table, not the text shown.
  EXPECT_EQ("Yes", button->getLabelText());
  EXPECT_EQ(font, button->getFont());
  EXPECT_EQ(1, button->getLabelRect().x);
  EXPECT_EQ(30, button->getLabelRect().width);
  EXPECT_EQ(1, button->getLabelHorizontalAlignment());
  EXPECT_EQ(3, button->getLabelVerticalAlignment());
  button->setEnabled(false);
  // An explicit disabledColor replaces the usual grey, and its alpha of 8 is used as given.
  EXPECT_EQ(Color(5, 6, 7, 8), button->getLabelDrawColor());
  button->setEnabled(true);
  EXPECT_EQ(Color(1, 2, 3, 4), button->getLabelDrawColor());
}

TEST_F(ControlsTest, buttonFromXmlDefaultsAndRequiredTexture) {
  ResourceManager resources;
  resources.addTexture("button.png", new PictureTexture(kButtonPicture));
  TiXmlDocument doc;
  doc.Parse("<Root><Button><Texture normal='button.png' over='button.png'/><Label name='TEST_YES'/></Button>"
            "<Button id='3'/></Root>");
  TiXmlElement* first = doc.RootElement()->FirstChildElement("Button");
  std::unique_ptr<kge::Button> button(kge::Button::initFromXml(&recorder_, first, &resources, ""));
  ASSERT_TRUE(button);
  // Values for attributes left out: id -1, layer 0, an entry fade of 500 ms and an over fade of
  // 300 ms.
  EXPECT_EQ(-1, button->getId());
  EXPECT_EQ(0, button->getOverlayLayer());
  EXPECT_EQ(500, button->getEntryFadeDuration());
  EXPECT_EQ(300, button->getOverFadeDuration());
  EXPECT_EQ(button->getNormalTexture(), button->getOverTexture());
  EXPECT_EQ("", button->getLabelText());  // no font name: no label
  EXPECT_EQ(nullptr, button->getFont());
  EXPECT_EQ(100, button->getLabelRect().width);  // the whole button
  // Both attributes name the same file, so the second lookup returns the texture already held
  // instead of adding one.
  EXPECT_EQ(1, resources.getTextureCount());

  // A button element without a Texture child gives null rather than a button with no size.
  EXPECT_EQ(nullptr, kge::Button::initFromXml(&recorder_, first->NextSiblingElement(), &resources, ""));
}

// The press toggles and the release does nothing: the first press reports on, the second off. The
// press on the transparent corner misses, so it adds no third entry.
TEST_F(ControlsTest, checkBoxTogglesOnEveryPressAndReportsTheNewState) {
  auto* box = new kge::CheckBox(&recorder_, 6, &buttonPicture_, &boxPicture_, false);
  box->setPosition(100, 100);
  screen_->addWidget(box);
  screen_->send(mouseDown(150, 120));
  screen_->send(mouseUp(150, 120));
  screen_->send(mouseDown(150, 120));
  screen_->send(mouseDown(101, 101));  // transparent corner
  const std::vector<std::string> expected = {"box 6:on", "box 6:off"};
  EXPECT_EQ(expected, recorder_.log);
  // Setting the state from code changes it silently. Only presses reach the listener.
  box->setChecked(true);
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(expected, recorder_.log);
}

TEST_F(ControlsTest, checkBoxDrawsTheCheckedPictureOnlyWhenChecked) {
  kge::CheckBox box(&recorder_, 1, &buttonPicture_, &boxPicture_, false);
  RecordingGraphics canvas;
  box.render(&canvas, nullptr);
  EXPECT_EQ(1u, canvas.draws.size());
  box.setChecked(true);
  // Attaching starts the fade and 500 ms complete it. Without these two calls the check mark would
  // not have reached the alpha of 255 expected below.
  box.onAttached();
  box.update(500, nullptr);
  // Draws accumulate on the canvas, so the first render has to be dropped before counting the
  // second.
  canvas.reset();
  box.render(&canvas, nullptr);
  ASSERT_EQ(2u, canvas.draws.size());
  EXPECT_EQ(&boxPicture_, canvas.draws[1].texture);
  EXPECT_EQ(255, canvas.draws[1].color.a);
  box.setEnabled(false);
  EXPECT_EQ(Color(128, 128, 128, 255), box.getCheckedColor());
}

TEST_F(ControlsTest, checkBoxFromXmlStartsUnchecked) {
  ResourceManager resources;
  resources.addTexture("a/box.png", new PictureTexture(kBoxPicture));
  resources.addTexture("a/button.png", new PictureTexture(kButtonPicture));
  TiXmlDocument doc;
  doc.Parse("<Checkbox id='2' layer='3' x='5' y='6' entryFadeDuration='7'>"
            "<Texture normal='box.png' checked='button.png'/></Checkbox>");
  std::unique_ptr<kge::CheckBox> box(kge::CheckBox::initFromXml(&recorder_, doc.RootElement(), &resources, "a/"));
  ASSERT_TRUE(box);
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(2, box->getId());
  EXPECT_EQ(3, box->getOverlayLayer());
  EXPECT_EQ(7, box->getEntryFadeDuration());
  EXPECT_EQ(5, box->getBounds().x);
  // The size comes from the normal picture, 20 wide, and not from the 100-wide checked one.
  EXPECT_EQ(20, box->getBounds().width);
  EXPECT_EQ(resources.getTexture("a/button.png"), box->getCheckedTexture());
  TiXmlDocument bare;
  bare.Parse("<Checkbox id='2'/>");
  // As with buttons, a missing Texture child gives null.
  EXPECT_EQ(nullptr, kge::CheckBox::initFromXml(&recorder_, bare.RootElement(), &resources, "a/"));
}

// The value is the pointer's x minus the slider's x minus half the thumb, clamped to 0..200 and
// divided by 200. These tests call the slider directly and never add it to the screen.
class SliderTest : public ControlsTest {
 protected:
  // Thumb 20 wide, slider at x 100, maximum 200.
  kge::Slider slider_{&recorder_, 3, &buttonPicture_, &buttonPicture_, &boxPicture_, 0.0f, 200.0f};
  void SetUp() override { slider_.setPosition(100, 0); }
};

TEST_F(SliderTest, valueMapsThePointerToTheThumbCentreBetweenTheStops) {
  struct Case {
    const char* name;
    MouseEvent event;
    float expectedValue;
  };
  // Pointer x 210 gives 210 - 100 - 10 = 100, and 100 / 200 = 0.5; x 160 gives 50 / 200 = 0.25.
  // The press at x 100 gives -10, which clamps to 0, and x 400 gives 290, which clamps to 200. The
  // press has to come first because the moves count only during a drag.
  const std::vector<Case> cases = {
      {"press at the left edge", mouseDown(100, 5), 0.0f},
      {"left of the slider clamps to 0", mouseMove(20, 5, MouseEvent::BUTTON_LEFT), 0.0f},
      {"thumb centre at 110 + 100", mouseMove(210, 5, MouseEvent::BUTTON_LEFT), 0.5f},
      {"far right clamps to 1", mouseMove(400, 5, MouseEvent::BUTTON_LEFT), 1.0f},
      {"quarter", mouseMove(160, 5, MouseEvent::BUTTON_LEFT), 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The handlers take a non-const pointer, so each gets a copy of the table's event.
    MouseEvent event = c.event;
    if (event.type == MouseEvent::MOUSE_DOWN) {
      slider_.onMouseDown(&event);
    } else {
      slider_.onMouseMove(&event);
    }
    ASSERT_FALSE(recorder_.moved.empty());
    EXPECT_FLOAT_EQ(c.expectedValue, recorder_.moved.back());
    EXPECT_FLOAT_EQ(c.expectedValue, slider_.getValue());
  }
  MouseEvent release = mouseUp(160, 5);
  slider_.onMouseUp(&release);
  ASSERT_EQ(1u, recorder_.released.size());
  EXPECT_FLOAT_EQ(0.25f, recorder_.released[0]);
  EXPECT_FALSE(slider_.isDragging());
}

// The left button is reported as held, but it was pressed somewhere else. Only a press on the
// slider itself starts a drag.
TEST_F(SliderTest, motionWithoutThePressDoesNotMoveTheThumb) {
  MouseEvent hover = mouseMove(250, 5, MouseEvent::BUTTON_LEFT);
  slider_.onMouseMove(&hover);
  EXPECT_TRUE(recorder_.moved.empty());
  EXPECT_FLOAT_EQ(0.0f, slider_.getThumbPosition());
}

TEST_F(SliderTest, motionWithoutTheLeftButtonEndsALostDrag) {
  MouseEvent press = mouseDown(210, 5);
  slider_.onMouseDown(&press);
  // The release happened outside the window and never arrived.
  MouseEvent loose = mouseMove(300, 5, 0);
  slider_.onMouseMove(&loose);
  EXPECT_FALSE(slider_.isDragging());
  // The motion that ends the drag does not move the thumb: x 300 would have given 190 / 200 =
  // 0.95, but the value from the press is kept and is the one reported as released.
  EXPECT_FLOAT_EQ(0.5f, slider_.getValue());
  ASSERT_EQ(1u, recorder_.released.size());
  EXPECT_FLOAT_EQ(0.5f, recorder_.released[0]);
  MouseEvent later = mouseMove(400, 5, MouseEvent::BUTTON_LEFT);
  slider_.onMouseMove(&later);
  EXPECT_FLOAT_EQ(0.5f, slider_.getValue());
  // The single entry is from the press. The later move has the left button held again, yet does
  // not revive the drag.
  EXPECT_EQ(1u, recorder_.moved.size());
}

// With a maximum of 0 the thumb cannot leave 0, and the plain division would be 0 / 0, which is
// NaN. A listener using the value as a volume or a setting needs a real number.
TEST_F(SliderTest, zeroMaximumReportsZeroNotNaN) {
  kge::Slider flat(&recorder_, 1, &buttonPicture_, &buttonPicture_, &boxPicture_, 0.0f, 0.0f);
  MouseEvent press = mouseDown(300, 5);
  flat.onMouseDown(&press);
  MouseEvent release = mouseUp(300, 5);
  flat.onMouseUp(&release);
  ASSERT_EQ(1u, recorder_.moved.size());
  EXPECT_FALSE(std::isnan(recorder_.moved[0]));
  EXPECT_FLOAT_EQ(0.0f, recorder_.moved[0]);
  EXPECT_FLOAT_EQ(0.0f, recorder_.released[0]);
}

TEST_F(SliderTest, fillRunsToTheThumbCentreAndTheThumbSitsAtItsPosition) {
  MouseEvent press = mouseDown(210, 5);
  slider_.onMouseDown(&press);
  RecordingGraphics canvas;
  slider_.render(&canvas, nullptr);
  // Drawn in order: the background, the fill and the thumb, so the thumb lies on top.
  ASSERT_EQ(3u, canvas.draws.size());
  EXPECT_FLOAT_EQ(0.0f, canvas.draws[1].uv.left);
  // The press puts the thumb at 100 and its centre is 10 further, so the fill is cut at 110
  // pixels, in the source rectangle and on screen alike.
  EXPECT_FLOAT_EQ(110.0f, canvas.draws[1].uv.right);
  EXPECT_FLOAT_EQ(40.0f, canvas.draws[1].uv.bottom);
  EXPECT_EQ(110u, canvas.draws[1].width);
  EXPECT_EQ(&boxPicture_, canvas.draws[2].texture);
  // Drawing is relative to the slider: the thumb is at 100, its own position, and not at 200,
  // which would include the slider's x.
  EXPECT_EQ(100, canvas.draws[2].x);
}

TEST_F(SliderTest, fromXml) {
  ResourceManager resources;
  resources.addTexture("b.png", new PictureTexture(kButtonPicture));
  resources.addTexture("t.png", new PictureTexture(kBoxPicture));
  TiXmlDocument doc;
  doc.Parse("<Slider id='8' x='3' y='4' thumbPosition='50' thumbMaxPosition='80'>"
            "<Texture normal='b.png' fill='b.png' thumb='t.png'/></Slider>");
  std::unique_ptr<kge::Slider> slider(kge::Slider::initFromXml(&recorder_, doc.RootElement(), &resources, ""));
  ASSERT_TRUE(slider);
  EXPECT_EQ(8, slider->getId());
  EXPECT_EQ(3, slider->getBounds().x);
  EXPECT_FLOAT_EQ(50.0f, slider->getThumbPosition());
  // The value is the position divided by the maximum: 50 / 80 = 0.625.
  EXPECT_FLOAT_EQ(0.625f, slider->getValue());
}

TEST_F(ControlsTest, imageWidgetFromXmlWithoutSizeIsDrawnButNeverHit) {
  ResourceManager resources;
  resources.addTexture("pics/box.png", new PictureTexture(kBoxPicture));
  TiXmlDocument doc;
  doc.Parse("<Root><ImageWidget textureFilename='box.png' x='7' y='8' id='2'/>"
            "<ImageWidget textureFilename='box.png' width='20' height='20' mimialSize='yes'/>"
            "<ImageWidget textureFilename='box.png' width='20' height='10'/><ImageWidget x='1'/></Root>");
  TiXmlElement* element = doc.RootElement()->FirstChildElement();
  std::unique_ptr<ImageWidget> image(ImageWidget::createFromXml(element, &resources, "pics/"));
  ASSERT_TRUE(image);
  EXPECT_EQ(2, image->getId());
  // Placed at (7, 8), a 20 x 20 picture would cover (10, 10). The miss shows that the bounds stay
  // empty unless a size is given, while drawing falls back to the picture's own size.
  EXPECT_FALSE(image->contains(10, 10));
  RecordingGraphics canvas;
  image->render(&canvas, nullptr);
  ASSERT_EQ(1u, canvas.draws.size());
  EXPECT_EQ(20u, canvas.draws[0].width);

  element = element->NextSiblingElement();
  std::unique_ptr<ImageWidget> minimal(ImageWidget::createFromXml(element, &resources, "pics/"));
  // This element declares 20 x 20, but mimialSize='yes' overrides it and leaves the bounds empty.
  EXPECT_EQ(0, minimal->getBounds().width);
  element = element->NextSiblingElement();
  std::unique_ptr<ImageWidget> sized(ImageWidget::createFromXml(element, &resources, "pics/"));
  // The lower edge is exclusive: with a height of 10, y 9 is the last row inside. The declared
  // height also wins over the picture's 20.
  EXPECT_TRUE(sized->contains(19, 9));
  EXPECT_FALSE(sized->contains(19, 10));
  // Null comes back both when the element names no texture and when there is no resource manager
  // to load it from.
  EXPECT_EQ(nullptr, ImageWidget::createFromXml(element->NextSiblingElement(), &resources, "pics/"));
  EXPECT_EQ(nullptr, ImageWidget::createFromXml(element, nullptr, "pics/"));
}

TEST_F(ControlsTest, imageWidgetWithAnEmptyMinimalSizeKeepsItsSize) {
  ResourceManager resources;
  resources.addTexture("pics/box.png", new PictureTexture(kBoxPicture));
  TiXmlDocument doc;
  // Stops here if the file can't be loaded, since the root element used next would be null.
  ASSERT_TRUE(doc.LoadFile("tests/data/xml/EmptyBooleans.xml"));
  std::unique_ptr<ImageWidget> image(ImageWidget::createFromXml(
      doc.RootElement()->FirstChildElement("ImageWidget"), &resources, "pics/"));
  ASSERT_TRUE(image);
  // This point is a hit only if the declared size survived; had the empty attribute counted as
  // yes, the bounds would be empty and nothing could be hit.
  EXPECT_TRUE(image->contains(19, 9));
}
