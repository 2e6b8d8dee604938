/*
 * Builds the in-game interface of a location screen from one of two layouts and afterwards
 * controls its stacking and the charging of a button. Both public create methods go through build,
 * which registers the art, then makes the widgets and adds them to the screen. The location kind
 * decides whether there is a skip button and whether an inventory or a panel is shown. The creator
 * keeps pointers to most widgets, and the later calls work through these. restartCharge and
 * chargeFinished form a pair around the charging time.
 */
#include "System/GameGuiCreator.h"

#include <string>

#include "ApplicationConfig.h"
#include "GameApp.h"
#include "LabelManager.h"
#include "Point.h"
#include "Rect.h"
#include "ScreenBase.h"
#include "System/ResourceLists.h"
#include "Texture.h"
#include "Widgets/Button.h"
#include "Widgets/ChargingWidget.h"
#include "Widgets/ImageWidget.h"
#include "Widgets/InventoryWidgetCarousel.h"
#include "Widgets/JournalButton.h"

// The numbers of one art set. Fixed places get the vertical letterbox offset added only
// when offsetFixedPlaces is set.
struct GameGuiCreator::Layout {
  void (*registerResources)(ResourceManager*);
  bool offsetFixedPlaces;
  Point charging;
  Point hint;  // HELP, or SKIP in a mini-game
  Rect hintLabel;
  Rect miniGameHelpLabel;
  Point journal;
  Point options;
  Rect optionsLabel;
  Point leftStatue;
  Point rightStatue;
  Point branch;
};

namespace {

// The values fill Layout by position, so a field added or moved there must be changed in both
// tables.
const GameGuiCreator::Layout kNormalLayout = {
    registerGameGuiResources, true,         Point(992, 630),  Point(1022, 746), Rect(45, 32, 66, 24),
    Rect(25, 6, 114, 24),     Point(221, 666), Point(194, 746), Rect(25, 32, 76, 24), Point(290, 664),
    Point(975, 664),          Point(1058, 696)};

// These fixed places are used as they stand; the letterbox offset reaches just the inventory and
// the mini-game's help button.
const GameGuiCreator::Layout kHighLayout = {
    registerGameGuiResourcesHigh, false,          Point(1618, 1210), Point(1675, 1432), Rect(86, 61, 127, 46),
    Rect(48, 12, 114, 24),        Point(137, 1279), Point(85, 1432),  Rect(48, 61, 146, 46), Point(270, 1275),
    Point(1585, 1275),            Point(1744, 1336)};

// Missing art counts as size 0, so the layout still goes through without it.
int widthOf(const Texture* texture) { return texture ? texture->getWidth() : 0; }
int heightOf(const Texture* texture) { return texture ? texture->getHeight() : 0; }

// Without an application the key itself serves as the text.
std::string label(const std::string& key) { return g_app ? g_app->getGameMessages()->getLabel(key) : key; }

kge::Button* makeButton(kge::ButtonListener* listener, int id, Texture* normal, Texture* over,
                        const std::string& labelKey, const Point& at, const Rect& labelRect) {
  kge::Button* button =
      new kge::Button(listener, id, normal, over, label(labelKey), g_FONT_CENT_SCHOOL, Color(255, 255, 255, 255));
  button->setPosition(at.x, at.y);
  button->setLabelRect(labelRect);
  return button;
}

// The image is added disabled because it is pure decoration. noSize goes straight to ImageWidget:
// true for the statues, false for the branch.
ImageWidget* makeDecoration(ScreenBase* screen, Texture* texture, const Point& at, bool noSize) {
  ImageWidget* image = new ImageWidget(texture, at.x, at.y, noSize, -1);
  image->setEnabled(false);
  screen->addWidget(image);
  return image;
}

}  // namespace

void GameGuiCreator::createGameGui(ScreenBase* screen, int locationKind, kge::ButtonListener* buttonListener,
                                   ChargingWidgetListener* chargingListener) {
  build(kNormalLayout, screen, locationKind, buttonListener, chargingListener);
}

void GameGuiCreator::createGameGuiHigh(ScreenBase* screen, int locationKind, kge::ButtonListener* buttonListener,
                                       ChargingWidgetListener* chargingListener) {
  build(kHighLayout, screen, locationKind, buttonListener, chargingListener);
}

void GameGuiCreator::build(const Layout& layout, ScreenBase* screen, int locationKind,
                           kge::ButtonListener* buttonListener, ChargingWidgetListener* chargingListener) {
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  const int oy = config->getOffsetY();
  const int fixedOy = layout.offsetFixedPlaces ? oy : 0;
  // With an offset of 60 the normal charging place (992, 630) becomes (992, 690), while the high
  // one stays at (1618, 1210).
  auto place = [fixedOy](const Point& p) { return Point(p.x, p.y + fixedOy); };

  // Has to come before the widgets, which are given the g_GAME_GUI_* textures and their sizes as
  // they are at that moment.
  layout.registerResources(screen->getResourceManager());

  chargingWidget_ = new ChargingWidget(chargingListener);
  const Point charging = place(layout.charging);
  chargingWidget_->setPosition(charging.x, charging.y);
  // The charging widget takes its size from the hint background.
  chargingWidget_->setBounds(
      Rect(charging.x, charging.y, widthOf(g_GAME_GUI_HINT_BG), heightOf(g_GAME_GUI_HINT_BG)));
  screen->addWidget(chargingWidget_);

  // In a mini-game the skip button takes over the usual place and art of the help button, which
  // moves to the top of the screen with art of its own.
  if (locationKind == KIND_MINI_GAME) {
    skipButton_ = makeButton(buttonListener, BUTTON_SKIP, g_GAME_GUI_BTN_HINT_N, g_GAME_GUI_BTN_HINT_O, "SKIP",
                             place(layout.hint), layout.hintLabel);
    screen->addWidget(skipButton_);
    // Centred across the game width: a width of 1366 and a picture of 166 give x = 600. The offset
    // is added here for both layouts, since this place is computed and not fixed.
    const Point top(static_cast<int>((config->getWidth() - widthOf(g_GAME_GUI_BTN_HINT_MG_N)) * 0.5), oy + 40);
    helpButton_ = makeButton(buttonListener, BUTTON_HELP, g_GAME_GUI_BTN_HINT_MG_N, g_GAME_GUI_BTN_HINT_MG_O, "HELP",
                             top, layout.miniGameHelpLabel);
  } else {
    helpButton_ = makeButton(buttonListener, BUTTON_HELP, g_GAME_GUI_BTN_HINT_N, g_GAME_GUI_BTN_HINT_O, "HELP",
                             place(layout.hint), layout.hintLabel);
  }
  screen->addWidget(helpButton_);

  journalButton_ = new JournalButton(buttonListener, label("JOURNAL_ENTRY_MESSAGE"));
  const Point journal = place(layout.journal);
  journalButton_->setPosition(journal.x, journal.y);
  screen->addWidget(journalButton_);

  optionsButton_ = makeButton(buttonListener, BUTTON_OPTIONS, g_GAME_GUI_BTN_OPTIONS_N, g_GAME_GUI_BTN_OPTIONS_O,
                              "OPTIONS", place(layout.options), layout.optionsLabel);
  screen->addWidget(optionsButton_);

  // A hidden-object location gets a panel instead of the inventory, so inventoryCarousel_ is not
  // set there and code using it must check for null.
  if (locationKind != KIND_HIDDEN_OBJECT) {
    inventoryCarousel_ = new InventoryWidgetCarousel(screen->getResourceManager());
    inventoryCarousel_->move(0, oy);
    screen->addWidget(inventoryCarousel_);
  } else {
    ImageWidget* panel = new ImageWidget(g_GAME_GUI_HO_PANEL, 0, 0, true, -1);
    // The size is set before aligning, because a bottom-centre position depends on it. The panel
    // is not kept in a member, so bringToFront does not raise it.
    panel->setSize(widthOf(g_GAME_GUI_HO_PANEL), heightOf(g_GAME_GUI_HO_PANEL));
    panel->alignToScreen(Widget::ALIGN_BOTTOM_CENTER);
    screen->addWidget(panel);
  }

  leftStatue_ = makeDecoration(screen, g_GAME_GUI_STATUE_LEFT, place(layout.leftStatue), true);
  rightStatue_ = makeDecoration(screen, g_GAME_GUI_STATUE_RIGHT, place(layout.rightStatue), true);
  branchImage_ = makeDecoration(screen, g_GAME_GUI_BRANCH, place(layout.branch), false);
}

void GameGuiCreator::bringToFront() {
  // Raised one after another, so the last ends up on top: the branch over the statues, and these
  // over the inventory and buttons. It is the order in which build adds them, so a new widget
  // belongs in both places. Entries this location kind did not get are skipped.
  Widget* const order[] = {chargingWidget_, skipButton_,       helpButton_, journalButton_, optionsButton_,
                           inventoryCarousel_, leftStatue_, rightStatue_, branchImage_};
  for (Widget* widget : order) {
    if (widget) widget->bringToFront();
  }
}

void GameGuiCreator::stopJournalButtonPulse() {
  if (journalButton_) journalButton_->stopPulse();
}

void GameGuiCreator::restartCharge() {
  // The button stays disabled while the charge runs; chargeFinished must follow to enable it
  // again.
  if (kge::Button* button = getChargedButton()) button->setEnabled(false);
  if (chargingWidget_) chargingWidget_->startCharging(0);
}

void GameGuiCreator::chargeFinished() {
  // Just enables the button; a new charge begins only with the next restartCharge.
  if (kge::Button* button = getChargedButton()) button->setEnabled(true);
}
