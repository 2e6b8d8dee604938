#ifndef KRV_MENUS_PLAYER_PROFILES_MENU_H
#define KRV_MENUS_PLAYER_PROFILES_MENU_H

#include <string>

#include "ScreenBase.h"
#include "Widgets/ButtonListener.h"
#include "Widgets/DialogListener.h"
#include "Widgets/SimpleTextListListener.h"

class ImageWidget;
class SimpleTextListWidget;

namespace kge {
class Button;
class ColorWall;
}  // namespace kge

// The modal screen on which the player picks the current profile and creates, renames
// and deletes profiles. Names pass through the name entry; after every name entry the
// menu closes as if OK had been clicked. Closing writes the application save file.
class PlayerProfilesMenu : public ScreenBase,
                           public SimpleTextListListener,
                           public kge::ButtonListener,
                           public kge::DialogListener {
 public:
  enum Mode { MODE_NONE = 0, MODE_CREATE = 1, MODE_RENAME = 2 };
  enum ButtonId {
    BUTTON_CREATE = 0,
    BUTTON_RENAME = 1,
    BUTTON_DELETE = 2,
    BUTTON_OK = 3,
    BUTTON_UP = 4,
    BUTTON_DOWN = 5
  };
  static constexpr int kDeleteDialogId = 667;
  static constexpr int kDeleteConfirmButton = 102;
  static constexpr int kExitCode = 3;

  PlayerProfilesMenu();
  // The widgets were given to the manager directly: the menu deletes them itself.
  ~PlayerProfilesMenu() override;

  void onUncovered(GameApp* app) override;
  void loadResources() override;
  void init() override;
  void onUpdate(int dt) override;
  void renderUnderWidgets(Graphics* graphics) override;
  void onLeaveFinished(int exitCode) override;

  void onSelectionChanged(int listId, int selectedIndex) override;
  void onButton(int buttonId, int event) override;
  void onDialog(int dialogId, int event, kge::Dialog* dialog) override;

  void buildGui();
  void buildGuiHigh();
  void openNameEntry();

  int getMode() const { return mode_; }
  const std::string& getPendingName() const { return pendingName_; }
  SimpleTextListWidget* getList() const { return list_; }
  kge::Button* getButton(int id) const;

 private:
  struct Layout {
    int create[2], rename[2], remove[2], ok[2], list[4], up[2], down[2];
  };
  void build(const Layout& layout);
  // The widget manager holds it from now on; the menu deletes it.
  void addToManager(Widget* widget);

  int mode_ = MODE_NONE;
  std::string pendingName_;                  // the name entry's container
  SimpleTextListWidget* list_ = nullptr;     // owned
  kge::Button* arrowUp_ = nullptr;           // owned
  kge::Button* arrowDown_ = nullptr;         // owned
  kge::Button* createButton_ = nullptr;      // owned
  kge::Button* renameButton_ = nullptr;      // owned
  kge::Button* deleteButton_ = nullptr;      // owned
  kge::Button* okButton_ = nullptr;          // owned
  kge::ColorWall* fadeWall_ = nullptr;       // owned, not in the manager
  ImageWidget* background_ = nullptr;        // owned
};

#endif
