/*
 * Runs the journal as a screen: it sets up the pictures, canvases and buttons around the inherited
 * page display, and turns clicks into entry changes or into leaving. loadResources has to come
 * before init, which sizes the canvases and buttons from the registered textures. Button events go
 * through onButton to onPageButton, which moves to another entry and then refreshes which buttons
 * are enabled. The close button and a click beside the book both call leave, and onLeaveFinished
 * takes the screen off.
 */
#include "Journal/JournalScreen.h"

#include "ApplicationConfig.h"
#include "Color.h"
#include "ConfigFile.h"
#include "FadeInTransition.h"
#include "FadeOutTransition.h"
#include "GLTexture.h"
#include "GameApp.h"
#include "Graphics.h"
#include "Image.h"
#include "LazySFXManager.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "PlayerProfiles/ProfileServices.h"
#include "ResourceManager.h"
#include "SDLSurfaceImage.h"
#include "System/ResourceHandles.h"
#include "System/ResourceLists.h"
#include "Widgets/Button.h"
#include "Widgets/ImageWidget.h"

namespace {

const int kFadeMs = 256;

bool highVariant() { return g_gameApp && isHighVariant(g_gameApp->getConfigurationVariant()); }

void playSound(const void* owner, const char* name) { LazySFXManager::getSingleton()->play(owner, name); }

// An empty RGBA canvas of the page picture's size, kept by the screen's resources.
Texture* makeCanvas(const Texture* page, ResourceManager* resources) {
  if (!page) return nullptr;
  Texture* canvas = new GLTexture(new SDLSurfaceImage(page->getWidth(), page->getHeight()), nullptr);
  resources->appendTexture(canvas);
  return canvas;
}

kge::Button* makeButton(kge::ButtonListener* listener, int id, Texture* normal, Texture* over, int x, int y) {
  kge::Button* button = new kge::Button(listener, id, normal, over, "", nullptr, Color(255, 255, 255, 255));
  const int width = normal ? normal->getWidth() : 0;
  const int height = normal ? normal->getHeight() : 0;
  button->setBounds(Rect(x, y, width, height));
  return button;
}

// Starts hidden; onButton shows it on event 2 and hides it on event 3. It stays disabled
// throughout, being only a picture at its button's place.
ImageWidget* makeHighlight(Texture* texture, int x, int y) {
  ImageWidget* image = new ImageWidget(texture, x, y, false, -1);
  image->setVisible(false);
  image->setEnabled(false);
  return image;
}

}  // namespace

void JournalScreen::open() {
  if (g_app) g_app->pushScreen(new JournalScreen());
}

JournalScreen::JournalScreen() : high_(highVariant()) {
  if (high_) {
    bookX_ = 228;
    bookY_ = 119;
  }
  if (const std::vector<JournalEntryRef*>* list = journalList()) {
    // The list is const but the records it points to are not, so this marks the player's own
    // records, and does so before any page is shown.
    for (JournalEntryRef* record : *list) record->read = true;
  }
}

JournalScreen::~JournalScreen() { LazySFXManager::getSingleton()->release(this); }

void JournalScreen::loadResources() {
  if (high_) {
    registerJournalResourcesHigh(resourceManager_);
  } else {
    registerJournalResources(resourceManager_);
  }
  leftPageTexture_ = g_JOURNAL_PAGE_LEFT;
  rightPageTexture_ = g_JOURNAL_PAGE_RIGHT;
}

void JournalScreen::init() {
  loadJournalFromXML(journalFileName());
  setEnterTransition(new FadeInTransition(kFadeMs, Color(0, 0, 0, 255)));
  setLeaveTransition(new FadeOutTransition(kFadeMs, Color(0, 0, 0, 255)));
  // The book's pixels tell a click inside it from one beside it.
  if (g_JOURNAL_BG) g_JOURNAL_BG->keepImage();
  leftCanvas_ = makeCanvas(leftPageTexture_, resourceManager_);
  rightCanvas_ = makeCanvas(rightPageTexture_, resourceManager_);
  createWidgets(high_);
  const std::vector<JournalEntryRef*>* list = journalList();
  // The list is in unlock order, so back() is the newest entry; -1 stands for no entry when there
  // is no player or nothing is unlocked.
  showEntry(list && !list->empty() ? list->back()->id : -1);
  // Needs the buttons made by createWidgets and the entry chosen by showEntry, so it comes after
  // both.
  updatePageButtons();
}

void JournalScreen::createWidgets(bool high) {
  const int previousX = high ? 341 : 330, previousY = high ? 150 : 81;
  const int nextX = high ? 1518 : 940, nextY = high ? 156 : 81;
  const int closeX = high ? 1756 : 1070, closeY = high ? 646 : 339;
  previousButton_ = makeButton(this, BUTTON_PREVIOUS, g_JOURNAL_PREVIOUS_BUTTON, g_JOURNAL_PREVIOUS_BUTTON_O,
                               previousX, previousY);
  previousHighlight_ = makeHighlight(g_JOURNAL_PREV_IMAGE, previousX, previousY);
  nextButton_ = makeButton(this, BUTTON_NEXT, g_JOURNAL_NEXT_BUTTON, g_JOURNAL_NEXT_BUTTON_O, nextX, nextY);
  nextHighlight_ = makeHighlight(g_JOURNAL_NEXT_IMAGE, nextX, nextY);
  closeButton_ = makeButton(this, BUTTON_CLOSE, g_JOURNAL_EXIT_BUTTON, g_JOURNAL_EXIT_BUTTON_O, closeX, closeY);
  addWidget(previousButton_);
  addWidget(previousHighlight_);
  addWidget(nextButton_);
  addWidget(nextHighlight_);
  addWidget(closeButton_);
}

void JournalScreen::updatePageButtons() {
  previousButton_->setEnabled(hasPreviousEntry());
  nextButton_->setEnabled(hasNextEntry());
}

void JournalScreen::renderUnderWidgets(Graphics* graphics) {
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  const int width = config->getWidth(), height = config->getHeight();
  // Alpha 180 of 255 lets about 29 percent of what lies beneath show through.
  graphics->fillRect(0, 0, width, height, Color(0, 0, 0, 180));
  if (g_JOURNAL_BG) graphics->drawTexture(bookX_, bookY_, g_JOURNAL_BG, Color(255, 255, 255, 255));
}

void JournalScreen::onButton(int buttonId, int event) {
  // The close button has no highlight, so this stays null for it and events 2 and 3 change no
  // picture.
  ImageWidget* highlight = buttonId == BUTTON_PREVIOUS ? previousHighlight_
                           : buttonId == BUTTON_NEXT   ? nextHighlight_
                                                       : nullptr;
  switch (event) {
    case 2:
      playSound(this, "SFX_BTN_OVER");
      if (highlight) highlight->setVisible(true);
      break;
    case 3:
      if (highlight) highlight->setVisible(false);
      break;
    case 1:
      onPageButton(buttonId);
      break;
    default:
      break;
  }
}

void JournalScreen::onPageButton(int buttonId) {
  switch (buttonId) {
    case BUTTON_PREVIOUS:
      playSound(this, "SFX_PAGE_FLIP");
      showPreviousEntry();
      break;
    case BUTTON_NEXT:
      playSound(this, "SFX_PAGE_FLIP");
      showNextEntry();
      break;
    case BUTTON_CLOSE:
      playSound(this, "SFX_BTN_CLICK");
      leave(kExitCode, true);
      break;
    default:
      break;
  }
  // This runs after closing too, so the screen has to outlive the call to leave; the pop waits for
  // onLeaveFinished.
  updatePageButtons();
}

bool JournalScreen::isInsideBook(int x, int y) const {
  Texture* book = g_JOURNAL_BG;
  if (!book) return false;
  // The rectangle test comes first so that the pixel test only gets coordinates within the
  // picture: with the book at 268, 62 a click at 300, 100 asks for pixel 32, 38.
  if (!Rect(bookX_, bookY_, book->getWidth(), book->getHeight()).contains(x, y)) return false;
  // Without a kept image no click counts as inside, and onMouseDown then leaves wherever the click
  // lands.
  return book->hasImage() && !book->getImage()->isTransparentAt(x - bookX_, y - bookY_);
}

void JournalScreen::onMouseDown(MouseEvent* event) {
  if (isInsideBook(event->x, event->y)) return;
  leave(kExitCode, true);
}

void JournalScreen::onLeaveFinished(int exitCode) {
  (void)exitCode;
  if (g_app) g_app->popScreen();
}
