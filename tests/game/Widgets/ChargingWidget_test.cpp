#include <gtest/gtest.h>

#include <algorithm>

#include "PictureTexture.h"
#include "RecordingGraphics.h"
#include "MouseEvent.h"
#include "System/ResourceHandles.h"
#include "Widgets/ChargingWidget.h"
#include "Widgets/ChargingWidgetListener.h"

namespace {

class RecordingListener : public ChargingWidgetListener {
 public:
  void onChargedButtonUsed() override { ++used; }
  void onChargingStarted(int mode) override { started.push_back(mode); }
  void onChargingFinished(int mode) override { finished.push_back(mode); }
  int used = 0;
  std::vector<int> started;
  std::vector<int> finished;
};

// Frames of 16 ms (the last one shorter) until ms have passed.
void run(ChargingWidget& widget, int ms) {
  while (ms > 0) {
    const int dt = std::min(16, ms);
    widget.update(dt, nullptr);
    ms -= dt;
  }
}

MouseEvent press() {
  MouseEvent event;
  event.type = MouseEvent::MOUSE_DOWN;
  event.buttons = MouseEvent::BUTTON_LEFT;
  return event;
}

}  // namespace

TEST(ChargingWidget, startsChargedAndPulsesBetween255And155) {
  RecordingListener listener;
  ChargingWidget widget(&listener);
  EXPECT_FALSE(widget.isCharging());
  EXPECT_EQ(widget.getChargedAlpha(), 255);
  EXPECT_TRUE(listener.started.empty());

  int lowest = 255, highest = 0;
  for (int t = 0; t < 4000; t += 16) {
    widget.update(16, nullptr);
    lowest = std::min(lowest, widget.getChargedAlpha());
    highest = std::max(highest, widget.getChargedAlpha());
  }
  EXPECT_NEAR(lowest, 155, 2);
  EXPECT_EQ(highest, 255);
  EXPECT_TRUE(listener.finished.empty());
}

// Without game parameters the shield charge is 20000 ms: 5000 ms per stage.
TEST(ChargingWidget, chargeFillsTheStagesOneAfterAnother) {
  EXPECT_EQ(ChargingWidget::shieldChargeMs(), 20000);
  RecordingListener listener;
  ChargingWidget widget(&listener);
  widget.startCharging(ChargingWidget::MODE_CHARGE);
  EXPECT_TRUE(widget.isCharging());
  ASSERT_EQ(listener.started, std::vector<int>{0});

  struct Checkpoint {
    int atMs;
    int stage1, stage2, stage3, charged;
  };
  // Half-way through each stage; a sequence loses a frame at each switch, hence the slack.
  const Checkpoint checkpoints[] = {
      {2500, 127, 0, 0, 0},
      {7500, 255, 127, 0, 0},
      {12500, 255, 255, 127, 0},
      {17500, 255, 255, 255, 127},
  };
  int now = 0;
  for (const Checkpoint& c : checkpoints) {
    run(widget, c.atMs - now);
    now = c.atMs;
    EXPECT_NEAR(widget.getStageAlpha(1), c.stage1, 4) << "at " << c.atMs;
    EXPECT_NEAR(widget.getStageAlpha(2), c.stage2, 4) << "at " << c.atMs;
    EXPECT_NEAR(widget.getStageAlpha(3), c.stage3, 4) << "at " << c.atMs;
    EXPECT_NEAR(widget.getChargedAlpha(), c.charged, 8) << "at " << c.atMs;
    EXPECT_TRUE(widget.isCharging());
  }
  // Filled, the stages are cleared and the charged picture blinks: 300 + 5 x 510 + 255 ms.
  run(widget, 20000 + 200 - now);
  EXPECT_EQ(widget.getStageAlpha(1), 0);
  EXPECT_TRUE(widget.isCharging());
  EXPECT_TRUE(listener.finished.empty());
  int blinking = 0;
  while (listener.finished.empty() && blinking < 5000) {
    widget.update(16, nullptr);
    blinking += 16;
  }
  // A frame is lost at each switch of the sequence, about twenty of them here.
  EXPECT_GE(blinking, 300 + 5 * 510 + 255 - 200);
  EXPECT_LE(blinking, 300 + 5 * 510 + 255 + 400);
  EXPECT_FALSE(widget.isCharging());
  EXPECT_EQ(listener.finished, std::vector<int>{0});
  EXPECT_EQ(widget.getChargedAlpha(), 255);
  // Back to the charged pulse, which does not tell the listener anything more.
  run(widget, 25000);
  EXPECT_EQ(listener.finished.size(), 1u);
  EXPECT_EQ(listener.started.size(), 1u);
}

TEST(ChargingWidget, clicksAreIgnoredWhileChargingAndReportedWhenCharged) {
  RecordingListener listener;
  ChargingWidget widget(&listener);
  MouseEvent event = press();
  widget.onMouseDown(&event);
  EXPECT_EQ(listener.used, 1);
  // The meter does not restart itself.
  EXPECT_FALSE(widget.isCharging());

  widget.startCharging(ChargingWidget::MODE_CHARGE);
  run(widget, 1000);
  widget.onMouseDown(&event);
  EXPECT_EQ(listener.used, 1);
}

TEST(ChargingWidget, aNewChargeDuringAChargeStartsFromEmpty) {
  RecordingListener listener;
  ChargingWidget widget(&listener);
  widget.startCharging(ChargingWidget::MODE_CHARGE);
  run(widget, 6000);
  ASSERT_EQ(widget.getStageAlpha(1), 255);
  widget.startCharging(ChargingWidget::MODE_CHARGE);
  run(widget, 64);
  // Only the low byte is drawn: the full first stage climbs on past 255 and so shows
  // empty again; the charged picture is cleared.
  EXPECT_LT(widget.getStageAlpha(1) & 0xFF, 8);
  EXPECT_EQ(widget.getChargedAlpha(), 0);
  EXPECT_EQ(listener.started.size(), 2u);
  run(widget, 20000 + 300 + 5 * 510 + 255 + 1000);
  EXPECT_EQ(listener.finished.size(), 1u);
}

TEST(ChargingWidget, drawsTheStagesOnlyWhileCharging) {
  PictureTexture base("tests/data/controls/box.png");
  PictureTexture s1("tests/data/controls/box.png"), s2("tests/data/controls/box.png"),
      s3("tests/data/controls/box.png"), charged("tests/data/controls/button.png");
  g_GAME_GUI_HINT_BG = &base;
  g_GAME_GUI_CHARGE_FILL_01 = &s1;
  g_GAME_GUI_CHARGE_FILL_02 = &s2;
  g_GAME_GUI_CHARGE_FILL_03 = &s3;
  g_GAME_GUI_CHARGE_FILL_04 = &charged;
  RecordingListener listener;
  {
    ChargingWidget widget(&listener);
    RecordingGraphics canvas;
    widget.render(&canvas, nullptr);
    ASSERT_EQ(canvas.draws.size(), 2u);
    EXPECT_EQ(canvas.draws[0].texture, &base);
    EXPECT_EQ(canvas.draws[1].texture, &charged);
    EXPECT_EQ(canvas.draws[1].color.a, 255);

    widget.startCharging(ChargingWidget::MODE_CHARGE);
    run(widget, 2500);
    canvas.reset();
    widget.render(&canvas, nullptr);
    ASSERT_EQ(canvas.draws.size(), 5u);
    const Texture* order[] = {&base, &s1, &s2, &s3, &charged};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(canvas.draws[i].texture, order[i]) << i;
    EXPECT_NEAR(canvas.draws[1].color.a, 127, 4);
    EXPECT_EQ(canvas.draws[2].color.a, 0);
    EXPECT_EQ(canvas.draws[4].color.a, 0);
  }
  g_GAME_GUI_HINT_BG = g_GAME_GUI_CHARGE_FILL_01 = g_GAME_GUI_CHARGE_FILL_02 = nullptr;
  g_GAME_GUI_CHARGE_FILL_03 = g_GAME_GUI_CHARGE_FILL_04 = nullptr;
}
