#ifndef KGE_ADVENTURE_ACTIVE_ELEMENT_H
#define KGE_ADVENTURE_ACTIVE_ELEMENT_H

#include <string>

class ActiveElementRenderer;
class Buffer;
class TiXmlElement;
struct ElementMouseEvent;

// Base of everything placed in a location: action areas (category 0), items (1) and
// animated elements (2). The location owns its elements; an element owns its renderer.
class ActiveElement {
 public:
  ActiveElement() = default;
  virtual ~ActiveElement();
  ActiveElement(const ActiveElement&) = delete;
  ActiveElement& operator=(const ActiveElement&) = delete;

  virtual void save(Buffer& buffer) = 0;
  virtual void load(Buffer& buffer) = 0;
  // Pure, with the common part as its body: every kind calls ActiveElement::initFromXml
  // first. It reads id, x, y, layer, label, enabled and visible; a missing or unparsable
  // attribute keeps its field.
  virtual void initFromXml(TiXmlElement* element) = 0;
  // The point is in location coordinates.
  virtual bool hitTest(const int& x, const int& y);
  // Only for an enabled element (the router checks).
  virtual void onMouseDown(ElementMouseEvent* event);
  virtual void onMouseMove(ElementMouseEvent* event);
  virtual void onMouseUp(ElementMouseEvent* event);
  virtual void onMouseEnter();
  virtual void onMouseLeave();

  // Sort predicate of the location's list: layer, then id.
  static bool compareByLayer(ActiveElement* a, ActiveElement* b);

  std::string getLabel() const { return label_; }
  std::string getGeneratorName() const { return generatorTag_; }
  void setGeneratorName(const std::string& tag) { generatorTag_ = tag; }

  ActiveElementRenderer* getRenderer() const { return renderer_; }
  // Deletes the previous renderer; the element owns the new one.
  void setRenderer(ActiveElementRenderer* renderer);

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  int getX() const { return x_; }
  int getY() const { return y_; }
  void setPosition(int x, int y) {
    x_ = x;
    y_ = y;
  }
  int getLayer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  int getCategory() const { return category_; }
  void setCategory(int category) { category_ = category; }
  int getSubType() const { return subType_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

 protected:
  void saveHead(Buffer& buffer) const;
  void loadHead(Buffer& buffer);

  ActiveElementRenderer* renderer_ = nullptr;  // owned
  int id_ = -1;
  int x_ = -1;
  int y_ = -1;
  int layer_ = -1;
  int category_ = -1;
  int subType_ = 0;
  bool enabled_ = false;
  bool visible_ = false;
  std::string label_;
  std::string generatorTag_;
};

#endif
