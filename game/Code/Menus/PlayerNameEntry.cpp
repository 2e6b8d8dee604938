/*
 * Runs the dialog in which a profile name is typed. Key presses pass through onKeyEvent to the
 * text input; each edit comes back through onTextChanged, which validates the text and switches
 * the OK button and the "name exists" notice. OK, by click or by Enter, copies the text into the
 * caller's string before the leave starts, so the string is filled by the time onLeaveFinished
 * pops the screen. The fade wall lives outside the widgets, so this class updates, draws and
 * deletes it itself.
 */
#include "Menus/PlayerNameEntry.h"

#include <cctype>

#include "ApplicationConfig.h"
#include "Assert.h"
#include "ConfigFile.h"
#include "Font.h"
#include "GameApp.h"
#include "KeyEvent.h"
#include "LabelManager.h"
#include "LazySFXManager.h"
#include "Menus/WindowWall.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "ResourceManager.h"
#include "System/ResourceLists.h"
#include "Texture.h"
#include "Widgets/BlinkingVertCursor.h"
#include "Widgets/Button.h"
#include "Widgets/ColorWall.h"
#include "Widgets/ImageWidget.h"
#include "Widgets/TextInputWidget.h"
#include "Widgets/TextLabel.h"
#include "Widgets/TextLabelEx.h"
#include "Widgets/WidgetManager.h"
#include "ZoomInTransition.h"
#include "ZoomOutTransition.h"

namespace {

const int kTransitionMs = 256;
const int kEnterKey = 13;

std::string label(const char* key) { return g_app ? g_app->getGameMessages()->getLabel(key) : ""; }

Font* globalFont(const char* id) { return g_app ? g_app->getResourceManager()->getFont(id) : nullptr; }

bool isHigh() { return g_gameApp && isHighVariant(g_gameApp->getConfigurationVariant()); }

// Used for comparing names without case: "Anna" and "ANNA" both become "ANNA". The cast to
// unsigned char matters because toupper is undefined for negative char values.
std::string upper(const std::string& text) {
  std::string result = text;
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

}  // namespace

// The flag is copied into a plain bool, so a temporary may be passed. The string is only pointed
// at and is written when OK is chosen, so it must outlive this screen.
PlayerNameEntry::PlayerNameEntry(std::string* nameContainer, const bool& newProfile)
    : ScreenBase(""), newProfile_(newProfile), nameContainer_(nameContainer) {
  KGE_ASSERT(nameContainer_ && "ERROR: Name container pointer can't be NULL!!!");
}

PlayerNameEntry::~PlayerNameEntry() {
  LazySFXManager::getSingleton()->release(this);
  delete fadeWall_;
}

// The range check comes first because isalnum is defined only for unsigned char values and EOF. A
// key code of 200, for example, is refused without being looked up.
bool PlayerNameEntry::isHandledKey(int key) {
  if (key == TextInputWidget::KEY_BACKSPACE || key == kEnterKey || key == TextInputWidget::KEY_DELETE) return true;
  return key >= 0 && key < 128 && std::isalnum(key);
}

bool PlayerNameEntry::isNameCharacter(unsigned char character) {
  return character < 128 && std::isalnum(character);
}

void PlayerNameEntry::loadResources() {
  if (isHigh()) {
    registerNameEntryResourcesHigh(resourceManager_);
  } else {
    registerNameEntryResources(resourceManager_);
  }
}

void PlayerNameEntry::init() {
  setEnterTransition(new ZoomInTransition(kTransitionMs, Color(255, 255, 255, 0)));
  setLeaveTransition(new ZoomOutTransition(kTransitionMs, Color(255, 255, 255, 0)));

  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  const int screenWidth = config->getWidth(), screenHeight = config->getHeight();
  Texture* panel = resourceManager_->getTexture("NAMEENTRY_BG_NAME_INPUT");
  // A missing panel texture counts as 0 by 0. With a 1024 by 768 screen and a 400 by 300 panel, x
  // is 312 and y is 234 - 90 = 144, so the panel sits above the centre.
  const int w = panel ? panel->getWidth() : 0, h = panel ? panel->getHeight() : 0;
  const int x = static_cast<int>((screenWidth - w) * 0.5);
  const int y = static_cast<int>((screenHeight - h) * 0.5 - 90);
  const Rect panelRect(x, y, w, h);
  background_ = new ImageWidget(panel, x, y, true, -1);
  addWidget(background_);

  Font* font = globalFont("FONT_CENT_SCHOOL");
  const int lineHeight = font ? font->getLineHeight() : 0;
  const std::string promptText = label("PLEASE_ENTER_YOUR_NAME");
  prompt_ = new TextLabel(promptText, font, 2, Color(255, 255, 255, 255), Color(255, 255, 255, 0),
                          Color(255, 255, 255, 0));
  // The size is set before alignTo, since centring over the panel depends on it; the later move is
  // an offset from the aligned place.
  prompt_->setSize(font ? font->getTextWidth(promptText) : 0, lineHeight);
  prompt_->alignTo(panelRect, Widget::ALIGN_TOP_CENTER);
  prompt_->move(0, isHigh() ? 190 : 100);
  addWidget(prompt_);

  const std::string initialText = nameContainer_ ? *nameContainer_ : "";

  const std::string noticeText = label("NAME_EXISTS");
  // The notice is in place from the start but has a text colour with zero alpha. onTextChanged
  // shows and hides it by changing that colour alone.
  nameTakenNotice_ = new TextLabelEx(noticeText, Color(255, 255, 255, 0), Color(0, 0, 0, 0), Color(0, 0, 0, 0));
  nameTakenNotice_->setAlignment(2, 2);
  Font* noticeFont = nameTakenNotice_->getFont();
  nameTakenNotice_->setSize(noticeFont ? noticeFont->getTextWidth(noticeText) : 0,
                            noticeFont ? noticeFont->getLineHeight() : 0);
  nameTakenNotice_->alignTo(panelRect, Widget::ALIGN_CENTER);
  nameTakenNotice_->move(0, 30);
  addWidget(nameTakenNotice_);

  const int maxLength = g_gameApp ? g_gameApp->getGameParameters()->getValueInt("PlayerName.Length", 0) : 0;
  textInput_ = new TextInputWidget(initialText, this, maxLength);
  // The filter sees the character the key types, so Shift or AltGr with a letter or digit
  // key cannot put '!', '/' or '"' into a name (which is also a file name).
  textInput_->setFilter(&PlayerNameEntry::isNameCharacter);
  Font* inputFont = g_defaultFont;
  textInput_->setSize(inputFont ? inputFont->getTextWidth(initialText) : 0, inputFont ? inputFont->getLineHeight() : 0);
  textInput_->setColors(Color(0, 0, 0, 0), Color(255, 255, 255, 255));
  textInput_->alignTo(panelRect, Widget::ALIGN_CENTER);
  textInput_->move(0, 2);
  textInput_->setCursor(new BlinkingVertCursor(Color(255, 50, 100, 200), 500, 2));
  textInput_->setAlignment(2);
  addWidget(textInput_);
  getWidgetManager()->setFocus(textInput_);
  textInput_->setFocused(true);
  // OK takes the name from the listener's text, not from the widget. Setting it here lets OK
  // without any edit hand back the initial name.
  TextInputListener::setText(initialText);

  // The wall starts its fadeOut on entry and gets the matching fadeIn when the screen begins to
  // leave.
  fadeWall_ = new kge::ColorWall(0, Color(0, 0, 0, 180), 200);
  fadeWall_->setRect(0, 0, screenWidth, screenHeight);
  fadeWall_->fadeOut();

  if (isHigh()) {
    buildGuiHigh(x, y, w);
  } else {
    buildGui(x, y, w);
  }
  // This has to follow the GUI building, which creates the button. Only emptiness is tested: a
  // rename opens with the profile's own name, which validateName would refuse, yet OK starts
  // enabled.
  if (initialText.empty()) okButton_->setEnabled(false);
}

void PlayerNameEntry::buildGui(int x, int y, int width) { buildButtons(x, y, width, 61, y + 220); }

void PlayerNameEntry::buildGuiHigh(int x, int y, int width) { buildButtons(x, y, width, 117, y + 422); }

// Both buttons keep the same margin from the panel's sides. With x 100, width 400, margin 61 and a
// button 120 wide, OK stands at 319 and Cancel at 161.
void PlayerNameEntry::buildButtons(int x, int y, int width, int margin, int rowY) {
  (void)y;
  Texture* normal = resourceManager_->getTexture("NAMEENTRY_BTN_N");
  Texture* over = resourceManager_->getTexture("NAMEENTRY_BTN_O");
  Font* font = globalFont("FONT_CENT_SCHOOL");
  const int buttonWidth = normal ? normal->getWidth() : 0;
  const Color white(255, 255, 255, 255);
  okButton_ = new kge::Button(this, BUTTON_OK, normal, over, label("OK"), font, white);
  okButton_->setPosition(x + width - margin - buttonWidth, rowY);
  addWidget(okButton_);
  // Without any profile there is nothing to go back to, so no Cancel button is made and
  // cancelButton_ stays null.
  if (PlayerProfiles::getSingleton()->getProfileCount() > 0) {
    cancelButton_ = new kge::Button(this, BUTTON_CANCEL, normal, over, label("CANCEL"), font, white);
    cancelButton_->setPosition(x + margin, rowY);
    addWidget(cancelButton_);
  }
}

// Enter works only while OK is enabled, so the keyboard cannot bypass the name check. Once the
// screen is leaving, keys are dropped and the text no longer changes.
void PlayerNameEntry::onKeyEvent(KeyEvent* event) {
  if (!event || event->type != KeyEvent::KEY_DOWN || !isHandledKey(event->key)) return;
  if (phase_ == PHASE_LEAVING) return;
  if (event->key == kEnterKey && okButton_ && okButton_->isEnabled()) onButton(BUTTON_OK, kge::ButtonListener::RELEASED);
  if (textInput_) textInput_->onKeyEvent(event);
}

void PlayerNameEntry::onTextChanged(const std::string& text, int widgetId) {
  (void)text;
  (void)widgetId;
  // The notice is hidden first on each edit, so it stays visible only while the latest text is a
  // taken name.
  if (nameTakenNotice_) nameTakenNotice_->setTextColor(Color(255, 0, 0, 0));
  const int result = validateName(textInput_ ? textInput_->getText() : text);
  if (okButton_) okButton_->setEnabled(result == NAME_VALID);
  if (result == NAME_TAKEN && nameTakenNotice_) nameTakenNotice_->setTextColor(Color(0, 0, 255, 255));
}

// The placeholder is matched exactly, profile names without case. If a profile "Anna" exists,
// typing "ANNA" gives NAME_TAKEN for a new profile and NAME_REFUSED for a rename; both disable OK,
// but only the first shows the notice.
int PlayerNameEntry::validateName(const std::string& text) const {
  if (text.empty() || text == label("ENTER_YOUR_NAME")) return NAME_REFUSED;
  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  const std::string wanted = upper(text);
  for (int i = 0; i < profiles->getProfileCount(); ++i) {
    const Profile* profile = profiles->getProfile(i);
    if (!profile) continue;
    if (upper(profile->getName()) == wanted) return newProfile_ ? NAME_TAKEN : NAME_REFUSED;
  }
  return NAME_VALID;
}

void PlayerNameEntry::onButton(int buttonId, int event) {
  if (event == kge::ButtonListener::ENTERED) {
    LazySFXManager::getSingleton()->play(this, "SFX_BTN_OVER", 0, 0);
    return;
  }
  if (event != kge::ButtonListener::RELEASED) return;
  LazySFXManager::getSingleton()->play(this, "SFX_BTN_CLICK", 0, 0);
  if (buttonId != BUTTON_OK && buttonId != BUTTON_CANCEL) {
    KGE_ASSERT(false && "PlayerNameEntry - WARNING: Unknown button id.");
    return;
  }
  // Once leaving, a second Enter or click must not hand over the name again.
  if (phase_ == PHASE_LEAVING) return;
  // Cancel leaves the caller's string as it was, so the caller sees its own initial content again.
  // The copy is made before leave, because the caller reads the string once it is uncovered.
  if (buttonId == BUTTON_OK && nameContainer_) *nameContainer_ = TextInputListener::getText();
  leave(kExitCode, true);
  if (fadeWall_) fadeWall_->fadeIn();
}

// The wall is not in the widget manager, so its fade advances only through this call.
void PlayerNameEntry::onUpdate(int dt) {
  if (fadeWall_) fadeWall_->update(dt, this);
}

void PlayerNameEntry::renderUnderWidgets(Graphics* graphics) { drawWallInWindow(graphics, fadeWall_); }

// The pop waits for the end of the zoom-out; it uncovers the screen that asked for the name.
void PlayerNameEntry::onLeaveFinished(int exitCode) {
  (void)exitCode;
  if (g_app) g_app->popScreen();
}
