/*
 * Builds the hub screen from an XML file and turns button releases into pushed screens or into a
 * leave whose exit code is the button id. The welcome labels are made after the file is read, and
 * updateWelcomeLabel() fills them again when the menu is uncovered and a profile exists. Play and
 * chapter buttons go through leave() to onLeaveFinished(), which pops the menu before enterGame()
 * loads the profile and shows its location. A first name comes back from the pushed entry screen
 * in pendingPlayerName_, and onUncovered() makes the profile from it.
 */
#include "Menus/MainMenu.h"

#include <tinyxml.h>

#include "Animation.h"
#include "ApplicationConfig.h"
#include "Assert.h"
#include "FadeInTransition.h"
#include "FadeOutTransition.h"
#include "Font.h"
#include "GameApp.h"
#include "Graphics.h"
#include "LabelManager.h"
#include "LazySFXManager.h"
#include "Log.h"
#include "Logic/JourneyManager.h"
#include "Menus/JourneyLocationLauncher.h"
#include "Menus/OptionsMenu.h"
#include "Menus/PlayerNameEntry.h"
#include "Menus/PlayerProfilesMenu.h"
#include "Menus/ScreenTexture.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "ResourceManager.h"
#include "Screens/QuitDialogScreen.h"
#include "System/LocalizedFileName.h"
#include "System/MusicContainer.h"
#include "System/ResourceLists.h"
#include "Widgets/Button.h"
#include "Widgets/ImageWidget.h"
#include "Widgets/TextLabel.h"
#include "XmlUtils.h"

namespace {

const char* const kWelcomeFont = "FONT_CENT_SCHOOL_26";

// A missing or non-numeric attribute leaves the preset -1 in place, so callers cannot tell it from
// a written -1.
int intAttribute(const TiXmlElement* element, const char* name) {
  int value = -1;
  element->QueryIntAttribute(name, &value);
  return value;
}

// Attribute() gives null for a missing name, and a std::string must not be built from null.
std::string textAttribute(const TiXmlElement* element, const char* name) {
  const char* value = element->Attribute(name);
  return value ? value : "";
}

void playSound(const void* owner, const char* name, int loops = 0) {
  LazySFXManager::getSingleton()->play(owner, name, loops, 0);
}

}  // namespace

MainMenu::MainMenu(bool firstShow) : ScreenBase(""), firstShow_(firstShow) {}

// StripAnimation has no destructor of its own, so the animations are deleted here. The labels are
// left to the screen they were added to.
MainMenu::~MainMenu() {
  LazySFXManager::getSingleton()->release(this);
  for (StripAnimation& strip : stripAnimations_) delete strip.animation;
}

// With a screen 1024 wide, a welcome text of 150 and a name of 80, the line takes 150 + 80 + 10 =
// 240 and starts at (1024 - 240) / 2 = 392. A line wider than the screen gives a negative edge.
int MainMenu::welcomeLineX(int screenWidth, int welcomeWidth, int nameWidth) {
  return static_cast<int>((screenWidth - (nameWidth + welcomeWidth + kWelcomeGap)) * 0.5);
}

std::string MainMenu::menuFileName() {
  if (!g_gameApp) return "";
  return localizedFileName(g_gameApp->getConfigValue("MainMenu"));
}

void MainMenu::loadResources() { registerMainMenuResources(resourceManager_); }

void MainMenu::init() {
  const Color fadeColour = firstShow_ ? Color(255, 255, 255, 255) : Color(0, 0, 0, 255);
  setEnterTransition(new FadeInTransition(enterFadeMs_, fadeColour));
  if (firstShow_) playSound(this, "SFX_MAIN_MENU_VO");
  setLeaveTransition(new FadeOutTransition(leaveFadeMs_, Color(0, 0, 0, 255)));

  // Comes before the labels: it reads welcomeLineY_, which updateWelcomeLabel() needs, and the
  // labels are added after the widgets of the file.
  initFromXml(menuFileName());

  Font* font = g_app ? g_app->getResourceManager()->getFont(kWelcomeFont) : nullptr;
  const Color white(255, 255, 255, 255), clear(0, 0, 0, 0), noShadow(255, 255, 255, 0);
  // Both start empty because their text depends on the current profile; updateWelcomeLabel()
  // returns early as long as either is null.
  nameLabel_ = new TextLabel("", font, 0, white, clear, noShadow);
  welcomeLabel_ = new TextLabel("", font, 0, white, clear, noShadow);
  addWidget(nameLabel_);
  addWidget(welcomeLabel_);

  if (Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile()) profile->load();
  updateWelcomeLabel();
  MusicContainer::getSingleton()->playForPlace(kMusicPlaceId);
}

// Children are handled in file order, which is also the order in which widgets are added and
// strips are drawn. Unknown tags are skipped. If the file cannot be loaded or has no root, nothing
// is added and the menu has neither buttons nor background.
void MainMenu::initFromXml(const std::string& fileName) {
  KGE_ASSERT(!fileName.empty() && "MainMenu: Filename is empty.");
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, fileName, TIXML_ENCODING_LEGACY)) {
    KGE_ASSERT(false && "MainMenu::initFromXml: Xml load failed.");
    return;
  }
  TiXmlElement* root = document.FirstChildElement("MainMenu");
  if (!root) {
    KGE_ASSERT(false && "MainMenu::initFromXml: Missing 'MainMenu' node in xml file.");
    return;
  }
  const std::string path = textAttribute(root, "path");
  for (TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
    const std::string tag = child->Value();
    if (tag == "ImageWidget") {
      // A factory that returns null only drops its own element; the rest of the file is still
      // read.
      if (ImageWidget* image = ImageWidget::createFromXml(child, resourceManager_, path)) addWidget(image);
    } else if (tag == "Button") {
      if (kge::Button* button = kge::Button::initFromXml(this, child, resourceManager_, path)) addWidget(button);
    } else if (tag == "StripAnimation") {
      createStripAnimation(child);
    } else if (tag == "Background") {
      background_ = loadScreenTexture(resourceManager_, path + textAttribute(child, "textureFilename"));
    } else if (tag == "LabelPosition") {
      // Without a "y" attribute the previous value stays, which is -1 at first.
      child->QueryIntAttribute("y", &welcomeLineY_);
    }
  }
}

void MainMenu::createStripAnimation(const TiXmlElement* element) {
  // The sheet's path is used as written, not under the root's path.
  Texture* texture = loadScreenTexture(resourceManager_, textAttribute(element, "textureFileName"));
  StripAnimation strip;
  strip.x = intAttribute(element, "posX");
  strip.y = intAttribute(element, "posY");
  strip.frameWidth = intAttribute(element, "frameWidth");
  strip.frameHeight = intAttribute(element, "frameHeight");
  strip.animation = new Animation(texture, strip.frameWidth, strip.frameHeight, intAttribute(element, "numColumns"),
                                  intAttribute(element, "numRows"), intAttribute(element, "frameCount"),
                                  intAttribute(element, "frameDuration"), 1);
  strip.animation->mode_ = Animation::MODE_WRAP;
  // The vector's copy shares the pointer. The local struct going out of scope deletes nothing, so
  // the animation lives until the menu's destructor.
  stripAnimations_.push_back(strip);
}

void MainMenu::onUpdate(int dt) {
  for (StripAnimation& strip : stripAnimations_) strip.animation->update(dt);
}

void MainMenu::renderUnderWidgets(Graphics* graphics) {
  if (background_) {
    graphics->drawTexture(0, 0, background_, Color(255, 255, 255, 255));
  } else {
    const ApplicationConfig* config = ApplicationConfig::getSingleton();
    // Without a background picture the whole configured area is painted opaque red, so the strips
    // are still drawn over a full repaint.
    graphics->fillRect(0, 0, config->getWidth(), config->getHeight(), Color(255, 0, 0, 255));
  }
  const float one = 1.0f;
  for (StripAnimation& strip : stripAnimations_)
    strip.animation->render(graphics, Point(strip.x, strip.y), Color(255, 255, 255, 255), one, one);
}

// Without a current profile the labels keep what they last showed. Without a font all measures are
// 0, which leaves just the gap between the two positions.
void MainMenu::updateWelcomeLabel() {
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  if (!profile || !nameLabel_ || !welcomeLabel_) return;
  const std::string welcome = g_app ? g_app->getGameMessages()->getLabel("WELCOME") : "";
  const std::string& name = profile->getName();
  Font* font = g_app ? g_app->getResourceManager()->getFont(kWelcomeFont) : nullptr;
  const int welcomeWidth = font ? font->getTextWidth(welcome) : 0;
  const int nameWidth = font ? font->getTextWidth(name) : 0;
  const int lineHeight = font ? font->getLineHeight() : 0;
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  // Continuing the example of welcomeLineX(): the welcome text starts at 392 and the name at 392 +
  // 150 + 10 = 552, ending at 632, which leaves 392 on the right as well.
  const int x = welcomeLineX(config->getWidth(), welcomeWidth, nameWidth);
  const int y = config->getOffsetY() + welcomeLineY_;
  welcomeLabel_->setText(welcome);
  welcomeLabel_->setSize(welcomeWidth, lineHeight);
  welcomeLabel_->setPosition(x, y);
  nameLabel_->setText(name);
  nameLabel_->setSize(nameWidth, lineHeight);
  nameLabel_->setPosition(x + welcomeWidth + kWelcomeGap, y);
}

void MainMenu::onEnterFinished() {
  if (g_gameApp) g_gameApp->setSceneTransitionType(0);
  // The entry screen gets the address of this menu's string, so the menu must outlive it; it stays
  // below on the stack meanwhile.
  if (PlayerProfiles::getSingleton()->getProfileCount() == 0 && g_app)
    g_app->pushScreen(new PlayerNameEntry(&pendingPlayerName_, true));
  playSound(this, "SFX_PLANE_ENGINE_MAIN", -1);
}

// The pending name is handled before the profiles are counted, so a profile just added passes the
// check below and its name reaches the welcome line.
void MainMenu::onUncovered(GameApp* app) {
  ScreenBase::onUncovered(app);
  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  if (!pendingPlayerName_.empty()) {
    // Emptied at once: a second uncovering (a pause screen popped) adds nothing.
    const std::string name = pendingPlayerName_;
    pendingPlayerName_.clear();
    profiles->addProfile(name);
    // The index is looked up by name after the add; a negative one leaves the current profile
    // unchanged.
    const int index = profiles->findProfileIndex(name);
    if (index >= 0) profiles->setCurrentProfile(index);
  }
  if (profiles->getProfileCount() == 0) {
    // Popping that menu uncovers this one again, so the check repeats until a profile exists.
    if (app) app->pushScreen(new PlayerProfilesMenu());
    return;
  }
  updateWelcomeLabel();
}

void MainMenu::onButton(int buttonId, int event) {
  if (event == kge::ButtonListener::ENTERED) {
    playSound(this, "SFX_BTN_OVER");
    return;
  }
  if (event != kge::ButtonListener::RELEASED) return;
  playSound(this, "SFX_BTN_CLICK");
  switch (buttonId) {
    case BUTTON_OPTIONS:
      if (g_app) g_app->pushScreen(new OptionsMenu(false, nullptr));
      return;
    case BUTTON_QUIT:
      if (!g_gameApp) {
        KGE_ASSERT(false && "WARNING: Invalid g_gameApp pointer type. Can't spawn exit dialog.");
        // Needs no g_gameApp: the exit code BUTTON_QUIT makes onLeaveFinished() request the quit
        // through g_app.
        leave(BUTTON_QUIT, true);
        return;
      }
      g_gameApp->pushScreen(new QuitDialogScreen(g_gameApp));
      return;
    case BUTTON_PROFILES:
      if (g_app) g_app->pushScreen(new PlayerProfilesMenu());
      return;
    default:
      break;
  }
  if (buttonId >= BUTTON_PLAY && buttonId <= BUTTON_CHAPTER_LAST) {
    // A stored index that names no profile: let the player choose one instead of playing
    // a null profile.
    if (!PlayerProfiles::getSingleton()->getCurrentProfile()) {
      if (g_app) g_app->pushScreen(new PlayerProfilesMenu());
      return;
    }
    // The id travels on as the exit code, and onLeaveFinished() tests it against the same range, 5
    // to 9. Ids outside it have no effect beyond the click sound.
    leave(buttonId, true);
  }
}

void MainMenu::onLeaveFinished(int exitCode) {
  GameApp* app = g_app;
  // Popped before enterGame() pushes the location; the other way round the pop would take the new
  // screen off again.
  if (app) app->popScreen();
  if (exitCode >= BUTTON_PLAY && exitCode <= BUTTON_CHAPTER_LAST) {
    enterGame(exitCode);
  } else if (exitCode == BUTTON_QUIT) {
    if (app) {
      app->setQuitRequested(true);
      app->setQuit(false);
    }
  } else {
    KGE_ASSERT(false && "ERROR: Undefined exit transition!!!");
  }
}

// Runs after the menu was popped, and so works from the exit code and the global objects without
// reading a field of the menu. Once g_app is there, each failure pushes a new menu so that the
// stack is not left without one.
void MainMenu::enterGame(int exitCode) {
  GameApp* app = g_app;
  if (!app) return;
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  if (!profile) {
    Log().error() << "main menu: no current profile to play";
    app->pushScreen(new MainMenu(false));
    return;
  }
  JourneyManager::getSingleton()->setRestorePoint(profile->getRestorePoint());
  profile->load();
  if (exitCode == BUTTON_PLAY) {
    if (!profile->isStarted()) profile->setStarted(true);
  } else {
    // The button id itself, 6 to 9, selects the chapter save.
    profile->loadChapterSave(exitCode);
  }
  // Read only after the profile and a chosen chapter save are loaded, so that it reflects them.
  const int locationId = profile->getCurrentLocationId();
  if (JourneyLocationLauncher::show(locationId, profile) != JourneyLocationLauncher::SHOWN) {
    // The menu has already gone: without a screen the player would face a black window.
    Log().error() << "main menu: location " << locationId << " cannot be shown; back to the main menu";
    app->pushScreen(new MainMenu(false));
  }
}
