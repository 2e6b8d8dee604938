/*
 * Runs the menu that lists the player profiles and changes them. A row's index in the list doubles
 * as the profile's index in PlayerProfiles, so each change has to reach both in step. Creating and
 * renaming take a detour: the menu notes a mode, pushes the name entry with pendingName_ as its
 * container, and finishes the work in onUncovered. Deleting goes through a confirmation dialog
 * that reports to onDialog. Leaving by OK makes the selected row the current profile, and the save
 * is written after the leave transition.
 */
#include "Menus/PlayerProfilesMenu.h"

#include "ApplicationConfig.h"
#include "Assert.h"
#include "GameApp.h"
#include "LabelManager.h"
#include "LazySFXManager.h"
#include "Menus/PlayerNameEntry.h"
#include "Menus/WindowWall.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "ResourceManager.h"
#include "SaveGame.h"
#include "System/ResourceLists.h"
#include "Texture.h"
#include "Widgets/Button.h"
#include "Widgets/ColorWall.h"
#include "Widgets/Dialog.h"
#include "Widgets/ImageWidget.h"
#include "Widgets/SimpleTextListWidget.h"
#include "Widgets/WidgetManager.h"
#include "ZoomInTransition.h"
#include "ZoomOutTransition.h"

namespace {

const int kTransitionMs = 200;

bool isHigh() { return g_gameApp && isHighVariant(g_gameApp->getConfigurationVariant()); }

std::string label(const char* key) { return g_app ? g_app->getGameMessages()->getLabel(key) : ""; }

}  // namespace

PlayerProfilesMenu::PlayerProfilesMenu() : ScreenBase("") {}

PlayerProfilesMenu::~PlayerProfilesMenu() {
  LazySFXManager::getSingleton()->release(this);
  // If build never ran, these pointers are still null and deleting them does nothing. The delete
  // dialog is not listed because it is handed over through addWidget instead.
  Widget* owned[] = {list_, arrowUp_, arrowDown_, createButton_, renameButton_, deleteButton_, okButton_, background_};
  for (Widget* widget : owned) delete widget;  // a widget still attached leaves its manager first
  delete fadeWall_;
}

void PlayerProfilesMenu::loadResources() {
  if (isHigh()) {
    registerPlayerProfilesResourcesHigh(resourceManager_);
  } else {
    registerPlayerProfilesResources(resourceManager_);
  }
}

void PlayerProfilesMenu::init() {
  setEnterTransition(new ZoomInTransition(kTransitionMs, Color(255, 255, 255, 0)));
  setLeaveTransition(new ZoomOutTransition(kTransitionMs, Color(255, 255, 255, 0)));
  if (isHigh()) {
    buildGuiHigh();
  } else {
    buildGui();
  }
}

// Gives null for an unknown id, and for each button before build has created it.
kge::Button* PlayerProfilesMenu::getButton(int id) const {
  switch (id) {
    case BUTTON_CREATE: return createButton_;
    case BUTTON_RENAME: return renameButton_;
    case BUTTON_DELETE: return deleteButton_;
    case BUTTON_OK: return okButton_;
    case BUTTON_UP: return arrowUp_;
    case BUTTON_DOWN: return arrowDown_;
    default: return nullptr;
  }
}

void PlayerProfilesMenu::addToManager(Widget* widget) { getWidgetManager()->addWidget(widget); }

// The values follow the field order of Layout: create, rename, remove, ok, list, up, down. The
// list entry holds x, y, width and height, so here the list stands at (543, 225) and measures 266
// by 192.
void PlayerProfilesMenu::buildGui() {
  build({{598, 421}, {598, 462}, {598, 504}, {645, 547}, {543, 225, 266, 192}, {806, 204}, {806, 378}});
}

void PlayerProfilesMenu::buildGuiHigh() {
  build({{861, 808}, {861, 887}, {861, 968}, {951, 1050}, {756, 432, 511, 369}, {1261, 392}, {1261, 726}});
}

// Builds the widgets first and touches the profiles' selection or the name entry last, because
// both lead to handlers that use list_ and the buttons.
void PlayerProfilesMenu::build(const Layout& layout) {
  ResourceManager* resources = resourceManager_;
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  Font* font = g_app ? g_app->getResourceManager()->getFont("FONT_CENT_SCHOOL") : nullptr;
  const Color white(255, 255, 255, 255);

  Texture* panel = resources->getTexture("PROF_BG");
  const int w = panel ? panel->getWidth() : 0, h = panel ? panel->getHeight() : 0;
  background_ = new ImageWidget(panel, static_cast<int>((config->getWidth() - w) * 0.5),
                                static_cast<int>((config->getHeight() - h) * 0.5), true, -1);
  addToManager(background_);

  Texture* buttonN = resources->getTexture("PROF_BTN_N");
  Texture* buttonO = resources->getTexture("PROF_BTN_O");
  createButton_ = new kge::Button(this, BUTTON_CREATE, buttonN, buttonO, label("CREATE"), font, white);
  createButton_->setPosition(layout.create[0], layout.create[1]);
  addToManager(createButton_);
  renameButton_ = new kge::Button(this, BUTTON_RENAME, buttonN, buttonO, label("RENAME"), font, white);
  renameButton_->setPosition(layout.rename[0], layout.rename[1]);
  addToManager(renameButton_);
  deleteButton_ = new kge::Button(this, BUTTON_DELETE, buttonN, buttonO, label("DELETE"), font, white);
  deleteButton_->setPosition(layout.remove[0], layout.remove[1]);
  addToManager(deleteButton_);
  okButton_ = new kge::Button(this, BUTTON_OK, resources->getTexture("PROF_BTN_OK_N"),
                              resources->getTexture("PROF_BTN_OK_O"), "", nullptr, white);
  okButton_->setPosition(layout.ok[0], layout.ok[1]);
  addToManager(okButton_);

  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  // Nothing re-enables OK in this case, and nothing has to: after the name entry, onUncovered
  // calls onButton directly, which does not look at the button's state.
  if (profiles->getProfileCount() == 0) okButton_->setEnabled(false);
  // Rename and delete need a selected row; onSelectionChanged enables them once there is one.
  renameButton_->setEnabled(false);
  deleteButton_->setEnabled(false);

  list_ = new SimpleTextListWidget(this, layout.list[2], layout.list[3]);
  list_->setPosition(layout.list[0], layout.list[1]);
  list_->setRowTexture(nullptr);
  list_->setSelectedRowTexture(resources->getTexture("PROF_SELECTED"));
  list_->setHighlightOffset(0, -6);
  addToManager(list_);
  arrowUp_ = new kge::Button(this, BUTTON_UP, resources->getTexture("PROF_ARROW_UP_N"),
                             resources->getTexture("PROF_ARROW_UP_O"), "", nullptr, white);
  arrowUp_->setPosition(layout.up[0], layout.up[1]);
  addToManager(arrowUp_);
  arrowDown_ = new kge::Button(this, BUTTON_DOWN, resources->getTexture("PROF_ARROW_DOWN_N"),
                               resources->getTexture("PROF_ARROW_DOWN_O"), "", nullptr, white);
  arrowDown_->setPosition(layout.down[0], layout.down[1]);
  addToManager(arrowDown_);

  // Rows are added in profile order, since selecting, renaming and deleting all pass the row's
  // index on as the profile's index.
  for (int i = 0; i < profiles->getProfileCount(); ++i) {
    Profile* profile = profiles->getProfile(i);
    if (!profile) {
      KGE_ASSERT(false && "ERROR: index out of bounds!!!");
      continue;
    }
    list_->addItem(profile->getName());
  }

  fadeWall_ = new kge::ColorWall(0, Color(0, 0, 0, 180), 200);
  fadeWall_->setRect(0, 0, config->getWidth(), config->getHeight());
  fadeWall_->fadeOut();

  // With no profile to pick, the player is sent straight to the name entry. A negative current id
  // means that no row gets selected.
  if (profiles->getProfileCount() == 0) {
    openNameEntry();
  } else if (profiles->getCurrentProfileId() >= 0) {
    list_->setSelected(profiles->getCurrentProfileId());
  }
}

// The name is cleared first, so a cancelled entry comes back empty and onUncovered creates
// nothing. The mode must be set before the push, as it is what onUncovered acts on.
void PlayerProfilesMenu::openNameEntry() {
  mode_ = MODE_CREATE;
  pendingName_.clear();
  if (g_app) g_app->pushScreen(new PlayerNameEntry(&pendingName_, true));
}

void PlayerProfilesMenu::onSelectionChanged(int listId, int selectedIndex) {
  (void)listId;
  const bool selected = selectedIndex >= 0;
  if (renameButton_) renameButton_->setEnabled(selected);
  if (deleteButton_) deleteButton_->setEnabled(selected);
}

void PlayerProfilesMenu::onButton(int buttonId, int event) {
  if (event == kge::ButtonListener::ENTERED) {
    LazySFXManager::getSingleton()->play(this, "SFX_BTN_OVER", 0, 0);
    return;
  }
  if (event != kge::ButtonListener::RELEASED) return;
  LazySFXManager::getSingleton()->play(this, "SFX_BTN_CLICK", 0, 0);
  const int selected = list_ ? list_->getSelected() : -1;
  switch (buttonId) {
    case BUTTON_CREATE:
      openNameEntry();
      break;
    case BUTTON_RENAME:
      if (selected < 0) break;
      mode_ = MODE_RENAME;
      // The current name becomes the initial text of the entry. Cancel leaves it unchanged, so
      // onUncovered then renames the profile to the name it already has.
      pendingName_ = list_->getItem(selected);
      if (g_app) g_app->pushScreen(new PlayerNameEntry(&pendingName_, false));
      break;
    case BUTTON_DELETE:
      // Nothing is removed yet; onDialog does that once the dialog closes with the confirming
      // button.
      if (g_gameApp && g_app)
        addWidget(new kge::Dialog(this, g_gameApp->getConfigValue("DeleteProfileDialog"),
                                  g_app->getResourceManager(), -1));
      break;
    case BUTTON_OK:
      if (phase_ == PHASE_LEAVING) break;
      // Without a selection the current profile stays as it was.
      if (selected >= 0) PlayerProfiles::getSingleton()->setCurrentProfile(selected);
      leave(kExitCode, true);
      if (fadeWall_) fadeWall_->fadeIn();
      break;
    // The arrows stop at the ends. With no selection (-1), Up does nothing and Down selects row 0,
    // provided that the list has a row: for an empty list the test is -1 < -1.
    case BUTTON_UP:
      if (selected > 0) list_->setSelected(selected - 1);
      break;
    case BUTTON_DOWN:
      if (list_ && selected < list_->getItemCount() - 1) list_->setSelected(selected + 1);
      break;
    default:
      break;
  }
}

// Reacts only to the delete dialog closing with its confirming button; any other result leaves the
// profiles untouched.
void PlayerProfilesMenu::onDialog(int dialogId, int event, kge::Dialog* dialog) {
  if (dialogId != kDeleteDialogId || event != kge::DialogListener::CLOSED || !dialog ||
      dialog->getResult() != kDeleteConfirmButton)
    return;
  const int selected = list_ ? list_->getSelected() : -1;
  if (selected >= 0) {
    // Row and profile are removed with the same index, which was read before either removal, so
    // that list and profiles stay in step.
    list_->removeItem(selected);
    PlayerProfiles::getSingleton()->removeProfile(selected);
  }
  // Deleting the last profile leads back to the name entry, as opening the menu without profiles
  // does.
  if (PlayerProfiles::getSingleton()->getProfileCount() == 0) openNameEntry();
}

void PlayerProfilesMenu::onUncovered(GameApp* app) {
  ScreenBase::onUncovered(app);
  // Mode and name are copied because the members are reset before the work is done.
  const int mode = mode_;
  const std::string name = pendingName_;
  // Handled once: a second uncovering (a pause screen popped during the zoom-out) must
  // neither add the profile again nor leave twice.
  mode_ = MODE_NONE;
  pendingName_.clear();
  if (mode == MODE_NONE) return;
  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  if (mode == MODE_CREATE && !name.empty()) {
    list_->addItem(name);
    // The new profile is last in both places: with two profiles before, its row and its profile
    // index are both 2. Selecting the row matters, because the OK handling below makes the
    // selected row the current profile.
    list_->setSelected(list_->getItemCount() - 1);
    profiles->addProfile(name);
    profiles->setCurrentProfile(profiles->getProfileCount() - 1);
  } else if (mode == MODE_RENAME && !name.empty()) {
    const int selected = list_->getSelected();
    Profile* profile = selected >= 0 ? profiles->getProfile(selected) : nullptr;
    if (profile) {
      // The row shows the name the profile really has: a rename the file system refuses
      // keeps the old one.
      profile->rename(name);
      list_->setItem(selected, profile->getName());
    }
  }
  // Reached after a cancelled entry too. It comes after the list changes, since the OK handling
  // reads the selection.
  onButton(BUTTON_OK, kge::ButtonListener::RELEASED);
}

void PlayerProfilesMenu::onUpdate(int dt) {
  if (fadeWall_) fadeWall_->update(dt, this);
}

void PlayerProfilesMenu::renderUnderWidgets(Graphics* graphics) { drawWallInWindow(graphics, fadeWall_); }

// The save runs once the zoom-out is over and before the pop, so the changed profiles are written
// before the screen below is uncovered.
void PlayerProfilesMenu::onLeaveFinished(int exitCode) {
  (void)exitCode;
  SaveGame* saveGame = g_app ? g_app->getSaveGame() : nullptr;
  if (saveGame) {
    saveGame->save();
  } else {
    KGE_ASSERT(false && "saveGame_ != 0");
  }
  if (g_app) g_app->popScreen();
}
