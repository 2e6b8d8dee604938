/*
 * Tests the journal button's blinking highlight and the message shown with it. A pulse starts by
 * startPulse or, with unread entries in the current player's journal, from the constructor; update
 * then plays five blinks and looks for unread entries again to decide whether another round
 * follows. Pictures and font reach the button through global handles, which the fixture points at
 * its own members.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FixedWidthFont.h"
#include "PictureTexture.h"
#include "RecordingGraphics.h"
#include "CurrentPlayer.h"
#include "System/ResourceHandles.h"
#include "Widgets/ButtonListener.h"
#include "Widgets/JournalButton.h"

namespace {

class NoButtons : public kge::ButtonListener {
 public:
  void onButton(int buttonId, int event) override {
    (void)buttonId;
    (void)event;
  }
};

// Without a current player there are no unread entries: only explicit pulses blink.
class JournalButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two of the handles share one picture, while the highlight has its own, so its draws can be
    // picked out on the canvas.
    g_GAME_GUI_BTN_JOURNAL_N = &normal_;
    g_GAME_GUI_BTN_JOURNAL_O = &normal_;
    g_GAME_GUI_BTN_JOURNAL_H = &highlight_;
    g_FONT_CENT_SCHOOL = &font_;
  }
  void TearDown() override {
    // The handles are global and point into the fixture, so leaving them set would hand later
    // tests dangling pointers.
    g_GAME_GUI_BTN_JOURNAL_N = g_GAME_GUI_BTN_JOURNAL_O = g_GAME_GUI_BTN_JOURNAL_H = nullptr;
    g_FONT_CENT_SCHOOL = nullptr;
  }
  static void run(JournalButton& button, int ms) {
    for (; ms > 0; ms -= 10) button.update(10, nullptr);
  }

  PictureTexture normal_{"tests/data/controls/button.png"};
  PictureTexture highlight_{"tests/data/controls/box.png"};
  FixedWidthFont font_{10, 20};
  NoButtons buttons_;
};

}  // namespace

TEST_F(JournalButtonTest, isButtonTwoAndIdleWithoutUnreadEntries) {
  JournalButton button(&buttons_, "New entry");
  EXPECT_EQ(button.getId(), 2);
  EXPECT_EQ(button.getBounds().width, 100);
  EXPECT_FALSE(button.isPulsing());
  EXPECT_FALSE(button.isHighlightOn());
}

TEST_F(JournalButtonTest, pulseModesBlinkTheHighlightAndShowTheMessageBand) {
  struct Case {
    const char* name;
    int mode;
    std::string message;
    bool withFont;
    bool messageOn;
  };
  const Case cases[] = {
      {"entry added", JournalButton::PULSE_ENTRY_ADDED, "New entry", true, true},
      {"unread reminder", JournalButton::PULSE_UNREAD, "New entry", true, false},
      {"entry added, empty message", JournalButton::PULSE_ENTRY_ADDED, "", true, false},
      {"entry added, no font", JournalButton::PULSE_ENTRY_ADDED, "New entry", false, false},
  };
  for (const Case& c : cases) {
    // The font is set anew for each row, so the row without a font can't affect another. A missing
    // font costs the message but not the blinking.
    g_FONT_CENT_SCHOOL = c.withFont ? &font_ : nullptr;
    JournalButton button(&buttons_, c.message);
    button.startPulse(c.mode);
    EXPECT_TRUE(button.isHighlightOn()) << c.name;
    EXPECT_EQ(button.isMessageOn(), c.messageOn) << c.name;

    // Five one-second blinks of the highlight.
    int peaks = 0, previous = 0;
    // A peak is counted at the first fall after a rise, and then not again until the alpha rises.
    // Equal values change nothing, so 100, 255, 255, 200 is one peak, counted at 200.
    bool rising = true;
    for (int t = 0; t < 5000; t += 10) {
      button.update(10, nullptr);
      const int alpha = button.getHighlightAlpha();
      if (rising && alpha < previous) {
        ++peaks;
        rising = false;
      } else if (alpha > previous) {
        rising = true;
      }
      previous = alpha;
    }
    EXPECT_EQ(peaks, 5) << c.name;
    // A little more than the five seconds, to give the sequence the frames it needs to end.
    run(button, 200);
    EXPECT_FALSE(button.isHighlightOn()) << c.name;
    EXPECT_FALSE(button.isMessageOn()) << c.name;
    EXPECT_FALSE(button.isPulsing()) << c.name;  // nothing unread: no reminder follows
  }
}

TEST_F(JournalButtonTest, drawsTheMessageOnADarkBandAboveTheButton) {
  JournalButton button(&buttons_, "New");
  button.startPulse(JournalButton::PULSE_ENTRY_ADDED);
  run(button, 1500);  // message fully in
  EXPECT_EQ(button.getMessageAlpha(), 255);
  RecordingGraphics canvas;
  font_.drawn.clear();
  button.render(&canvas, nullptr);

  ASSERT_FALSE(canvas.drawsOf(&highlight_).empty());
  ASSERT_EQ(canvas.fills.size(), 1u);
  const auto& band = canvas.fills[0];
  // Positions count from the button's corner. Three 10-px glyphs with 2 px on either side reach
  // from -2 to 32, and one 20-px line puts the top at -20.
  EXPECT_EQ(band.x, -2);
  EXPECT_EQ(band.y, -20);
  EXPECT_EQ(band.width, 3 * 10 + 4);
  EXPECT_EQ(band.height, 20);
  EXPECT_EQ(band.color.r, 37);
  EXPECT_EQ(band.color.g, 23);
  EXPECT_EQ(band.color.b, 23);
  EXPECT_EQ(band.color.a, 200);  // capped
  ASSERT_FALSE(font_.drawn.empty());
  EXPECT_EQ(font_.drawn.back().text, "New");
  EXPECT_EQ(font_.drawn.back().y, -20);
  // The cap holds for the band alone; the text on it becomes fully opaque.
  EXPECT_EQ(font_.drawn.back().color.a, 255);
}

TEST_F(JournalButtonTest, stopPulseEndsItWithoutAFollowUp) {
  JournalButton button(&buttons_, "New");
  button.stopPulse();  // nothing to stop
  EXPECT_FALSE(button.isHighlightOn());

  button.startPulse(JournalButton::PULSE_ENTRY_ADDED);
  // 700 ms lies inside the first blink, so highlight and message are both cut off part way.
  run(button, 700);
  button.stopPulse();
  EXPECT_FALSE(button.isHighlightOn());
  EXPECT_FALSE(button.isMessageOn());
  EXPECT_FALSE(button.isPulsing());
  // Longer than a whole round, so a blink started by a leftover step would show up.
  run(button, 6000);
  EXPECT_FALSE(button.isHighlightOn());
  RecordingGraphics canvas;
  button.render(&canvas, nullptr);
  EXPECT_TRUE(canvas.drawsOf(&highlight_).empty());
  EXPECT_TRUE(canvas.fills.empty());
}

TEST_F(JournalButtonTest, unreadEntriesKeepItBlinkingUntilRead) {
  CurrentPlayer player;
  ASSERT_NE(player.profile(), nullptr);
  player.profile()->addJournalEntry(5);
  player.profile()->addJournalEntry(6);
  // One of the two entries is read. The other is enough to start the reminder as soon as the
  // button is made, so the player must exist before it.
  player.profile()->getJournalEntries()[0]->read = true;

  JournalButton button(&buttons_, "New");
  EXPECT_TRUE(button.isPulsing());
  EXPECT_TRUE(button.isHighlightOn());
  EXPECT_FALSE(button.isMessageOn());  // the reminder has no message band
  // Round after round without a pause.
  for (int round = 0; round < 3; ++round) {
    // 5100 ms is more than one round of five blinks, so each check falls into a round that the
    // button started by itself.
    run(button, 5100);
    EXPECT_TRUE(button.isPulsing()) << round;
    EXPECT_TRUE(button.isHighlightOn()) << round;
  }
  // Once everything is read the running round is the last.
  player.profile()->getJournalEntries()[1]->read = true;
  // Reading the entry doesn't break off the blinking. The unread entries are looked at when a
  // round ends, and 6000 ms are enough to reach that point.
  run(button, 6000);
  EXPECT_FALSE(button.isPulsing());
  EXPECT_FALSE(button.isHighlightOn());
}
