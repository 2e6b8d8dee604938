/*
 * Edits the settings of the save game in place, through typed entries looked up once in the
 * constructor. initFromXml() lays out the controls with the current values; the slider and
 * checkbox callbacks write the entries and, except for full screen, apply the change at once. Back
 * and quit to the main menu start the leave and fade the wall in; onLeaveFinished() then saves,
 * sets the screen mode and pops. The credits are pushed on top without a leave. The fade wall is
 * no widget, so this class updates, draws and deletes it.
 */
#include "Menus/OptionsMenu.h"

#include <tinyxml.h>

#include "ApplicationConfig.h"
#include "Assert.h"
#include "GameApp.h"
#include "LabelManager.h"
#include "LazySFXManager.h"
#include "Menus/CreditsScreen.h"
#include "Menus/OptionsMenuListener.h"
#include "Menus/WindowWall.h"
#include "MyApp.h"
#include "ResourceManager.h"
#include "SaveGame.h"
#include "SoundSystem.h"
#include "System/LocalizedFileName.h"
#include "Texture.h"
#include "Widgets/Button.h"
#include "Widgets/CheckBox.h"
#include "Widgets/ColorWall.h"
#include "Widgets/ImageWidget.h"
#include "Widgets/Slider.h"
#include "Widgets/TextLabel.h"
#include "ZoomInTransition.h"
#include "ZoomOutTransition.h"
#include "XmlUtils.h"

namespace {

// Null means that there is no save game, no such entry, or an entry of another type: one stored as
// char and asked for as int fails the cast. The type given here must therefore match the stored
// one, and users of the pointers test them first.
template <typename T>
GenericEntry<T>* savedEntry(const char* name) {
  SaveGame* saveGame = g_app ? g_app->getSaveGame() : nullptr;
  return saveGame ? dynamic_cast<GenericEntry<T>*>(saveGame->getEntry(name)) : nullptr;
}

void playSound(const void* owner, const char* name) { LazySFXManager::getSingleton()->play(owner, name, 0, 0); }

}  // namespace

OptionsMenu::OptionsMenu(bool inGame, OptionsMenuListener* listener)
    : ScreenBase(""), inGame_(inGame), listener_(listener) {
  soundVolume_ = savedEntry<int>("SOUND_VOLUME");
  musicVolume_ = savedEntry<int>("MUSIC_VOLUME");
  fullScreen_ = savedEntry<char>("FULL_SCREEN");
  useCustomCur_ = savedEntry<char>("USE_CUSTOM_CURSOR");
  KGE_ASSERT(soundVolume_ && musicVolume_ && fullScreen_ && useCustomCur_ &&
             "Error in save game system!!! Check all entries & data types!!!");
  if (g_gameApp) {
    // The id is kept because unregistering in the destructor goes by id; it stays -1 when there
    // was no g_gameApp to register with.
    globalListenerId_ = g_gameApp->registerListener(this);
    g_gameApp->subscribe(globalListenerId_, 0);
  }
}

OptionsMenu::~OptionsMenu() {
  if (g_gameApp && globalListenerId_ >= 0) g_gameApp->unregisterListener(globalListenerId_);
  LazySFXManager::getSingleton()->release(this);
  delete fadeWall_;
}

std::string OptionsMenu::optionsFileName() {
  if (!g_gameApp) return "";
  return localizedFileName(g_gameApp->getConfigValue("OptionsMenu"));
}

// A volume of 80 on a track with a maximum of 250 gives 80 * 250 * 0.01 = 200. A maximum of 0, as
// when the attribute is missing, puts the thumb at 0 for each volume.
float OptionsMenu::thumbPositionFor(int volume, float thumbMaxPosition) {
  return volume * thumbMaxPosition * 0.01f;
}

void OptionsMenu::init() {
  setEnterTransition(new ZoomInTransition(kTransitionMs, Color(255, 255, 255, 0)));
  setLeaveTransition(new ZoomOutTransition(kTransitionMs, Color(255, 255, 255, 0)));
  // Must come before the rest of init(): it sets background_, which the version label is placed
  // against, and fadeWall_, which is started at the end.
  initFromXml(optionsFileName());

  const std::string text = (g_app ? g_app->getGameMessages()->getLabel("VERSION") : std::string("VERSION")) + " " +
                           MyApp::getVersionString();
  Font* font = g_app ? g_app->getResourceManager()->getFont("FONT_CENT_SCHOOL") : nullptr;
  versionLabel_ = new TextLabel(text, font, 0, Color(255, 255, 255, 255), Color(0, 0, 0, 0), Color(255, 255, 255, 0));
  // Against the panel; a file without one anchors the label to the screen instead.
  Rect reference(0, 0, ApplicationConfig::getSingleton()->getWidth(), ApplicationConfig::getSingleton()->getHeight());
  if (background_ && background_->getTexture()) {
    // The position comes from the widget and the size from its texture, so the reference covers
    // the picture as drawn from its top left corner.
    reference = Rect(background_->getBounds().x, background_->getBounds().y, background_->getTexture()->getWidth(),
                     background_->getTexture()->getHeight());
  } else {
    KGE_ASSERT(false && "OptionsMenu: no BackgroundImageWidget; the version label is placed on the screen.");
  }
  versionLabel_->alignTo(reference, Widget::ALIGN_BOTTOM_RIGHT);
  // Shifts the label 180 left and 40 up from the corner chosen by alignTo(), so it has to follow
  // that call.
  versionLabel_->move(-180, -40);
  addWidget(versionLabel_);

  // The wall fades out as the screen opens; onButton() starts the opposite fade when it closes. A
  // file without a ColorWall simply has no fade.
  if (fadeWall_) fadeWall_->fadeOut();
}

// Fills the screen in file order and skips unknown tags. A failed load leaves background_ and
// fadeWall_ null, which init() and the drawing code have to cope with.
void OptionsMenu::initFromXml(const std::string& fileName) {
  KGE_ASSERT(!fileName.empty() && "OptionsMenu: Filename is empty.");
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, fileName, TIXML_ENCODING_LEGACY)) {
    KGE_ASSERT(false && "OptionsMenu::initFromXml: Xml load failed.");
    return;
  }
  TiXmlElement* root = document.FirstChildElement("OptionsMenu");
  if (!root) {
    KGE_ASSERT(false && "OptionsMenu::initFromXml: Missing 'OptionsMenu' node in xml file.");
    return;
  }
  const char* pathValue = root->Attribute("path");
  const std::string path = pathValue ? pathValue : "";
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  for (TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
    const std::string tag = child->Value();
    if (tag == "BackgroundImageWidget" || tag == "ImageWidget") {
      ImageWidget* image = ImageWidget::createFromXml(child, resourceManager_, path);
      if (!image) continue;
      if (tag == "BackgroundImageWidget") {
        Texture* texture = image->getTexture();
        // Centres the panel: a 600 x 500 texture on a 1024 x 768 screen is moved by 212 and 134.
        // Plain ImageWidget elements keep the place given in the file.
        if (texture)
          image->move(static_cast<int>((config->getWidth() - texture->getWidth()) * 0.5),
                      static_cast<int>((config->getHeight() - texture->getHeight()) * 0.5));
        background_ = image;
      }
      addWidget(image);
    } else if (tag == "Button") {
      kge::Button* button = kge::Button::initFromXml(this, child, resourceManager_, path);
      if (!button) continue;
      const bool hidden = (inGame_ && button->getId() == BUTTON_CREDITS) || (!inGame_ && button->getId() == BUTTON_MAIN_MENU);
      if (hidden) {
        // The button is still created and added, only disabled and invisible, so one file serves
        // both the main menu and the game.
        button->setEnabled(false);
        button->setVisible(false);
      }
      addWidget(button);
    } else if (tag == "TextLabel") {
      if (TextLabel* text = TextLabel::initFromXml(child, g_app ? g_app->getResourceManager() : nullptr))
        addWidget(text);
    } else if (tag == "ColorWall") {
      kge::ColorWall* wall = kge::ColorWall::initFromXml(child);
      if (wall) {
        // A second ColorWall element replaces the first, which has no other owner and is deleted
        // here.
        delete fadeWall_;
        fadeWall_ = wall;
      }
    } else if (tag == "Slider") {
      // The slider takes its thumb position from the element: the stored volume goes there.
      int id = -1;
      float maximum = 0.0f;
      child->QueryIntAttribute("id", &id);
      child->QueryFloatAttribute("thumbMaxPosition", &maximum);
      // Ids are unique only within one kind of control: 0 is the music slider, the back button and
      // the full screen box alike. A slider with another id gets no volume and keeps the thumb
      // position of the file.
      GenericEntry<int>* volume = id == SLIDER_MUSIC ? musicVolume_ : id == SLIDER_SOUND ? soundVolume_ : nullptr;
      // Changes only the document in memory, and must happen before Slider::initFromXml() reads
      // the element.
      if (volume) child->SetDoubleAttribute("thumbPosition", thumbPositionFor(volume->getValue(), maximum));
      if (kge::Slider* slider = kge::Slider::initFromXml(this, child, resourceManager_, path)) addWidget(slider);
    } else if (tag == "Checkbox") {
      kge::CheckBox* box = kge::CheckBox::initFromXml(this, child, resourceManager_, path);
      if (!box) continue;
      if (box->getId() == CHECKBOX_FULL_SCREEN) box->setChecked(fullScreen_ && fullScreen_->getValue() != 0);
      // Shows the state the application is using now, whereas the full screen box shows the stored
      // entry, since that change waits for the close.
      if (box->getId() == CHECKBOX_CUSTOM_CURSOR) box->setChecked(g_gameApp && g_gameApp->isUsingCustomCursor());
      addWidget(box);
    }
  }
}

void OptionsMenu::onUpdate(int dt) {
  if (fadeWall_) fadeWall_->update(dt, this);
}

void OptionsMenu::renderUnderWidgets(Graphics* graphics) { drawWallInWindow(graphics, fadeWall_); }

void OptionsMenu::onButton(int buttonId, int event) {
  if (event == kge::ButtonListener::ENTERED) {
    playSound(this, "SFX_BTN_OVER");
    return;
  }
  if (event != kge::ButtonListener::RELEASED) return;
  playSound(this, "SFX_BTN_CLICK");
  switch (buttonId) {
    case BUTTON_BACK:
    case BUTTON_MAIN_MENU:
      // A second release during the leave would start it again and could change the exit code.
      if (phase_ == PHASE_LEAVING) return;
      leave(buttonId, true);
      if (fadeWall_) fadeWall_->fadeIn();
      return;
    case BUTTON_CREDITS:
      if (g_app) g_app->pushScreen(new CreditsScreen(false));
      return;
    default:
      KGE_ASSERT(false && "WARNING: Unknown button id.");
      return;
  }
}

void OptionsMenu::onSliderMoved(int sliderId, float value) {
  KGE_ASSERT(value >= 0.f && value <= 1.f && "ERROR: Slider value should be between 0 and 1!!!");
  SoundSystem* sound = g_app ? g_app->getSoundSystem() : nullptr;
  // The fraction is cut off: 0.755 becomes 75. The entry holds the new volume from here on, but it
  // reaches the file only in onLeaveFinished().
  const int volume = static_cast<int>(value * 100);
  if (sliderId == SLIDER_MUSIC) {
    if (musicVolume_) musicVolume_->setValue(volume);
    if (sound) sound->setMusicVolume(volume);
  } else if (sliderId == SLIDER_SOUND) {
    if (soundVolume_) soundVolume_->setValue(volume);
    if (sound) sound->setChannelVolume(-1, volume);
  } else {
    KGE_ASSERT(false && "WARNING: Unknown slider id.");
  }
}

void OptionsMenu::onCheckBox(int checkBoxId, bool checked) {
  playSound(this, "SFX_CHECKBOX");
  if (checkBoxId == CHECKBOX_FULL_SCREEN) {
    // Only the entry changes; onLeaveFinished() reads it back and switches the mode.
    if (fullScreen_) fullScreen_->setValue(checked ? 1 : 0);
  } else if (checkBoxId == CHECKBOX_CUSTOM_CURSOR) {
    if (useCustomCur_) useCustomCur_->setValue(checked ? 1 : 0);
    if (g_gameApp) g_gameApp->setUseCustomCursor(checked);
  } else {
    KGE_ASSERT(false && "WARNING: Unknown checkbox id.");
  }
}

// Both exits pass through here, so the settings are saved even when nothing was changed. Saving
// comes before the mode switch, and the pop comes last.
void OptionsMenu::onLeaveFinished(int exitCode) {
  // A missing entry counts as windowed.
  const bool fullScreen = fullScreen_ && fullScreen_->getValue() != 0;
  SaveGame* saveGame = g_app ? g_app->getSaveGame() : nullptr;
  if (saveGame) {
    saveGame->save();
  } else {
    KGE_ASSERT(false && "saveGame_ != 0");
  }
  if (g_gameApp) g_gameApp->setFullscreen(fullScreen);
  if (exitCode == BUTTON_BACK) {
    if (g_app) g_app->popScreen();
  } else if (exitCode == BUTTON_MAIN_MENU) {
    // The scene starts its own leave first; it finishes once it is on top again.
    if (listener_) listener_->onQuitToMainMenu();
    if (g_app) g_app->popScreen();
  } else {
    KGE_ASSERT(false && "ERROR: Unknown exit transition!!!");
  }
}
