#ifndef KGE_WIDGETS_CHECK_BOX_H
#define KGE_WIDGETS_CHECK_BOX_H

#include <string>

#include "Actions/ActionListener.h"
#include "Color.h"
#include "Widgets/Widget.h"

class ResourceManager;
class Texture;
class TiXmlElement;
class TinyAction;

namespace kge {

class CheckBoxListener;

// A two-state box: the checked texture is drawn over the normal one while checked. A press
// toggles it and tells the listener. Fades in when attached, grey while disabled, and lets
// clicks on transparent pixels of the normal picture through.
class CheckBox : public Widget, public ActionListener {
 public:
  CheckBox(CheckBoxListener* listener, int id, Texture* normal, Texture* checked, bool isChecked);
  ~CheckBox() override;

  // From an element with a Texture child ("normal", "checked"; paths are folder + name),
  // made unchecked. Null without a Texture child.
  static CheckBox* initFromXml(CheckBoxListener* listener, const TiXmlElement* element, ResourceManager* resources,
                               const std::string& folder);

  void onAttached() override;
  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void renderOverlay(Graphics* graphics, ScreenBase* owner) override;
  void onMouseDown(MouseEvent* event) override;
  void onEnabled() override;
  void onDisabled() override;
  bool contains(int x, int y) const override;

  void actionFinished(int actionId) override { (void)actionId; }

  // Without a report (owners set the initial state this way).
  void setChecked(bool checked) { checked_ = checked; }
  bool isChecked() const { return checked_; }
  void setOverlayLayer(int layer) { overlayLayer_ = layer; }
  void setEntryFadeDuration(int ms) { entryFadeDuration_ = ms; }

  int getId() const { return id_; }
  int getOverlayLayer() const { return overlayLayer_; }
  int getEntryFadeDuration() const { return entryFadeDuration_; }
  const Color& getCurrentColor() const { return currentColor_; }
  const Color& getCheckedColor() const { return checkedColor_; }
  Texture* getNormalTexture() const { return normalTexture_; }
  Texture* getCheckedTexture() const { return checkedTexture_; }

 private:
  void draw(Graphics* graphics) const;

  int id_;
  int overlayLayer_ = 0;
  int entryFadeDuration_ = 500;
  bool checked_;
  Color currentColor_{255, 255, 255, 0};
  Color checkedColor_{255, 255, 255, 0};
  Color normalColor_{255, 255, 255, 255};
  Color disabledColor_{128, 128, 128, 255};
  Texture* normalTexture_;   // shared; null: size 0, nothing drawn
  Texture* checkedTexture_;  // shared
  CheckBoxListener* listener_;       // not owned
  TinyAction* entryFade_ = nullptr;  // owned
};

}  // namespace kge

#endif
