#ifndef KGE_ADVENTURE_ITEM_H
#define KGE_ADVENTURE_ITEM_H

#include <string>

#include "BaseClases/ActiveElement.h"

class ItemListener;
class Texture;

// A collectable picture (category 1): hit where its picture is not transparent, and gone
// (hidden and disabled) once clicked.
class Item : public ActiveElement {
 public:
  explicit Item(ItemListener* listener);
  ~Item() override = default;

  void save(Buffer& buffer) override;
  void load(Buffer& buffer) override;
  void initFromXml(TiXmlElement* element) override;
  bool hitTest(const int& x, const int& y) override;
  // Hides and disables the item, then tells the listener.
  void onMouseDown(ElementMouseEvent* event) override;

  std::string getImage() const { return imageFileName_; }
  Texture* getTexture() const { return texture_; }
  // Set by the item's renderer; the screen's ResourceManager owns the texture.
  // The picture's pixels decide what is over the item: its canvas is kept from now on.
  void setTexture(Texture* texture);
  bool isClickThrough() const { return clickThrough_; }
  void setClickThrough(bool clickThrough) { clickThrough_ = clickThrough; }
  int getR() const { return r_; }
  int getG() const { return g_; }
  int getB() const { return b_; }
  int getA() const { return a_; }
  float getAngle() const { return angle_; }
  ItemListener* getItemListener() const { return itemListener_; }

 protected:
  int r_ = -1;  // colour of the picture, each a byte
  int g_ = -1;
  int b_ = -1;
  int a_ = -1;
  bool clickThrough_ = false;
  float angle_ = -1.0f;        // read and saved; nothing draws with it
  Texture* texture_ = nullptr;  // not owned
  std::string imageFileName_;
  ItemListener* itemListener_;  // not owned; may be null
};

#endif
