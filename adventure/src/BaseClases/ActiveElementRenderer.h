#ifndef KGE_ADVENTURE_ACTIVE_ELEMENT_RENDERER_H
#define KGE_ADVENTURE_ACTIVE_ELEMENT_RENDERER_H

#include <string>

class ActiveElement;
class AdventureScreenBase;
class Graphics;

// Base of the game's element renderers. Made by ActiveElementRendererFactory, initialised by
// the screen that shows the location, then owned by its element.
class ActiveElementRenderer {
 public:
  explicit ActiveElementRenderer(ActiveElement* element) : element_(element) {}
  virtual ~ActiveElementRenderer() {}

  // Every frame for a visible element, translated to the element's x, y.
  virtual void render(Graphics* graphics) = 0;
  // Every frame, visible or not, with the frame time in milliseconds.
  virtual void update(int elapsedMs) = 0;
  // Once, before the first update: loads the element's files from locationPath and may use
  // the screen's resources and animation player. The screen is never null.
  virtual void init(AdventureScreenBase* screen, const std::string& locationPath) = 0;

  ActiveElement* getElement() const { return element_; }
  bool isShown() const { return shown_; }
  void setShown(bool shown) { shown_ = shown; }
  // True: the scene draws the element a second time, after its widgets.
  bool isOverWidgets() const { return overWidgets_; }
  void setOverWidgets(bool overWidgets) { overWidgets_ = overWidgets; }

 protected:
  bool overWidgets_ = false;
  bool shown_ = false;      // free for the derived renderers
  ActiveElement* element_;  // not owned
};

#endif
