#ifndef KGE_WIDGETS_DIALOG_H
#define KGE_WIDGETS_DIALOG_H

#include <map>
#include <string>

#include "Animation/AnimationPlayerListener.h"
#include "Rect.h"
#include "Widgets/ButtonListener.h"
#include "Widgets/CheckBoxListener.h"
#include "Widgets/Widget.h"

class AnimationPlayer;
class ResourceManager;

namespace kge {

class ColorWall;
class DialogListener;

// A modal dialog read from an XML file (root "Dialog"): on attach it covers the screen,
// plays its open animation and dims the scene with its colour wall; when the animation
// ends it shows its labels, buttons and check boxes; the first button press closes it
// with the close animation, after which the listener reads the result and the dialog
// takes itself off its screen. Used once.
class Dialog : public Widget,
               public AnimationPlayerListener,
               public ButtonListener,
               public CheckBoxListener {
 public:
  enum AnimationId { OPEN_ANIMATION = 0, CLOSE_ANIMATION = 1 };

  // Reads the file; children get their textures and fonts from resources. With id -1 the
  // file's root "id" is used.
  Dialog(DialogListener* listener, const std::string& fileName, ResourceManager* resources, int id);
  ~Dialog() override;

  // The id of the button that closed the dialog; -1 before.
  int getResult() const { return result_; }
  int getId() const { return id_; }
  const Rect& getDialogRect() const { return dialogRect_; }
  ColorWall* getColorWall() const { return colorWall_; }
  AnimationPlayer* getAnimationPlayer() const { return animationPlayer_; }
  const std::map<int, Widget*>& getChildren() const { return children_; }
  // Null when no child has that id.
  Widget* getChild(int id) const;

  void onAttached() override;
  // Takes the children and both animations off the screen as well.
  void onDetached() override;
  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;

  void onAnimationFinished(int animationId) override;
  void onButton(int buttonId, int event) override;
  // Check boxes of a dialog toggle but report nothing.
  void onCheckBox(int checkBoxId, bool checked) override { (void)checkBoxId; (void)checked; }

 private:
  void load(const std::string& fileName, ResourceManager* resources);
  void addChild(int childId, Widget* child);
  void removeChildrenFromManager();
  ScreenBase* screen() const;
  void tell(int event);

  int id_;
  int result_ = -1;
  Rect dialogRect_;
  AnimationPlayer* animationPlayer_;  // owned
  DialogListener* listener_;          // not owned
  ColorWall* colorWall_ = nullptr;    // owned; updated and drawn by the dialog itself
  std::map<int, Widget*> children_;   // owned
};

}  // namespace kge

#endif
