#ifndef KGE_WIDGETS_CHECK_BOX_H
#define KGE_WIDGETS_CHECK_BOX_H

#include <string>

#include "Color.h"
#include "Widgets/TexturedControl.h"

class ResourceManager;
class Texture;
class TiXmlElement;

namespace kge {

class CheckBoxListener;

// A two-state box: the checked texture is drawn over the normal one while checked. A press
// toggles it and tells the listener. Fades in when attached, grey while disabled, and lets
// clicks on transparent pixels of the normal picture through.
class CheckBox : public TexturedControl {
 public:
  CheckBox(CheckBoxListener* listener, int id, Texture* normal, Texture* checked, bool isChecked);
  ~CheckBox() override;

  // From an element with a Texture child ("normal", "checked"; paths are folder + name),
  // made unchecked. Null without a Texture child.
  static CheckBox* initFromXml(CheckBoxListener* listener, const TiXmlElement* element, ResourceManager* resources,
                               const std::string& folder);

  void onAttached() override;
  void onMouseDown(MouseEvent* event) override;
  void onEnabled() override;
  void onDisabled() override;
  bool contains(int x, int y) const override;

  // Without a report (owners set the initial state this way).
  void setChecked(bool checked) { checked_ = checked; }
  bool isChecked() const { return checked_; }

  const Color& getCurrentColor() const { return currentColor_; }
  const Color& getCheckedColor() const { return checkedColor_; }
  Texture* getNormalTexture() const { return normalTexture_; }
  Texture* getCheckedTexture() const { return checkedTexture_; }

 private:
  void draw(Graphics* graphics) const override;

  bool checked_;
  Color currentColor_{255, 255, 255, 0};
  Color checkedColor_{255, 255, 255, 0};
  Color normalColor_{255, 255, 255, 255};
  Color disabledColor_{128, 128, 128, 255};
  Texture* normalTexture_;   // shared; null: size 0, nothing drawn
  Texture* checkedTexture_;  // shared
  CheckBoxListener* listener_;       // not owned
};

}  // namespace kge

#endif
