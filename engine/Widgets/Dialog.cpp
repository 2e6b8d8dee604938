/*
 * Runs a dialog from its XML file to its closing. The constructor reads the children and
 * animations but shows nothing; onAttached starts the open animation, whose end puts the children
 * into the widget manager. A button press takes them out again and starts the close animation,
 * whose end tells the listener and removes the dialog. The children are therefore in the manager
 * just between the two animations, and screen() is looked up again at each step because the dialog
 * may have been detached since.
 */
#include "Widgets/Dialog.h"

#include <tinyxml.h>

#include "Animation/AnimationPlayer.h"
#include "ApplicationConfig.h"
#include "ScreenBase.h"
#include "TinyXmlReaders.h"
#include "Widgets/Button.h"
#include "Widgets/CheckBox.h"
#include "Widgets/ColorWall.h"
#include "Widgets/DialogListener.h"
#include "Widgets/Label.h"
#include "Widgets/WidgetManager.h"
#include "XmlUtils.h"

namespace kge {

Dialog::Dialog(DialogListener* listener, const std::string& fileName, ResourceManager* resources, int id)
    : id_(id), animationPlayer_(new AnimationPlayer(this)), listener_(listener) {
  load(fileName, resources);
}

Dialog::~Dialog() {
  // Deleted while still attached: leave the manager first, so that no child, animation or
  // pointer of it stays behind.
  if (widgetManager_) widgetManager_->removeWidget(this);
  // Children and player are freed after the removal above, because onDetached still uses both.
  for (auto& entry : children_) delete entry.second;
  children_.clear();
  delete colorWall_;
  delete animationPlayer_;
}

void Dialog::load(const std::string& fileName, ResourceManager* resources) {
  TiXmlDocument document;
  // A missing file or root leaves the dialog without children or colour wall, and the caller is
  // not told.
  if (!XmlUtils::loadDocument(document, fileName, TIXML_ENCODING_LEGACY)) return;
  TiXmlElement* root = document.FirstChildElement("Dialog");
  if (!root) return;
  if (id_ == -1) root->QueryIntAttribute("id", &id_);
  // Read before the loop below, because addChild places each child by this rectangle's corner.
  root->QueryValueAttribute("rect", &dialogRect_);

  // Only the first Animation element names the animations, also when its files do not load.
  if (const TiXmlElement* animations = root->FirstChildElement("Animation")) {
    std::string open, close;
    animations->QueryStringAttribute("open", &open);
    animations->QueryStringAttribute("close", &close);
    animationPlayer_->loadAnimation(OPEN_ANIMATION, open);
    animationPlayer_->loadAnimation(CLOSE_ANIMATION, close);
  }
  for (TiXmlElement* element = root->FirstChildElement(); element; element = element->NextSiblingElement()) {
    const std::string tag = element->ValueStr();
    if (tag == "ColorWall") {
      // An element that yields no wall leaves an earlier one in place; otherwise the last one
      // wins.
      if (ColorWall* wall = ColorWall::initFromXml(element)) {
        delete colorWall_;
        colorWall_ = wall;
      }
    } else if (tag == "Label") {
      if (Label* label = Label::initFromXml(element, resources)) addChild(label->getId(), label);
    } else if (tag == "Button") {
      if (Button* button = Button::initFromXml(this, element, resources, "")) addChild(button->getId(), button);
    } else if (tag == "Checkbox") {
      if (CheckBox* box = CheckBox::initFromXml(this, element, resources, "")) addChild(box->getId(), box);
    }
  }
}

// Takes ownership of child. Labels without an "id" all arrive as -1, so just the last of them
// stays.
void Dialog::addChild(int childId, Widget* child) {
  child->move(dialogRect_.x, dialogRect_.y);
  auto found = children_.find(childId);
  if (found != children_.end()) {
    // Ids are meant to be distinct; the later child wins and the earlier one goes.
    delete found->second;
    found->second = child;
  } else {
    children_[childId] = child;
  }
}

Widget* Dialog::getChild(int childId) const {
  auto found = children_.find(childId);
  return found == children_.end() ? nullptr : found->second;
}

ScreenBase* Dialog::screen() const { return widgetManager_ ? widgetManager_->getOwner() : nullptr; }

void Dialog::tell(int event) {
  if (listener_) listener_->onDialog(id_, event, this);
}

void Dialog::removeChildrenFromManager() {
  if (!widgetManager_) return;
  for (auto& entry : children_) {
    // Until the open animation ends the children are not in the manager, hence the test.
    if (widgetManager_->hasWidget(entry.second)) widgetManager_->removeWidget(entry.second);
  }
}

void Dialog::onAttached() {
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  // The widget itself covers the screen, while dialogRect_ keeps the place from the file for the
  // animations.
  setRect(0, 0, config->getWidth(), config->getHeight());
  animationPlayer_->play(OPEN_ANIMATION, 100, dialogRect_.x, dialogRect_.y, screen());
  if (colorWall_) colorWall_->fadeOut();
  tell(DialogListener::ANIMATION_STARTED);
}

void Dialog::onDetached() {
  removeChildrenFromManager();
  if (ScreenBase* owner = screen()) {
    // The open animation goes too: left on the screen it would keep drawing the frame and
    // report its end to a player that dies with this dialog.
    animationPlayer_->removeAnimation(OPEN_ANIMATION, owner);
    animationPlayer_->removeAnimation(CLOSE_ANIMATION, owner);
  }
}

void Dialog::onAnimationFinished(int animationId) {
  if (animationId == OPEN_ANIMATION) {
    if (!widgetManager_) return;
    // The map hands the children over in ascending id order, whatever their order in the file.
    for (auto& entry : children_) widgetManager_->addWidget(entry.second);
    tell(DialogListener::OPENED);
  } else if (animationId == CLOSE_ANIMATION) {
    tell(DialogListener::CLOSED);
    // The listener may already have taken the dialog off its screen.
    if (ScreenBase* owner = screen()) owner->removeWidget(this);
  }
}

void Dialog::onButton(int buttonId, int event) {
  if (event != ButtonListener::PRESSED) return;
  result_ = buttonId;
  // With the buttons out of the manager, no further press changes result_ during the close
  // animation. They stay owned by children_, so the button making this call is not deleted under
  // it.
  removeChildrenFromManager();
  ScreenBase* owner = screen();
  animationPlayer_->play(CLOSE_ANIMATION, 1, dialogRect_.x, dialogRect_.y, owner);
  animationPlayer_->removeAnimation(OPEN_ANIMATION, owner);
  if (colorWall_) colorWall_->fadeIn();
  tell(DialogListener::ANIMATION_STARTED);
}

void Dialog::update(int dt, ScreenBase* owner) {
  if (colorWall_) colorWall_->update(dt, owner);
}

void Dialog::render(Graphics* graphics, ScreenBase* owner) {
  if (colorWall_) colorWall_->render(graphics, owner);
}

}  // namespace kge
