/*
 * Checks the sample's help, dialogue, reward, message-dialog and journal files for missing texts,
 * missing pictures and layouts that do not fit. The first three tests build the real widgets from
 * the files, then compare what the widgets report with fixed screen or panel sizes. They depend on
 * the fixture having opened a GL window, loaded the labels and set the global fonts beforehand. An
 * AssertCapture made ahead of each widget counts the reports raised while it loads. The last two
 * tests read the XML directly, because what they check is the structure of the files.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "AssertCapture.h"
#include "FakeGameApp.h"
#include "FixedWidthFont.h"
#include "PictureTexture.h"
#include "DataContainer.h"
#include "../Widgets/CurrentPlayer.h"
#include "GLTestWindow.h"
#include "LabelManager.h"
#include "ResourceManager.h"
#include "System/ResourceHandles.h"
#include "Texture.h"
#include "TinyXmlReaders.h"
#include "Widgets/Button.h"
#include "Widgets/DialogWidget.h"
#include "Widgets/DialogWidgetListener.h"
#include "Widgets/HelpWidget.h"
#include "Widgets/RewardItemWidget.h"
#include "Widgets/RewardItemWidgetLisener.h"

namespace {

// The tests search for this text inside a string rather than comparing whole strings, so one
// unresolved label within a longer message is found too.
const char* const kNotFound = "error::label not found!";

// Gives DialogWidget the listener its constructor takes; the end of a dialogue plays no part in
// these tests.
class NoDialogEnd : public DialogWidgetListener {
 public:
  void onDialogFinished(const int& dialogId, const std::string& endMessage) override {
    (void)dialogId;
    (void)endMessage;
  }
};

class NoReward : public RewardItemWidgetLisener {
 public:
  void onRewardWidgetClosed(int itemId) override { (void)itemId; }
};

// The sample's own panel files, read with the sample's labels.
class PanelContentTest : public ::testing::Test {
 protected:
  // The labels and fonts are set before a test body builds any widget. If the window cannot be
  // opened, the body is skipped, but TearDown still runs.
  void SetUp() override {
    ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)";
    app_.getGameMessages()->load("Content/Config/Labels.xml");
    g_FONT_CENT_SCHOOL = &font_;
    g_FONT_CENT_SCHOOL_24 = &font_;
  }
  // Both globals point at the fixture's own font_, so they are cleared here, before that member is
  // destroyed and they would dangle.
  void TearDown() override { g_FONT_CENT_SCHOOL = g_FONT_CENT_SCHOOL_24 = nullptr; }

  // A texture one pixel wide counts as not loaded, just like a null one, so a mere non-null check
  // would not be enough.
  static bool loaded(const Texture* texture) { return texture && texture->getWidth() > 1; }

  // Members are destroyed in reverse order, so app_ is there before the player, font and resources
  // and outlives them.
  FakeGameApp app_;
  CurrentPlayer player_;
  FixedWidthFont font_;
  ResourceManager resources_;
};

}  // namespace

TEST_F(PanelContentTest, everyHelpEntryHasItsThreeTextsAndItsPictures) {
  struct Case {
    const char* file;
    int panelWidth;
    int panelHeight;
  };
  const Case cases[] = {{"Content/Config/Help.xml", 700, 420}, {"Content/Config/Help_HIGH.xml", 1050, 630}};
  for (const Case& c : cases) {
    AssertCapture reports;
    HelpWidget help;
    help.initHelpFromXml(c.file, &resources_);
    EXPECT_EQ(reports.count(), 0) << c.file;
    // Fatal, because the next lines read the size through this pointer.
    ASSERT_TRUE(loaded(help.getBackground())) << c.file;
    EXPECT_EQ(help.getBackground()->getWidth(), c.panelWidth) << c.file;
    EXPECT_EQ(help.getBackground()->getHeight(), c.panelHeight) << c.file;

    TiXmlDocument document(c.file);
    ASSERT_TRUE(document.LoadFile(TIXML_ENCODING_LEGACY));
    int entries = 0;
    for (const TiXmlElement* entry = document.RootElement()->FirstChildElement("HelpWidget"); entry;
         entry = entry->NextSiblingElement("HelpWidget"), ++entries) {
      const std::string key = entry->Attribute("key");
      const TiXmlElement* message = entry->FirstChildElement("Message");
      ASSERT_NE(message, nullptr) << key;
      for (const char* suffix : {"_1", "_2", "_3"}) {
        // Each entry names one base label and its three texts add a suffix: "HELP_MAP" would need
        // HELP_MAP_1, HELP_MAP_2 and HELP_MAP_3.
        const std::string label = std::string(message->Attribute("messageLabel")) + suffix;
        EXPECT_EQ(app_.getGameMessages()->getLabel(label).find(kNotFound), std::string::npos) << label;
      }
      Rect rect;
      message->QueryValueAttribute("messageRect", &rect);
      // The rectangle is measured from the panel's corner. In the 700-pixel panel, x 40 with width
      // 640 ends at 680 and fits; width 670 would end at 710 and fail.
      EXPECT_LE(rect.x + rect.width, c.panelWidth) << key;
      EXPECT_LE(rect.y + rect.height, c.panelHeight) << key;
    }
    EXPECT_EQ(entries, 7) << c.file;

    // Each entry can be chosen in turn; each brings its icon when it names one.
    const std::vector<std::pair<std::string, bool>> progress = {
        {"HO_1201_FINISHED", true}, {"MG_3005_SOLVED", true}, {"MG_3006_SOLVED", true},
        {"FORGE_REACHED", true},    {"RUSTY_HELMET_CUTSCENE", true}, {"HO_1202_FINISHED", true}};
    // Runs one step more than there are flags: six flags give steps 0 to 6, as many as the entries
    // counted above.
    for (size_t step = 0; step <= progress.size(); ++step) {
      EXPECT_TRUE(help.loadCurrentHelpFromXml(&resources_, false)) << c.file << " step " << step;
      EXPECT_EQ(help.getMessage().find(kNotFound), std::string::npos) << help.getMessage();
      // An icon is optional, so null is accepted, but one that is present has to have loaded.
      if (help.getIcon()) {
        EXPECT_TRUE(loaded(help.getIcon())) << c.file << " step " << step;
      }
      // The flag is set after this step's checks and so takes effect in the next one. The bound
      // keeps the last step from reading past the end of the list.
      if (step < progress.size()) player_.profile()->getDataContainer()->setBool(progress[step].first, true);
    }
    // The capture has been running since before the widget was built, so this count also covers
    // the reloads in the loop.
    EXPECT_EQ(reports.count(), 0) << c.file;
  }
}

TEST_F(PanelContentTest, bothDialoguesShowAPortraitABarAndTheirLines) {
  for (const char* file : {"Content/Config/Dialogs/HarbourMaster.xml", "Content/Config/Dialogs/Fisher.xml"}) {
    AssertCapture reports;
    NoDialogEnd listener;
    DialogWidget dialog(1, &listener, file, &resources_);
    EXPECT_EQ(reports.count(), 0) << file;
    EXPECT_TRUE(loaded(dialog.getAtlasTexture())) << file;
    ASSERT_TRUE(loaded(dialog.getBarTexture())) << file;
    EXPECT_EQ(dialog.getBarTexture()->getWidth(), 1366) << file;
    // The bar has to end exactly at the bottom of a 768-pixel screen: a bar 200 pixels high must
    // start at y 568.
    EXPECT_EQ(dialog.getBarY() + dialog.getBarTexture()->getHeight(), 768) << file;
    EXPECT_FALSE(dialog.getMessage().empty());
    EXPECT_EQ(dialog.getMessage().find(kNotFound), std::string::npos) << dialog.getMessage();
    EXPECT_EQ(dialog.getEndMessage().find(kNotFound), std::string::npos) << dialog.getEndMessage();
    // The text lies on the bar.
    EXPECT_GE(dialog.getMessageRect().y, dialog.getBarY()) << file;
  }
}

TEST_F(PanelContentTest, bothRewardLayoutsAreCompleteAndCentredOnTheirScreens) {
  struct Case {
    const char* file;
    int screenWidth;
    int screenHeight;
  };
  const Case cases[] = {{"Content/Config/RewardItemWidget.xml", 1366, 768},
                        {"Content/Config/RewardItemWidget_HIGH.xml", 2048, 1536}};
  for (const Case& c : cases) {
    AssertCapture reports;
    NoReward listener;
    RewardItemWidget reward(9001, &listener, "Content/Images/Items/Reward_Rope.png", &resources_, c.file);
    EXPECT_EQ(reports.count(), 0) << c.file;
    ASSERT_TRUE(loaded(reward.getBackground())) << c.file;
    EXPECT_EQ(reward.getBackground()->getWidth(), reward.getPanelWidth()) << c.file;
    EXPECT_EQ(reward.getBackground()->getHeight(), reward.getPanelHeight()) << c.file;
    // Whole-number division, so the result is rounded down: a panel 700 wide on the 1366 screen
    // has to start at 333.
    EXPECT_EQ(reward.getPanelX(), (c.screenWidth - reward.getPanelWidth()) / 2) << c.file;
    EXPECT_EQ(reward.getPanelY(), (c.screenHeight - reward.getPanelHeight()) / 2) << c.file;
    ASSERT_NE(reward.getOkButton(), nullptr);
    EXPECT_EQ(reward.getOkButton()->getId(), 0);
    const Rect& button = reward.getOkButton()->getBounds();
    EXPECT_GT(button.width, 1) << c.file;
    // The button's bounds are in screen coordinates, hence the panel's own position is added to
    // its size before comparing.
    EXPECT_LE(button.x + button.width, reward.getPanelX() + reward.getPanelWidth()) << c.file;
    EXPECT_LE(button.y + button.height, reward.getPanelY() + reward.getPanelHeight()) << c.file;
    EXPECT_EQ(reward.getOkButton()->getLabelText(), "OK");
    EXPECT_EQ(reward.getMessage().find(kNotFound), std::string::npos) << reward.getMessage();
    // The 128-px item picture stands centred across the panel.
    EXPECT_EQ(reward.getItemX(), (reward.getPanelWidth() - 128) / 2) << c.file;
  }
}

TEST_F(PanelContentTest, theMessageDialogAnimationsEndAndShowTheFrame) {
  for (const char* file : {"Content/Animations/UniversalDialog/DialogStart.xml",
                           "Content/Animations/UniversalDialog/DialogClose.xml"}) {
    TiXmlDocument document(file);
    ASSERT_TRUE(document.LoadFile(TIXML_ENCODING_LEGACY)) << file;
    const TiXmlElement* scene = document.FirstChildElement("Scene");
    ASSERT_NE(scene, nullptr) << file;
    EXPECT_STREQ(scene->Attribute("loop"), "0") << file;
    const TiXmlElement* object = scene->FirstChildElement("Object");
    ASSERT_NE(object, nullptr) << file;
    ASSERT_NE(object->FirstChildElement("KeyFrame"), nullptr) << file;
    const TiXmlElement* screen = scene->FirstChildElement("Screen");
    ASSERT_NE(screen, nullptr) << file;
    // The declared screen size has to equal the pixel size of the frame picture, which is loaded
    // and measured below.
    EXPECT_STREQ(screen->Attribute("Width"), "556");
    EXPECT_STREQ(screen->Attribute("Height"), "297");
    PictureTexture frame(std::string("Content/Animations/UniversalDialog/") + object->Attribute("file"));
    EXPECT_EQ(frame.getWidth(), 556) << file;
    EXPECT_EQ(frame.getHeight(), 297) << file;
  }
}

// The book makes a page of every element after an entry's first page, whatever its name: a
// pop-up written after the pages would become a page whose picture is looked for among
// the pages' pictures.
TEST_F(PanelContentTest, everyJournalEntryHoldsOnlyPagesFromItsFirstPageOn) {
  for (const char* file : {"Content/Config/Journal.xml", "Content/Config/Journal_HIGH.xml"}) {
    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(file, TIXML_ENCODING_LEGACY)) << file;
    const TiXmlElement* root = document.FirstChildElement("JournalEntries");
    ASSERT_NE(root, nullptr) << file;
    int entries = 0;
    for (const TiXmlElement* entry = root->FirstChildElement("JournalEntry"); entry;
         entry = entry->NextSiblingElement("JournalEntry")) {
      ++entries;
      const TiXmlElement* page = entry->FirstChildElement("JournalPage");
      ASSERT_NE(page, nullptr) << file << " entry " << entries;
      // Steps to the next sibling of any name. Asking for "JournalPage" siblings would skip the
      // very elements this test looks for. Elements before the first page are not restricted.
      for (; page; page = page->NextSiblingElement()) {
        EXPECT_STREQ(page->Value(), "JournalPage") << file << " entry " << entries;
      }
    }
    EXPECT_EQ(entries, 6) << file;
  }
}
