#ifndef KRV_MENUS_PLAYER_NAME_ENTRY_H
#define KRV_MENUS_PLAYER_NAME_ENTRY_H

#include <string>

#include "ScreenBase.h"
#include "Widgets/ButtonListener.h"
#include "Widgets/TextInputListener.h"

class ImageWidget;
class TextInputWidget;
class TextLabel;
class TextLabelEx;

namespace kge {
class Button;
class ColorWall;
}  // namespace kge

// The modal screen on which a player types a profile name. It checks the name on every
// edit and, on OK, writes it into the creator's string; the creator acts on it when
// uncovered. A name is also a file name: only ASCII letters and digits ever reach it.
class PlayerNameEntry : public ScreenBase, public TextInputListener, public kge::ButtonListener {
 public:
  enum ButtonId { BUTTON_OK = 1, BUTTON_CANCEL = 2 };
  enum Validation { NAME_VALID = 0, NAME_REFUSED = 1, NAME_TAKEN = 2 };
  static constexpr int kExitCode = 2;

  // newProfile: a new profile is named (a taken name shows the notice) rather than an
  // existing one renamed. The container's content is the initial text.
  PlayerNameEntry(std::string* nameContainer, const bool& newProfile);
  ~PlayerNameEntry() override;

  // Replaces the default routing: only presses of backspace, Enter, delete and of letter or
  // digit keys reach the text input.
  void onKeyEvent(KeyEvent* event) override;
  void loadResources() override;
  void init() override;
  void onUpdate(int dt) override;
  void renderUnderWidgets(Graphics* graphics) override;
  void onLeaveFinished(int exitCode) override;

  void onTextChanged(const std::string& text, int widgetId) override;
  void onButton(int buttonId, int event) override;

  // 1 for an empty text or the placeholder, 2 (new) or 1 (rename) for a name taken
  // ignoring case, else 0.
  int validateName(const std::string& text) const;

  // The key codes handled at all (before the character they type is looked at).
  static bool isHandledKey(int key);
  // The characters a name may hold: ASCII letters and digits.
  static bool isNameCharacter(unsigned char character);

  void buildGui(int x, int y, int width);
  void buildGuiHigh(int x, int y, int width);

  kge::Button* getOkButton() const { return okButton_; }
  kge::Button* getCancelButton() const { return cancelButton_; }
  TextInputWidget* getTextInput() const { return textInput_; }
  TextLabelEx* getNameTakenNotice() const { return nameTakenNotice_; }
  bool isNewProfile() const { return newProfile_; }

 private:
  void buildButtons(int x, int y, int width, int margin, int rowY);

  bool newProfile_;
  std::string* nameContainer_;              // the creator's
  ImageWidget* background_ = nullptr;       // a widget of the screen
  TextLabel* prompt_ = nullptr;             // a widget of the screen
  TextLabelEx* nameTakenNotice_ = nullptr;  // a widget of the screen
  TextInputWidget* textInput_ = nullptr;    // a widget of the screen
  kge::Button* okButton_ = nullptr;         // a widget of the screen
  kge::Button* cancelButton_ = nullptr;     // a widget of the screen; null without profiles
  kge::ColorWall* fadeWall_ = nullptr;      // owned, not a widget
};

#endif
